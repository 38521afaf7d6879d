#pragma once
// The printer font dialog: the system font dialog limited to the scalable
// fonts a printer can use, with its underline effect, plus the text colour
// (the sixteen standard colours, and the current one if it is another).
// Sizes are kept within the dialog's range.
#include <QDialog>

#include "shell/PrinterServices.h"

class QComboBox;
class QFontDialog;

namespace shell {

class PrinterFontDialog : public QDialog {
  Q_OBJECT
 public:
  PrinterFontDialog(const PrintFontChoice& initial, QWidget* parent = nullptr);
  PrintFontChoice choice() const;

 private:
  QFontDialog* fonts_ = nullptr;
  QComboBox* colors_ = nullptr;
};

}  // namespace shell
