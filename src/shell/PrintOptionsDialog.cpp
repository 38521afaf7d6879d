/*
 * Print dialog used by the crossword, thoughts and planner printouts. It edits
 * context_.state.print in place as range, grid lines, font and copies change, and print.confirmed
 * is true only after Print; any other close clears it. layOutVariant shows only the controls that
 * suit the caller. Every font or page change runs checkFit, which shrinks the font until the fit
 * text fits the printer's printable area. The first showing defers activate() through a zero
 * timer, and that call focuses Print and runs the first fit check.
 */
#include "shell/PrintOptionsDialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/ColorContrast.h"
#include "core/PrintOptionsRules.h"
#include "shell/QtBridge.h"
#include "shell/widgets/Controls3D.h"
#include "shell/widgets/Panel3D.h"
#include "shell/ShellControlNames.h"

namespace shell {
namespace {

// Shown by checkFit whenever the size had to be reduced.
constexpr const char* kReductionText =
    "Selected Font Size is too large to fit on current printer page size and orientation.  Font size will be "
    "reduced to the largest size applicable to printer page size and orientation.";

QString sizeText(double points) {
  // Whole sizes as "11", others as "10.5": the fit check cuts them later.
  return QString::number(points, 'g', 6);
}

}  // namespace

PrintOptionsDialog::PrintOptionsDialog(WindowContext& context, PrinterServices& printer, core::PrintCaller caller,
                                       QWidget* parent)
    : SharedDialog(context, parent, names::kPrintOptionsWindow, context.services.buttonFaceColor()),
      printer_(printer),
      caller_(caller) {
  setWindowTitle("Print");
  setAccessibleName("Print");

  createControls();

  core::PrintSettings& p = context_.state.print;
  // Cleared on each opening so an earlier confirmation cannot carry over; done() clears it again
  // on any cancel.
  p.confirmed = false;
  // An empty font name is filled from the printer and an empty size becomes 12; a non-empty font
  // and size from the last use are kept.
  if (p.fontName.empty()) p.fontName = printer_.printerFontName(p.fontName);
  if (p.fontSize.empty()) p.fontSize = "12";
  showFont();
  p.copies = 1;
  // The guard keeps copiesChanged from checking text the dialog sets itself; copies always start
  // at 1.
  settingCopiesText_ = true;
  copiesBox_->setText("1");
  settingCopiesText_ = false;
  layOutVariant();
  // Fixed after layOutVariant, so the size fits only the controls left visible.
  setFixedSize(sizeHint());
}

void PrintOptionsDialog::createControls() {
  rangeFrame_ = new Frame3D("Print Range", this, names::kPrintRangeFrame);
  rangeOption_ = new Option3D({}, rangeFrame_, names::kPrintRangeOption);
  rangeOption_->setChecked(true);
  enteredOption_ = new Option3D("Puzzle with the letters entered", rangeFrame_, "printRangeEntered");
  answersOption_ = new Option3D("Answers", rangeFrame_, "printRangeAnswers");
  auto* ranges = new QVBoxLayout(rangeFrame_);
  // The three range options number 1 to 3, so choosing "Answers" stores 3 in print.options.
  int range = 1;
  for (Option3D* option : {rangeOption_, enteredOption_, answersOption_}) {
    ranges->addWidget(option);
    connect(option, &QRadioButton::toggled, this, [this, range](bool on) {
      // Only the crossword caller records a range; print.options is also where the grid-lines
      // check writes its value.
      if (on && caller_ == core::PrintCaller::Crossword) context_.state.print.options = range;
    });
    ++range;
  }

  optionsFrame_ = new Frame3D("Print Options", this, names::kPrintOptionsFrame);
  gridLines_ = new Check3D("Print Grid Lines on each page.", optionsFrame_, names::kGridLinesCheck);
  (new QVBoxLayout(optionsFrame_))->addWidget(gridLines_);
  connect(gridLines_, &QCheckBox::toggled, this,
          [this](bool on) { context_.state.print.options = on ? kGridLinesOn : kGridLinesOff; });

  auto* fontCaption = new QLabel("Printer Font:", this);
  fontCaption->setObjectName(names::kPrinterFontCaption);
  fontBox_ = new QLabel(this);
  fontBox_->setObjectName(names::kPrinterFontBox);
  fontBox_->setFrameShape(QFrame::Box);
  fontBox_->setMinimumWidth(px(3300));
  fontCaption->setBuddy(fontBox_);

  auto* sizeCaption = new QLabel("Font Size:", this);
  sizeCaption->setObjectName(names::kFontSizeCaption);
  sizePanel_ = new Panel3D(this, names::kFontSizePanel);
  sizePanel_->setBevel(Panel3D::Bevel::Inset, 1);
  sizePanel_->setBackColor(context_.services.buttonFaceColor());
  sizePanel_->setFixedSize(px(700), px(330));

  auto* copiesCaption = new QLabel("Copies:", this);
  copiesCaption->setObjectName(names::kCopiesCaption);
  copiesBox_ = new QLineEdit(this);
  copiesBox_->setObjectName(names::kCopiesBox);
  copiesBox_->setAccessibleName("Copies");
  copiesBox_->setFixedWidth(px(700));
  QPalette boxColours = copiesBox_->palette();
  // The base colour comes from a default QPalette rather than the dialog's palette.
  boxColours.setColor(QPalette::Base, QPalette().color(QPalette::Base));
  copiesBox_->setPalette(boxColours);
  copiesCaption->setBuddy(copiesBox_);
  connect(copiesBox_, &QLineEdit::textChanged, this, &PrintOptionsDialog::copiesChanged);

  sampleFrame_ = new Frame3D("Sample", this, names::kSampleFrame);
  sample_ = new QLabel("AaBbYyZz", sampleFrame_);
  sample_->setObjectName(names::kSamplePanel);
  sample_->setAccessibleName("Sample");
  sample_->setAlignment(Qt::AlignCenter);
  sample_->setAutoFillBackground(true);
  // A large font is shown cut off rather than growing the window.
  sample_->setFixedSize(px(4200), px(1000));
  (new QVBoxLayout(sampleFrame_))->addWidget(sample_);

  auto button = [this](const QString& caption, const QString& name) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    b->setAccessibleName(withoutAccessKeys(caption));
    // With auto-default off, Print stays the only default button, so Enter prints.
    b->setAutoDefault(false);
    return b;
  };
  printButton_ = button("&Print", names::kPrintButton);
  printButton_->setDefault(true);
  auto* cancel = button("&Cancel", names::kCancelButton);
  auto* font = button("Printer &Font", names::kPrinterFontButton);
  auto* setupButton = button("&Setup", names::kSetupButton);
  helpButton_ = button("&Help", names::kHelpButton);
  connect(printButton_, &QPushButton::clicked, this, &PrintOptionsDialog::print);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(font, &QPushButton::clicked, this, &PrintOptionsDialog::choosePrinterFont);
  connect(setupButton, &QPushButton::clicked, this, &PrintOptionsDialog::setup);
  connect(helpButton_, &QPushButton::clicked, this, &PrintOptionsDialog::showHelp);

