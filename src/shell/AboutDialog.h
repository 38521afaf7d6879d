#pragma once
// The About window (Form8): the program's picture, name and version, and an
// OK button that Enter and Esc both press. It has no close box.
#include "shell/SharedDialog.h"

namespace shell {

class AboutDialog : public SharedDialog {
  Q_OBJECT
 public:
  AboutDialog(WindowContext& context, QWidget* parent);
};

}  // namespace shell
