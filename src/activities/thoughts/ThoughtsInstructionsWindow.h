#pragma once
// The thoughts instructions, so a reader learns the window without trying
// each command: what the two kinds are for and what
// the commands do, each beside a sample of its button. The samples only
// move the focus to OK; OK (Enter, Esc, or the right-button pop-up) closes
// the window.
#include <QDialog>

#include "shell/WindowContext.h"

class QPushButton;

namespace thoughts {

class ThoughtsInstructionsWindow : public QDialog {
  Q_OBJECT
 public:
  ThoughtsInstructionsWindow(shell::WindowContext& context, QWidget* parent);

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  shell::WindowContext& context_;
  QPushButton* ok_ = nullptr;
};

// Opens it modally (with the busy pointer until it shows) and returns when it has closed.
void openThoughtsInstructions(shell::WindowContext& context, QWidget* parent);

}  // namespace thoughts
