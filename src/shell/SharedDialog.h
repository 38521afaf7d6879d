#pragma once
// What every dialog of the program does alike: it is modal, paints its
// background in one colour, has no minimise or maximise button, keeps the
// size it is first shown in, centres itself over the main window the first
// time it is shown, and restores the normal pointer when it appears. Its
// parent is the window it was opened from, so the window manager keeps it
// over that window.
#include <QDialog>

#include "core/Color.h"
#include "shell/FixedWindow.h"
#include "shell/WindowContext.h"

namespace shell {

class SharedDialog : public QDialog {
  Q_OBJECT
 protected:
  SharedDialog(WindowContext& context, QWidget* parent, const QString& objectName, core::Color background,
               Qt::WindowFlags flags = kFixedWindowFlags);

  // Runs once, right after the first showing has centred the dialog.
  virtual void firstShown() {}

  void showEvent(QShowEvent* event) override;

  WindowContext& context_;

 private:
  bool placed_ = false;
};

}  // namespace shell
