#pragma once
// The print options window, where the user settles how a printout looks
// before it is printed: printer font, size, effects and colour,
// copies, printer set-up and, for the planner's month printout, grid lines.
// It is laid out for the printout it was opened for, reads and sets the
// program-wide print variables and prints nothing itself; whenever the font or the page changes it makes sure the caller's
// fitting text fits the printable area, reducing the font size if not.

#include "core/PrintCaller.h"
#include "shell/PrinterServices.h"
#include "shell/SharedDialog.h"
#include "shell/WindowContext.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace shell {

class Check3D;
class Frame3D;
class Option3D;
class Panel3D;

// The month printout's grid lines, as `options` tells them. For a crossword
// printout the Print Range frame offers three choices, and `options` tells
// which was chosen (1 blank, 2 with the letters entered, 3 the answers).
inline constexpr int kGridLinesOn = 3;
inline constexpr int kGridLinesOff = 1;

class PrintOptionsDialog : public SharedDialog {
  Q_OBJECT
 public:
  // Laid out for `caller`'s printout.
  PrintOptionsDialog(WindowContext& context, PrinterServices& printer, core::PrintCaller caller,
                     QWidget* parent = nullptr);

  // What happens when the window first becomes active: focus on "&Print",
  // the fit check, the normal pointer. Runs by itself once it is shown.
  void activate();

  void print();
  void choosePrinterFont();
  void setup();
  void showHelp();
  // The font size reduction routine.
  void checkFit();

 public slots:
  void done(int result) override;

 protected:
  void firstShown() override;

 private:
  void createControls();
  void layOutVariant();
  void showFont();
  void copiesChanged(const QString& text);

  PrinterServices& printer_;
  const core::PrintCaller caller_;
  Frame3D* rangeFrame_ = nullptr;
  Option3D* rangeOption_ = nullptr;
  Option3D* enteredOption_ = nullptr;  // crossword only
  Option3D* answersOption_ = nullptr;  // crossword only
  Frame3D* optionsFrame_ = nullptr;
  Check3D* gridLines_ = nullptr;
  QLabel* fontBox_ = nullptr;
  Panel3D* sizePanel_ = nullptr;
  QLineEdit* copiesBox_ = nullptr;
  Frame3D* sampleFrame_ = nullptr;
  QLabel* sample_ = nullptr;
  QPushButton* printButton_ = nullptr;
  QPushButton* helpButton_ = nullptr;
  bool activated_ = false;
  bool settingCopiesText_ = false;
};

}  // namespace shell
