/*
 * Builds the instructions dialog for one activity page as a grid of blue, bold, underlined
 * headings beside coloured text boxes for the objective, the how-to-use text and the special
 * options, with OK at the bottom right. The constructor fills the grid and sizes the window once,
 * at its end, from the layout's size hint. createSpecialOptions fills the third row from the
 * page's option notes, its illustrations (each built by createIllustration) and an optional extra
 * button. Illustrations are inert copies of an activity's option frame, while the extra button
 * runs demonstrateWordHelp.
 */
#include "shell/InstructionsWindow.h"

#include <QGridLayout>
#include <algorithm>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/AccessKeyText.h"
#include "shell/OptionsPopup.h"
#include "shell/QtBridge.h"
#include "shell/widgets/Controls3D.h"
#include "shell/widgets/Panel3D.h"
#include "shell/ShellControlNames.h"

namespace shell {
namespace {

// Fixed palette entries, resolved at compile time, for the headings, the How to Use box and every
// note box.
constexpr core::Color kHeadingBlue = core::kPalette[1];
constexpr core::Color kHowToGreen = core::kPalette[10];
constexpr core::Color kNoteCyan = core::kPalette[11];

// Every multi-line text in the window goes through this, so each box receives one string with its
// lines joined by carriage returns.
std::string joined(const content::TextLines& lines) { return content::joinWithCarriageReturns(lines); }

}  // namespace

InstructionsWindow::InstructionsWindow(WindowContext& context, const content::InstructionPage& page, QWidget* parent)
    : SharedDialog(context, parent, names::kInstructionsWindow, context.services.buttonFaceColor()), page_(page) {
  QString caption = QString::fromStdString(content::instructionsCaption(page));
  setWindowTitle(caption);
  setAccessibleName(caption);

  // Column 0 holds the headings and column 1 their texts; rows 0 to 2 are the three sections and
  // row 3 holds the OK button.
  auto* grid = new QGridLayout(this);
  grid->setHorizontalSpacing(px(150));
  grid->setVerticalSpacing(px(100));

  auto* objective = new AccessKeyTextBox(joined(page.objective), this, names::kObjectiveText);
  objective->setBackColor(core::kPaleYellow);
  // AlignTop keeps each heading level with the first line of its text when the text box is taller
  // than the heading.
  grid->addWidget(createHeading("Objective:", names::kObjectiveHeading), 0, 0, Qt::AlignTop);
  grid->addWidget(objective, 0, 1);

  auto* howTo = new AccessKeyTextBox(joined(page.howToUse), this, names::kHowToUseText);
  howTo->setBackColor(kHowToGreen);
  grid->addWidget(createHeading("How to Use:", names::kHowToUseHeading), 1, 0, Qt::AlignTop);
  grid->addWidget(howTo, 1, 1);

  grid->addWidget(createHeading("Special Options:", names::kSpecialOptionsHeading), 2, 0, Qt::AlignTop);
  grid->addWidget(createSpecialOptions(), 2, 1);

  // OK is both the default and the cancel button: Enter and Esc close.
  auto* ok = new QPushButton("OK", this);
  ok->setObjectName(names::kOkButton);
  ok->setAccessibleName("OK");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  grid->addWidget(ok, 3, 1, Qt::AlignRight | Qt::AlignBottom);
  // Row 3 takes all extra height, so any height beyond the hint opens above OK and the three
  // sections stay packed at the top.
  grid->setRowStretch(3, 1);
  ok->setFocus();

  auto* popup = new QMenu(this);
  popup->setObjectName(names::kOkPopup);
  popup->addAction("OK", this, &QDialog::accept)->setObjectName(names::kOkPopupItem);
  installOptionsPopup(*this, *popup);

  // At least the page's height; taller (and as wide) as the texts need.
  // (Not adjustSize(): it would hold a window this wide to a part of a
  // small screen and cut the texts.)
  ensurePolished();
  layout()->activate();
  QSize wanted = sizeHint();
  // Only the height has a floor. For example, a hint of 600 x 400 pixels with windowHeightTwips
  // worth 520 pixels gives 600 x 520, while a hint 600 pixels tall keeps 600.
  resize(wanted.width(), std::max(wanted.height(), px(page.windowHeightTwips)));
}

QWidget* InstructionsWindow::createHeading(const QString& caption, const QString& objectName) {
  auto* heading = new QLabel(caption, this);
  heading->setObjectName(objectName);
  heading->setAccessibleName(caption);
  QFont f = heading->font();
  f.setUnderline(true);
  f.setBold(true);
  heading->setFont(f);
  QPalette p = heading->palette();
  p.setColor(QPalette::WindowText, toQColor(kHeadingBlue));
  heading->setPalette(p);
  return heading;
}

QWidget* InstructionsWindow::createSpecialOptions() {
  auto* area = new QWidget(this);
  area->setObjectName(names::kSpecialOptions);
  auto* column = new QVBoxLayout(area);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(px(100));

  // The counter starts afresh for notes and again for illustrations, so the pre-increment passes 1
  // for the first of each kind.
  int number = 0;
  for (const auto& note : page_.optionNotes) {
    auto* box = new AccessKeyTextBox(joined(note), area, names::numbered(names::kOptionNote, ++number));
    box->setBackColor(kNoteCyan);
    column->addWidget(box, 0, Qt::AlignLeft);
  }
  number = 0;
  for (const auto& illustration : page_.illustrations) column->addWidget(createIllustration(illustration, ++number));

  // A page with empty extra button text gets neither the button nor its note row.
  if (!page_.extraButton.empty()) {
    auto* row = new QHBoxLayout;
    QString caption = QString::fromUtf8(page_.extraButton.data(), static_cast<qsizetype>(page_.extraButton.size()));
    auto* button = new QPushButton(caption, area);
    button->setObjectName(names::kExtraButton);
    button->setAccessibleName(withoutAccessKeys(caption));
    // Auto-default is off so Enter still goes to the default OK button even when this button has
    // focus.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, &InstructionsWindow::demonstrateWordHelp);
    auto* note = new AccessKeyTextBox(joined(page_.extraButtonNote), area, names::kExtraButtonNote);
    note->setBackColor(kNoteCyan);
    row->addWidget(button, 0, Qt::AlignTop);
    row->addWidget(note, 0, Qt::AlignTop);
    row->addStretch();
    column->addLayout(row);
  }
  return area;
}

QWidget* InstructionsWindow::createIllustration(const content::InstructionIllustration& illustration, int number) {
  auto* row = new QWidget(this);
  row->setObjectName(names::numbered(names::kIllustration, number));
  auto* rowLayout = new QHBoxLayout(row);
  rowLayout->setContentsMargins(0, 0, 0, 0);

  // A copy of the activity's frame: it only illustrates, choosing does nothing.
  auto* panel = new Panel3D(row, names::numbered(names::kIllustrationPanel, number));
  panel->setBackColor(context_.services.buttonFaceColor());
  auto* panelLayout = new QVBoxLayout(panel);
  panelLayout->setContentsMargins(6, 6, 6, 6);
  QString caption = QString::fromUtf8(illustration.frameCaption.data(),
                                      static_cast<qsizetype>(illustration.frameCaption.size()));
  // Without options, the illustration shows only its caption as frameless text inside the panel;
  // otherwise the caption becomes the title of a frame of option buttons.
  if (illustration.options.empty()) {
    auto* label = new AccessKeyTextBox(std::string(illustration.frameCaption), panel,
                                       names::numbered(names::kIllustrationCaption, number));
    label->setFrameShape(QFrame::NoFrame);
    panelLayout->addWidget(label);
  } else {
    auto* frame = new Frame3D(caption, panel, names::numbered(names::kIllustrationFrame, number));
    auto* options = new QVBoxLayout(frame);
    int index = 0;
    for (std::string_view option : illustration.options) {
      auto* button = new Option3D(QString::fromUtf8(option.data(), static_cast<qsizetype>(option.size())), frame,
                                  names::numbered(names::kIllustrationFrame, number) + QStringLiteral("_%1").arg(index));
      // Only the first option starts checked; the post-increment also advances the index for the
      // next option's name.
      button->setChecked(index++ == 0);
      options->addWidget(button);
    }
    panelLayout->addWidget(frame);
  }
  // The copy of the frame keeps its full size; the window grows instead.
  panel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

  auto* note = new AccessKeyTextBox(joined(illustration.note), row, names::numbered(names::kIllustrationNote, number));
  note->setBackColor(kNoteCyan);
  rowLayout->addWidget(panel, 0, Qt::AlignTop);
  rowLayout->addWidget(note, 0, Qt::AlignTop);
  rowLayout->addStretch();
  return row;
}

void InstructionsWindow::demonstrateWordHelp() {
  // The beep and Stop box reproduce the Word Help question, with No passed as the default answer.
  context_.services.beep();
  core::Answer answer = context_.services.ask(
      core::MessageIcon::Stop, core::MessageButtons::YesNo, "Word Help",
      "[This Box will Appear with this question:]\r\rAre you sure you really\rwant to see this word?\r"
      "You have 3 Helps left!",
      core::Answer::No);
  // Whichever answer is chosen, a second box only explains what that button does in a puzzle;
  // nothing in the program changes.
  if (answer == core::Answer::Yes) {
    context_.services.ask(core::MessageIcon::Information, core::MessageButtons::Ok, "Yes Button",
                          "The correct Word will be entered onto the puzzle grid, and a Word Help is subtracted "
                          "from total remaining for the Puzzle.\r\r"
                          "[Note: Click - Word Help Opt - before Starting a puzzle for more information.]");
  } else {
    context_.services.ask(core::MessageIcon::Information, core::MessageButtons::Ok, "No Button",
                          "No returns you to puzzle without revealing the word or using a Word Help.");
  }
}

}  // namespace shell
