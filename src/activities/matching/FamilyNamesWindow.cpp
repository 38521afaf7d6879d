#include "activities/matching/FamilyNamesWindow.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "activities/matching/FamilyNamesTexts.h"
#include "activities/matching/MatchingControlNames.h"
#include "shell/QtBridge.h"
#include "shell/SystemMenuColors.h"
#include "shell/WindowPlacement.h"
#include "shell/widgets/ControlName.h"
#include "shell/widgets/Panel3D.h"
#include "shell/widgets/WidgetLooks.h"

namespace matching {
namespace {

constexpr core::Color kHighlightBox = core::kPalette[14];   // yellow
constexpr core::Color kHighlightLabel = core::kPalette[1];  // blue

}  // namespace

FamilyNamesWindow::FamilyNamesWindow(shell::WindowContext& context, QWidget* parent)
    : ActivityWindow(context, CloseBox::Asks, parent), entry_(context.services) {
  setObjectName(names::kNamesWindow);
  setWindowTitle("Family Names Entry");
  // The window takes the button face colour; its menu bar keeps the desktop's.
  shell::keepMenuBarsInSystemColors();
  QPalette colours = palette();
  colours.setColor(QPalette::Window, shell::toQColor(context.services.buttonFaceColor()));
  setPalette(colours);
  setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(this);
  menuBar_ = new QMenuBar(this);
  layout->setMenuBar(menuBar_);
  createBoxes();
  createButtons();
  createMenus();
  // Centred over the main window like a dialog, it never moves it.
  setMainWindowFollows(MainWindowFollows::Never);
  useOptionsMenu(*optionsMenu_);
  adjustSize();

  entry_.subscribe([this](const FamilyNamesView& view) { render(view); });
  start(entry_);
}

FamilyNamesWindow::~FamilyNamesWindow() { entry_.subscribe(nullptr); }

void FamilyNamesWindow::createBoxes() {
  auto* panel = new shell::Panel3D(this, names::kNamesPanel);
  panel->setBackColor(context().services.buttonFaceColor());
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(14, 12, 14, 12);
  grid->setHorizontalSpacing(8);
  grid->setColumnMinimumWidth(2, 24);
  const QFont boxFont = shell::boldFont(font(), 8.25);
  for (int box = 0; box < kFamilyNameCount; ++box) {
    auto* label = new QLabel(QString::fromStdString(familyNameLabel(box)), panel);
    label->setObjectName(shell::arrayName(names::kNameLabel, box));
    auto* edit = new QLineEdit(panel);
    edit->setObjectName(shell::arrayName(names::kNameBox, box));
    edit->setAccessibleName(label->text());
    edit->setMaxLength(kLongestFamilyName);
    edit->setFont(boxFont);
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("WWWWWWWW")) / 2 + 60);
    edit->installEventFilter(this);
    label->setBuddy(edit);
    connect(edit, &QLineEdit::textEdited, this,
            [this, box](const QString& text) { run([this, box, text] { entry_.setName(box, text.toStdString()); }); });
    // Left column: label then box; right column: box then label.
    const int row = box % 9;
    if (box < 9) {
      grid->addWidget(label, row, 0, Qt::AlignRight);
      grid->addWidget(edit, row, 1);
    } else {
      grid->addWidget(edit, row, 3);
      grid->addWidget(label, row, 4, Qt::AlignLeft);
    }
    boxes_[box] = edit;
    labels_[box] = label;
  }
  for (int box = 1; box < kFamilyNameCount; ++box) setTabOrder(boxes_[box - 1], boxes_[box]);
  layout()->addWidget(panel);
}

void FamilyNamesWindow::createButtons() {
  auto* row = new QHBoxLayout;
  saveButton_ = new QPushButton("&Save and Exit", this);
  saveButton_->setObjectName(names::kSaveAndExit);
  saveButton_->setDefault(true);
  saveButton_->installEventFilter(this);
  exitButton_ = new QPushButton("E&xit", this);
  exitButton_->setObjectName(names::kNamesExit);
  for (auto* button : {saveButton_, exitButton_}) button->setMinimumWidth(130);
  connect(saveButton_, &QPushButton::clicked, this, &FamilyNamesWindow::saveAndExit);
  connect(exitButton_, &QPushButton::clicked, this, &FamilyNamesWindow::reject);
  row->addStretch();
  row->addWidget(saveButton_);
  row->addSpacing(24);
  row->addWidget(exitButton_);
  row->addStretch();
  static_cast<QVBoxLayout*>(layout())->addLayout(row);
  setTabOrder(boxes_.back(), saveButton_);
  setTabOrder(saveButton_, exitButton_);
}

void FamilyNamesWindow::createMenus() {
  optionsMenu_ = menuBar_->addMenu("&Options");
  optionsMenu_->addAction("&Save and Exit", this, &FamilyNamesWindow::saveAndExit);
  optionsMenu_->addAction("E&xit", this, &FamilyNamesWindow::reject);
  menuBar_->addAction("&Help", this, &FamilyNamesWindow::openHelp);
}