  auto* sizeRow = new QHBoxLayout;
  sizeRow->addWidget(sizeCaption);
  sizeRow->addWidget(sizePanel_);
  sizeRow->addSpacing(px(600));
  sizeRow->addWidget(copiesCaption);
  sizeRow->addWidget(copiesBox_);
  sizeRow->addStretch();
  auto* fontRow = new QHBoxLayout;
  fontRow->addWidget(fontCaption);
  fontRow->addWidget(fontBox_, 1);

  auto* left = new QVBoxLayout;
  left->addWidget(rangeFrame_);
  left->addWidget(optionsFrame_);
  left->addLayout(fontRow);
  left->addLayout(sizeRow);
  left->addWidget(sampleFrame_);
  left->addStretch();
  auto* right = new QVBoxLayout;
  for (QPushButton* b : {printButton_, cancel, font, setupButton, helpButton_}) right->addWidget(b);
  right->addStretch();
  auto* columns = new QHBoxLayout(this);
  columns->addLayout(left, 1);
  columns->addLayout(right);
}

void PrintOptionsDialog::layOutVariant() {
  core::PrintSettings& p = context_.state.print;
  const bool monthPrintout = caller_ == core::PrintCaller::PlannerMonth;
  const bool planner = monthPrintout || caller_ == core::PrintCaller::PlannerDay;
  const bool crossword = caller_ == core::PrintCaller::Crossword;
  QString range = caller_ == core::PrintCaller::Thoughts ? QStringLiteral("Entire Thought")
                  : crossword                            ? QStringLiteral("Blank puzzle")
                                                         : QStringLiteral("All Data will be printed");
  enteredOption_->setVisible(crossword);
  answersOption_->setVisible(crossword);
  // The crossword range starts at 1, matching the first option, which is checked in
  // createControls.
  if (crossword) p.options = 1;
  rangeOption_->setText(range);
  rangeOption_->setAccessibleName(range);
  optionsFrame_->setVisible(monthPrintout);
  gridLines_->setVisible(monthPrintout);
  if (monthPrintout) {
    // Ticked whenever the window opens, whatever it was last time.
    QSignalBlocker quiet(gridLines_);
    gridLines_->setChecked(true);
    p.options = kGridLinesOn;
  }
  // Printer help is offered only for the day and month planner printouts.
  helpButton_->setVisible(planner);
}

