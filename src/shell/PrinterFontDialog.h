#pragma once
// The printer font dialog: the system font dialog limited to the scalable
// fonts a printer can use, with its underline effect (no strikeout: no
// printout uses it), plus the text colour (the sixteen standard colours, and
// the current one if it is another). What the user leaves alone comes back
// exactly as it was preset, even where the font chooser shows the preset
// differently (a font that is not installed, a family it names with its
// maker, a style it picks on its own); what the user changes comes back as
// chosen, sizes within the dialog's range.
#include <QDialog>
#include <QFont>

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
  PrintFontChoice preset_;
  QFont presetShownAs_;  // the font chooser's own reading of the preset
  QFontDialog* fonts_ = nullptr;
  QComboBox* colors_ = nullptr;
};

}  // namespace shell