void FamilyNamesWindow::renderView() { render(entry_.view()); }

void FamilyNamesWindow::render(const FamilyNamesView& view) {
  const QColor normalBase = QApplication::palette().color(QPalette::Base);
  for (int box = 0; box < kFamilyNameCount; ++box) {
    const QString text = QString::fromStdString(view.names[box]);
    if (boxes_[box]->text() != text) boxes_[box]->setText(text);
    const bool lit = box == view.highlighted;
    shell::setTextColor(boxes_[box], lit ? shell::toQColor(kHighlightBox) : normalBase, {QPalette::Base});
    shell::setTextColor(boxes_[box], QColor(Qt::black), {QPalette::Text});
    shell::setTextColor(labels_[box], lit ? shell::toQColor(kHighlightLabel) : QColor(Qt::black), {QPalette::WindowText});
  }
  if (view.focus.serial != focusSeen_) {
    focusSeen_ = view.focus.serial;
    QWidget* target = view.focus.target == kSaveButtonFocus ? static_cast<QWidget*>(saveButton_)
                                                             : boxes_[static_cast<std::size_t>(view.focus.target)];
    target->setFocus();
  }
}

void FamilyNamesWindow::saveAndExit() {
  bool saved = false;
  run([this, &saved] { saved = entry_.saveAndExit(); });
  if (saved) accept();
}

void FamilyNamesWindow::openHelp() {
  runDialog([this] {
    context().services.setPointer(core::Pointer::Busy);
    {
      FamilyNamesHelpWindow help(context(), this);
      help.exec();
    }
    entry_.returnFromHelp();
  });
}

void FamilyNamesWindow::showEvent(QShowEvent* event) {
  ActivityWindow::showEvent(event);
  // Like the program's dialogs, it stands centred over the main window.
  if (!placed_) {
    placed_ = true;
    shell::centreOverMain(*this, context());
  }
}

bool FamilyNamesWindow::eventFilter(QObject* watched, QEvent* event) {
  const bool focusIn = event->type() == QEvent::FocusIn;
  if (focusIn || event->type() == QEvent::MouseButtonPress) {
    if (watched == saveButton_) {
      if (focusIn) entry_.clearHighlight();
    } else {
      for (int box = 0; box < kFamilyNameCount; ++box)
        if (watched == boxes_[box]) entry_.highlight(box);
    }
  }
  return ActivityWindow::eventFilter(watched, event);
}

// ---- the instructions window ----

FamilyNamesHelpWindow::FamilyNamesHelpWindow(shell::WindowContext& context, QWidget* parent)
    : SharedDialog(context, parent, names::kNamesHelpWindow, context.services.buttonFaceColor()) {
  namespace texts = family_names_help;
  setWindowTitle(texts::kTitle);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(16, 14, 16, 14);
  layout->setSpacing(4);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // A note's second line is indented under its first.
  auto note = [](const char* first, const char* more) {
    return QString::fromUtf8(first) + QStringLiteral("\n            ") + QString::fromUtf8(more);
  };
  const QString note1 = note(texts::kNote1, texts::kNote1More);
  const QString note2 = note(texts::kNote2, texts::kNote2More);
  // Every line of a note is kept whole, so the text is as wide as the
  // longest of them; the other paragraphs wrap at that width.
  int width = 540;
  for (const QString& text : {note1, note2})
    for (const QString& line : text.split('\n')) width = std::max(width, fontMetrics().horizontalAdvance(line) + 2);
  auto add = [&](const QString& text, bool heading, bool wraps) {
    auto* label = new QLabel(text, this);
    label->setWordWrap(wraps);
    label->setFixedWidth(width);
    if (heading) label->setFont(shell::boldFont(font(), font().pointSizeF() + 1));
    layout->addWidget(label);
  };
  // The paragraph's run of blanks would leave a hole wherever it fell
  // once the text wraps at another width.
  auto paragraph = [](const char* text) { return QString::fromUtf8(text).simplified().prepend(' '); };
  add(texts::kObjectiveHeading, true, false);
  add(texts::kObjective, false, true);
  layout->addSpacing(10);
  add(texts::kHowToUseHeading, true, false);
  add(texts::kFamilyNamesHeading, true, false);
  add(paragraph(texts::kFamilyNames), false, true);
  layout->addSpacing(10);
  add(note1, false, false);
  layout->addSpacing(6);
  add(note2, false, false);
  auto* ok = new QPushButton("OK", this);
  ok->setObjectName(names::kNamesHelpOk);
  ok->setDefault(true);
  ok->setMinimumWidth(100);
  connect(ok, &QPushButton::clicked, this, &FamilyNamesHelpWindow::accept);
  layout->addSpacing(12);
  layout->addWidget(ok, 0, Qt::AlignHCenter);
}

// ---- opening ----

void openFamilyNamesWindow(shell::WindowContext& context, QWidget* parent) {
  FamilyNamesWindow window(context, parent);
  if (window.opened()) window.exec();
}

void openFamilyNamesWindow(shell::WindowContext& context) { openFamilyNamesWindow(context, context.mainWindow); }

}  // namespace matching
