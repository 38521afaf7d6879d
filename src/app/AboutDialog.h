#pragma once
// The About window: the program's picture, name and version, and an
// OK button that Enter and Esc both press. It has no close box.
#include "shell/SharedDialog.h"

namespace app {

class AboutDialog : public shell::SharedDialog {
  Q_OBJECT
 public:
  AboutDialog(shell::WindowContext& context, QWidget* parent);
};

}  // namespace app