void PrintOptionsDialog::showFont() {
  const core::PrintSettings& p = context_.state.print;
  QString name = QString::fromStdString(p.fontName);
  fontBox_->setText(name + " ");
  fontBox_->setAccessibleName("Printer font " + name);
  sizePanel_->setCaption(p.fontSize);
  sizePanel_->setAccessibleName("Font size " + QString::fromStdString(p.fontSize));

  QFont font(name);
  // The size text is turned into points, so a fractional size such as "10.5" shows at its real
  // size in the sample.
  font.setPointSizeF(core::printFontPoints(p.fontSize));
  font.setBold(p.fontBold);
  font.setItalic(p.fontItalic);
  font.setUnderline(p.fontUnderline);
  sample_->setFont(font);
  QPalette colours = sample_->palette();
  const core::Color back = context_.services.buttonFaceColor();
  colours.setColor(QPalette::Window, toQColor(back));
  // A print colour too pale to read on the sample's panel is shown in black.
  colours.setColor(QPalette::WindowText, toQColor(core::readableTextColor(p.color, back)));
  sample_->setPalette(colours);
}

void PrintOptionsDialog::checkFit() {
  core::PrintSettings& p = context_.state.print;
  // The fits lambda changes font.pointSize, so each probe measures fitText at that size against
  // both printable dimensions.
  core::PrintFont font = core::printFontOf(p);
  const double width = printer_.printableWidth();
  const double height = printer_.printableHeight();
  auto fits = [&](double size) {
    font.pointSize = size;
    return printer_.textWidth(p.fitText, font) <= width && printer_.textHeight(p.fitText, font) <= height;
  };
  core::FitResult result = core::reduceFontSizeToFit(font.pointSize, fits);
  // The size is written back through wholePointsText whether or not it was reduced.
  p.fontSize = core::wholePointsText(result.size);
  if (result.reduced) {
    // The pointer is made normal before the message, since it may still show busy.
    context_.services.setPointer(core::Pointer::Normal);
    context_.services.ask(core::MessageIcon::Information, core::MessageButtons::Ok, "Font Size Reduction Routine",
                          kReductionText);
  }
  // Refreshes the size panel and the sample with the size that was actually kept.
  showFont();
}

void PrintOptionsDialog::copiesChanged(const QString& text) {
  // Ignores text set by the dialog itself; setText below emits textChanged again and would
  // otherwise recurse.
  if (settingCopiesText_) return;
  core::CopiesEntry entry = core::copiesFromText(text.toStdString());
  if (entry.overLimit) {
    context_.services.ask(core::MessageIcon::Information, core::MessageButtons::Ok, "Copies",
                          "Limit on copies is " + std::to_string(core::kMostCopies));
  }
  if (entry.replaceText) {
    settingCopiesText_ = true;
    copiesBox_->setText(QString::fromStdString(entry.text));
    // Selected, so the next key typed replaces it instead of adding to it.
    copiesBox_->selectAll();
    settingCopiesText_ = false;
  }
  // Stored on every change, after any rewrite of the text.
  context_.state.print.copies = entry.copies;
}

void PrintOptionsDialog::choosePrinterFont() {
  core::PrintSettings& p = context_.state.print;
  std::optional<PrintFontChoice> choice = printer_.choosePrinterFont({core::printFontOf(p), p.color});
  // A cancelled choice leaves every print setting as it was.
  if (!choice) return;
  p.fontName = choice->font.name;
  p.fontSize = sizeText(choice->font.pointSize).toStdString();
  p.fontBold = choice->font.bold;
  p.fontItalic = choice->font.italic;
  p.fontUnderline = choice->font.underline;
  p.color = choice->color;
  showFont();
  // checkFit may shrink the chosen size and shows the font again with the size it kept.
  checkFit();
}

void PrintOptionsDialog::setup() {
  // Cancelled or not, the page may differ from what the fit was checked on.
  printer_.pageSetup();
  checkFit();
}

void PrintOptionsDialog::showHelp() {
  context_.services.ask(core::MessageIcon::Information, core::MessageButtons::Ok, "Printer Help",
                        "If printout information runs together or onto lines, correct problem either by:\r"
                        "1 - Print Without Gridlines.\r"
                        "2 - Reenter Data using less Captial Letters.\r"
                        "3 - Select: Smaller Printer Font Size (Printer Font Button) and/or Landscape Orientation "
                        "(Setup Button),before printing.");
}

void PrintOptionsDialog::print() {
  // Set before the fit check, so the settings are confirmed even if the size is then reduced.
  context_.state.print.confirmed = true;
  checkFit();
  accept();
}

void PrintOptionsDialog::done(int result) {
  // Cancel, Escape and closing the window all reach here with a non-Accepted result.
  if (result != Accepted) context_.state.print.confirmed = false;
  QDialog::done(result);
}

void PrintOptionsDialog::activate() {
  // Runs once per dialog, whatever number of times firstShown is called.
  if (activated_) return;
  activated_ = true;
  printButton_->setFocus();
  checkFit();
  context_.services.setPointer(core::Pointer::Normal);
}

// The zero timer runs activate after the show event has returned to the event loop, so the focus
// and any reduction message come after the dialog is shown.
void PrintOptionsDialog::firstShown() { QTimer::singleShot(0, this, &PrintOptionsDialog::activate); }

}  // namespace shell
