#pragma once
// The About window (Form8): the program's picture, name and version, and an
// OK button that Enter and Esc both press. It has no close box.
#include <QDialog>

#include "shell/WindowContext.h"

namespace shell {

class AboutDialog : public QDialog {
  Q_OBJECT
 public:
  AboutDialog(WindowContext& context, QWidget* parent);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  WindowContext& context_;
};

}  // namespace shell
