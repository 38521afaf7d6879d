/*
 * Builds the Qt window for Birthyear Information: a title, a year combo box with its listed years,
 * two read-only note boxes, an input panel and a cost-chart grid that start hidden, and the
 * buttons and Options menu. Each user action is handed to a BirthyearGame method through run or
 * runDialog. The game then publishes a BirthyearView, and render copies all of it back into the
 * widgets. Render skips writes that would change nothing and blocks or flags the writes it does
 * make, so its own changes never come back to the game as edits. Event filters on the year box and
 * the text box turn focus, Enter and key presses into game calls. Esc, the close box and Exit each
 * go to the game before the window leaves.
 */
#include "activities/birthyear/BirthyearWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableWidget>
#include <QTextEdit>

#include "activities/birthyear/BirthyearControlNames.h"
#include "activities/birthyear/NoteText.h"
#include "activities/birthyear/YearNotesFile.h"
#include "content/HelpTexts.h"
#include "shell/QtBridge.h"
#include "shell/widgets/Panel3D.h"
#include "shell/widgets/PlainTextBox.h"
#include "shell/widgets/WidgetLooks.h"

namespace birthyear {
namespace {

using shell::Panel3D;

// Where the main panel places itself over the main window (twips).
constexpr int kPlacementUp = 330;
constexpr int kPlacementLeftShift = 45;

// The display area holds the two note panels, one above the other; the
// input panel has their size and stands over one of them (or between).
constexpr int kDisplayWidth = 664;
constexpr int kNotePanelLeft = 8;
constexpr int kNotePanelWidth = 648;
constexpr int kNotePanelHeight = 166;
// The main panel is 56 + 353 + 8 = 417 high: the title band above the display area and a margin
// below it.
constexpr int kDisplayHeight = 353;
// The chart grid's columns (twips): the years, then the five prices.
constexpr int kYearColumnWidth = 890;
// createChart turns each column's twips to pixels with shell::px; their sum plus the grid's frame
// gives the grid's width, and the grid is centred in the display area.
constexpr int kPriceColumnWidth = 1400;

// Labels made with empty text (the value labels) take their object name as accessible name until
// it is set explicitly.
QLabel* makeLabel(QWidget* parent, const QString& text, const QRect& geometry, const char* name = nullptr) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(geometry);
  if (name != nullptr) label->setObjectName(name);
  label->setAccessibleName(text.isEmpty() ? QString(name) : text);
  return label;
}

// The accessible name drops the mnemonic marks, so "E&xit" is read as "Exit".
QPushButton* makeButton(QWidget* parent, const QString& caption, const char* name, const QRect& geometry) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setGeometry(geometry);
  button->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
  // Enter on a focused button presses it, as Space does.
  button->setAutoDefault(true);
  shell::setBold(button);
  return button;
}

// Labels and text boxes alike, locked or not.
void setTextColor(QWidget* w, core::Color color) { shell::setTextColor(w, color, {QPalette::WindowText, QPalette::Text}); }

// Long notes wrap, a word too long for a line is broken, and a note taller
// than its box scrolls, so every character stays reachable.
void wrapAnywhereAndScroll(QTextEdit& box) {
  box.setLineWrapMode(QTextEdit::WidgetWidth);
  box.setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  box.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  box.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

// Centring is set on the document's default text option; showNote reapplies it each time it
// replaces a note's text.
void centreLines(QTextEdit& box) {
  QTextOption centred = box.document()->defaultTextOption();
  centred.setAlignment(Qt::AlignHCenter);
  box.document()->setDefaultTextOption(centred);
}

// The text box's text as the game holds it: line breaks as CR LF.
std::string gameText(const QTextEdit& box) { return withCrLfBreaks(box.toPlainText().toStdString()); }

// Keys that move around the text without changing it.
bool onlyMoves(const QKeyEvent& key) {
  switch (key.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      return true;
    default:
      // Copy and Select All also leave the text alone; every other key, including Backspace,
      // Delete and Paste, counts as a change.
      return key.matches(QKeySequence::Copy) || key.matches(QKeySequence::SelectAll);
  }
}

// Pressed alone, these keys are passed to the text box without asking the game, so holding Shift
// before typing is never refused.
bool isModifierKey(int key) {
  return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
         key == Qt::Key_AltGr || key == Qt::Key_CapsLock || key == Qt::Key_NumLock;
}

}  // namespace

// A system locale of C (no language) falls back to usCurrency; any other locale formats the amount
// with its own currency string.
std::string desktopCurrency(double amount) {
  const QLocale locale = QLocale::system();
  if (locale.language() == QLocale::C) return usCurrency(amount);
  return locale.toCurrencyString(amount).toStdString();
}

// The game's room callback measures chart_, which createChart builds below. Subscribing to the
// game comes before start(game_), so whatever the game publishes as it starts is rendered into
// widgets that all exist.
BirthyearWindow::BirthyearWindow(shell::WindowContext& context)
    : ActivityWindow(context, CloseBox::LeavesAtOnce),
      game_(context.services, desktopCurrency, [this](const std::string& cell) { return priceCellFits(cell); }),
      buttonFace_(context.services.buttonFaceColor()) {
  setObjectName(names::kWindow);
  setWindowTitle("Birthyear Information");

  createPanels();
  createYearBox();
  createNotePanels();
  createInputPanel();
  createChart();
  createButtons();
  createMenus();
  useOptionsMenu(*optionsMenu_);

  fitAroundAndPlace(*mainPanel_, *menuBar_, kPlacementUp, kPlacementLeftShift);

  game_.subscribe([this](const BirthyearView& view) { render(view); });
  start(game_);
}

BirthyearWindow::~BirthyearWindow() {
  // Hiding the window as it goes moves the focus, which must not reach the
  // game any more.
  for (QObject* control : {static_cast<QObject*>(yearBox_), static_cast<QObject*>(yearBox_->lineEdit()),
                           static_cast<QObject*>(textBox_)}) {
    control->disconnect(this);
    control->removeEventFilter(this);
  }
  // Clearing the subscription keeps any later publish from calling render on widgets that are
  // being destroyed.
  game_.subscribe(nullptr);
}

// ---- building the window ----

void BirthyearWindow::createPanels() {
  const MenuBarAndClient bars = addMenuBarAndClient();
  menuBar_ = bars.menuBar;
  client_ = bars.client;

  mainPanel_ = new Panel3D(client_, names::kMainPanel, {0, 0, 880, 56 + kDisplayHeight + 8});
  titlePanel_ = new Panel3D(mainPanel_, names::kTitlePanel, {8, 8, 864, 40});
  titlePanel_->setCaption(std::string(kWindowTitleText));
  titlePanel_->setBackColor(buttonFace_);
  titlePanel_->setForeColor(kTitleColor);
  shell::setBold(titlePanel_, 14);

  // The display area sits at x = 208, right of the column that holds the year box and the buttons
  // (16 to 192).
  displayArea_ = new Panel3D(mainPanel_, names::kDisplayArea, {208, 56, kDisplayWidth, kDisplayHeight});
  displayArea_->setBevel(Panel3D::Bevel::Inset, 1);
}

void BirthyearWindow::createYearBox() {
  auto* caption = makeLabel(mainPanel_, "Birth Year:", {16, 62, 176, 20}, names::kYearBoxCaption);
  shell::setBold(caption);
  yearBox_ = new QComboBox(mainPanel_);
  yearBox_->setObjectName(names::kYearBox);
  yearBox_->setAccessibleName("Birth Year");
  yearBox_->setGeometry(16, 84, 176, 28);
  yearBox_->setEditable(true);
  // Typed years are never added to the list, so an entry's index always maps to its year as
  // kFirstYear + index.
  yearBox_->setInsertPolicy(QComboBox::NoInsert);
  yearBox_->setMaxVisibleItems(15);
  shell::setBold(yearBox_, 11);
  // The list runs from kFirstYear up to kLastYear in order, one entry per year.
  for (int year = kFirstYear; year <= kLastYear; ++year) yearBox_->addItem(QString::number(year));
  // The box starts with no entry chosen and empty text, matching a view in which no year has been
  // read yet.
  yearBox_->setCurrentIndex(-1);
  yearBox_->setEditText(QString());
  caption->setBuddy(yearBox_);
  yearBox_->lineEdit()->setContextMenuPolicy(Qt::NoContextMenu);
  // The combo box itself is filtered for focus-in, its line edit and the box for key presses (see
  // eventFilter).
  yearBox_->installEventFilter(this);
  yearBox_->lineEdit()->installEventFilter(this);

  // Every change of the edit text, whether typed or chosen, goes to the game; renderYearBox blocks
  // these signals while it writes the text itself.
  connect(yearBox_, &QComboBox::editTextChanged, this,
          [this](const QString& text) { run([this, text] { game_.editYearBox(text.toStdString()); }); });
  // activated carries the list index; index 0 becomes kFirstYear, index 5 becomes kFirstYear + 5.
  connect(yearBox_, &QComboBox::activated, this,
          [this](int index) { run([this, index] { game_.chooseListedYear(kFirstYear + index); }); });
}

void BirthyearWindow::createNotePanels() {
  // Builds one note panel at the given top (twips) and returns it with its text box.
  auto notePanel = [this](const char* panelName, const char* textName, int topTwips) {
    auto* panel = new Panel3D(displayArea_, panelName,
                            {kNotePanelLeft, shell::px(topTwips), kNotePanelWidth, kNotePanelHeight});
    panel->setCaptionAlignment(Qt::AlignHCenter | Qt::AlignTop);
    panel->setForeColor(kTitleColor);
    shell::setBold(panel, 11);
    // A read-only text box in the panel's colour, so a long note scrolls.
    auto* text = new shell::PlainTextBox(panel);
    text->setObjectName(textName);
    text->setGeometry(10, 26, kNotePanelWidth - 20, kNotePanelHeight - 34);
    text->setReadOnly(true);
    text->setFrameShape(QFrame::NoFrame);
    // Click focus lets a note be clicked into to scroll or select, while Tab skips it.
    text->setFocusPolicy(Qt::ClickFocus);
    text->setContextMenuPolicy(Qt::NoContextMenu);
    // A transparent base together with an unfilled viewport lets the panel's colour show behind
    // the note.
    QPalette clear = text->palette();
    clear.setColor(QPalette::Base, Qt::transparent);
    text->setPalette(clear);
    text->viewport()->setAutoFillBackground(false);
    wrapAnywhereAndScroll(*text);
    centreLines(*text);
    QFont f = text->font();
    f.setPointSize(10);
    f.setBold(false);
    text->setFont(f);
    return std::pair{panel, text};
  };
  // The note panels stand at the same tops the input panel takes when it covers one of them, so it
  // lines up exactly over the side not being edited.
  std::tie(seriousPanel_, seriousText_) = notePanel(names::kSeriousPanel, names::kSeriousText, kInputPanelOverSeriousTop);
  std::tie(lighterPanel_, lighterText_) = notePanel(names::kLighterPanel, names::kLighterText, kInputPanelOverLighterTop);
  seriousText_->setAccessibleName(kSeriousSideName);
  lighterText_->setAccessibleName(kLighterSideName);
}

void BirthyearWindow::createInputPanel() {
  // The input panel has a note panel's size, starts in the middle position and stays hidden until
  // the view says editing.
  inputPanel_ = new Panel3D(displayArea_, names::kInputPanel,
                          {kNotePanelLeft, shell::px(kInputPanelMiddleTop), kNotePanelWidth, kNotePanelHeight});
  inputPanel_->hide();
  for (auto [text, geometry] : {std::pair{"Input/Edit Year:", QRect(10, 8, 110, 20)},
                                std::pair{"Input/Edit Side:", QRect(10, 30, 110, 20)},
                                std::pair{"Length (Max. = 500):", QRect(430, 8, 140, 20)}}) {
    // The fixed labels keep kInputLabelColor, one of the colours the panel colour is kept from
    // taking, so they stay readable.
    setTextColor(makeLabel(inputPanel_, text, geometry), kInputLabelColor);
  }
  // The value labels start empty; their accessible names are set just below because makeLabel
  // would fall back to the object name.
  inputYear_ = makeLabel(inputPanel_, QString(), {122, 8, 80, 20}, names::kInputYear);
  inputSide_ = makeLabel(inputPanel_, QString(), {122, 30, 300, 20}, names::kInputSide);
  length_ = makeLabel(inputPanel_, QString(), {572, 8, 66, 20}, names::kLength);
  inputYear_->setAccessibleName("Input/Edit Year");
  inputSide_->setAccessibleName("Input/Edit Side");
  length_->setAccessibleName("Length");
  for (QLabel* value : {inputYear_, inputSide_, length_}) shell::setBold(value);
  setTextColor(inputYear_, kInputLabelColor);
  setTextColor(inputSide_, kInputLabelColor);

  auto* textBox = new shell::PlainTextBox(inputPanel_);
  // Line breaks count two characters in a note, so this never cuts what could fit.
  textBox->setPasteLimit(kNoteLimit);
  textBox_ = textBox;
  textBox_->setObjectName(names::kTextBox);
  textBox_->setAccessibleName("Note text");
  textBox_->setGeometry(10, 54, 628, 70);
  textBox_->setAcceptRichText(false);
  textBox_->setAcceptDrops(false);
  // Tab moves the focus instead of inserting a tab; textBoxKey lets Tab and Backtab through
  // without asking the game.
  textBox_->setTabChangesFocus(true);
  textBox_->setContextMenuPolicy(Qt::NoContextMenu);
  wrapAnywhereAndScroll(*textBox_);
  centreLines(*textBox_);
  textBox_->installEventFilter(this);
  // Every text change, typed or pasted, goes to textBoxEdited, which ignores the changes
  // renderEditor makes.
  connect(textBox_, &QTextEdit::textChanged, this, &BirthyearWindow::textBoxEdited);

  seriousButton_ = makeButton(inputPanel_, "&Serious Side", names::kSeriousButton, {10, 130, 150, 28});
  lighterButton_ = makeButton(inputPanel_, "&Lighter Side", names::kLighterButton, {168, 130, 150, 28});
  saveButton_ = makeButton(inputPanel_, "Save", names::kSaveButton, {326, 130, 150, 28});
  closeButton_ = makeButton(inputPanel_, "&Close", names::kCloseButton, {484, 130, 154, 28});
  connect(seriousButton_, &QPushButton::clicked, this, [this] { run([this] { game_.chooseSeriousSide(); }); });
  connect(lighterButton_, &QPushButton::clicked, this, [this] { run([this] { game_.chooseLighterSide(); }); });
  connect(saveButton_, &QPushButton::clicked, this, [this] { run([this] { game_.save(); }); });
  connect(closeButton_, &QPushButton::clicked, this, [this] { run([this] { game_.closeEditing(); }); });
}

void BirthyearWindow::createChart() {
  chartPanel_ = new Panel3D(displayArea_, names::kChartPanel, {0, 0, kDisplayWidth, kDisplayHeight});
  chartPanel_->setCaption(std::string("Approximate Cost of Items for Years Shown!"));
  chartPanel_->setCaptionAlignment(Qt::AlignHCenter | Qt::AlignTop);
  chartPanel_->setForeColor(kTitleColor);
  shell::setBold(chartPanel_, 11);
  chartPanel_->hide();

  // Cells are made once here; renderChart later only sets their text, and it relies on every item
  // existing.
  chart_ = new QTableWidget(kChartRows, kChartColumns, chartPanel_);
  chart_->setObjectName(names::kChartGrid);
  chart_->setAccessibleName("Approximate Cost of Items for Years Shown");
  chart_->horizontalHeader()->hide();
  chart_->verticalHeader()->hide();
  chart_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  chart_->setContextMenuPolicy(Qt::NoContextMenu);
  chart_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QFont f = chart_->font();
  f.setPointSize(8);
  f.setBold(false);
  chart_->setFont(f);
  chart_->verticalHeader()->setMinimumSectionSize(12);
  chart_->verticalHeader()->setDefaultSectionSize(15);
  int width = 0;
  for (int c = 0; c < kChartColumns; ++c) {
    // Column 0 holds the years and uses the narrower width; every other column is a price column
    // of one width, which priceCellFits relies on.
    const int w = shell::px(c == 0 ? kYearColumnWidth : kPriceColumnWidth);
    chart_->setColumnWidth(c, w);
    width += w;
  }
  width += 2 * chart_->frameWidth();
  const int top = 28;
  // The grid starts 28 below the panel's top, under the caption, and leaves 8 at the bottom: 353 -
  // 28 - 8 = 317 high.
  chart_->setGeometry((kDisplayWidth - width) / 2, top, width, kDisplayHeight - top - 8);
  const QBrush fixed(shell::toQColor(buttonFace_));
  for (int r = 0; r < kChartRows; ++r) {
    for (int c = 0; c < kChartColumns; ++c) {
      auto* item = new QTableWidgetItem;
      // Row 0 and column 0 are heading cells: centred and in the button-face colour. Price cells
      // are right-aligned.
      if (r == 0 || c == 0) {
        item->setTextAlignment(Qt::AlignCenter);
        item->setBackground(fixed);
      } else {
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      }
      // Only enabled: cells can be neither selected nor edited.
      item->setFlags(Qt::ItemIsEnabled);
      chart_->setItem(r, c, item);
    }
  }
}

void BirthyearWindow::createButtons() {
  inputEditButton_ = makeButton(mainPanel_, "&Input/Edit Information", names::kInputEditButton, {16, 140, 176, 44});
  chartButton_ = makeButton(mainPanel_, "&Five Year Cost Chart", names::kChartButton, {16, 192, 176, 44});
  // Exit sits 52 above the main panel's bottom: 417 - 52 = 365.
  exitButton_ = makeButton(mainPanel_, "E&xit", names::kExitButton, {16, mainPanel_->height() - 52, 176, 44});
  connect(inputEditButton_, &QPushButton::clicked, this, [this] { run([this] { game_.startEditing(); }); });
  connect(chartButton_, &QPushButton::clicked, this, [this] { run([this] { game_.toggleChart(); }); });
  // Exit goes to exit(), which checks the view rather than calling the game through run.
  connect(exitButton_, &QPushButton::clicked, this, &BirthyearWindow::exit);
}

void BirthyearWindow::createMenus() {
  optionsMenu_ = menuBar_->addMenu("&Options");
  // The colour choices go through runDialog, unlike the other items, because they open a dialogue.
  optionsMenu_->addAction("Panel C&olor", this, [this] { runDialog([this] { game_.choosePanelColor(); }); });
  optionsMenu_->addAction("&Text Color", this, [this] { runDialog([this] { game_.chooseTextColor(); }); });
  optionsMenu_->addSeparator();
  inputEditItem_ = optionsMenu_->addAction("&Input/Edit Information", this,
                                           [this] { run([this] { game_.startEditing(); }); });
  seriousItem_ = optionsMenu_->addAction("&Serious Side", this, [this] { run([this] { game_.chooseSeriousSide(); }); });
  lighterItem_ = optionsMenu_->addAction("&Ligher Side", this, [this] { run([this] { game_.chooseLighterSide(); }); });
  saveItem_ = optionsMenu_->addAction("&Save", this, [this] { run([this] { game_.save(); }); });
  closeItem_ = optionsMenu_->addAction("&Close", this, [this] { run([this] { game_.closeEditing(); }); });
  // Both chart items toggle the chart; render shows only the one that matches whether the chart is
  // shown.
  chartItem_ = optionsMenu_->addAction("&Five Year Cost Chart", this, [this] { run([this] { game_.toggleChart(); }); });
  closeChartItem_ = optionsMenu_->addAction("&Close Cost Chart", this,
                                            [this] { run([this] { game_.toggleChart(); }); });
  optionsMenu_->addSeparator();
  exitItem_ = optionsMenu_->addAction("E&xit", this, &BirthyearWindow::exit);

  menuBar_->addAction("&Help", this, [this] { openHelpText(content::kBirthyearHelp); });
}

// ---- showing the game ----

void BirthyearWindow::renderView() { render(game_.view()); }

// The whole view is applied on every publish. Cheap or idempotent writes are made each time; the
// note texts, the editor, the chart and the focus are only touched when they differ from what was
// last shown.
void BirthyearWindow::render(const BirthyearView& view) {
  // The title panel is not in this list, so it keeps the button-face colour whatever panel colour
  // is chosen.
  for (Panel3D* panel : {mainPanel_, seriousPanel_, lighterPanel_, inputPanel_, chartPanel_}) {
    panel->setBackColor(view.panelColor);
  }
  renderYearBox(view);

  seriousPanel_->setCaption(view.seriousTitle);
  lighterPanel_->setCaption(view.lighterTitle);
  showNote(*seriousText_, view.seriousText);
  showNote(*lighterText_, view.lighterText);
  setTextColor(seriousText_, view.textColor);
  setTextColor(lighterText_, view.textColor);

  // The input panel's top follows the view: the middle until a side is chosen, then over the side
  // not being edited.
  inputPanel_->move(kNotePanelLeft, shell::px(view.inputPanelTop));
  inputPanel_->setVisible(view.editing);
  inputYear_->setText(QString::fromStdString(view.inputYear));
  inputSide_->setText(QString::fromStdString(view.inputSide));
  length_->setText(QString::fromStdString(view.lengthText));
  setTextColor(length_, view.lengthColor);
  renderEditor(view);
  seriousButton_->setEnabled(view.seriousSideEnabled);
  lighterButton_->setEnabled(view.lighterSideEnabled);
  saveButton_->setEnabled(view.saveEnabled);

  inputEditButton_->setEnabled(view.inputEditEnabled());
  exitButton_->setEnabled(view.exitEnabled());
  chartButton_->setText(view.chartCaption());
  chartButton_->setAccessibleName(QString(view.chartCaption()).remove(QLatin1Char('&')));
  // While editing, the year box and the chart button can still be clicked but drop out of the Tab
  // order.
  const Qt::FocusPolicy tabbing = view.inTabOrder() ? Qt::StrongFocus : Qt::ClickFocus;
  yearBox_->setFocusPolicy(tabbing);
  chartButton_->setFocusPolicy(tabbing);

  // Input/Edit is offered in the menu only while not editing; the side, Save and Close items only
  // while editing.
  inputEditItem_->setVisible(!view.editing);
  inputEditItem_->setEnabled(view.inputEditEnabled());
  for (QAction* item : {seriousItem_, lighterItem_, saveItem_, closeItem_}) item->setVisible(view.editing);
  seriousItem_->setEnabled(view.seriousSideEnabled);
  lighterItem_->setEnabled(view.lighterSideEnabled);
  saveItem_->setEnabled(view.saveEnabled);
  chartItem_->setVisible(!view.chartShown);
  closeChartItem_->setVisible(view.chartShown);
  exitItem_->setEnabled(view.exitEnabled());

  // The chart is raised over the note and input panels that share the display area, and the focus
  // is applied last, after every widget's visibility and enabled state is settled.
  renderChart(view);
  chartPanel_->setVisible(view.chartShown);
  chartPanel_->raise();
  renderFocus(view);
}

// Replacing the text only when it differs avoids resetting a note's scroll position on each
// publish.
void BirthyearWindow::showNote(QTextEdit& box, const std::string& text) {
  const QString shown = shell::displayText(text);
  if (box.toPlainText() == shown) return;
  box.setPlainText(shown);
  centreLines(box);
}

void BirthyearWindow::renderYearBox(const BirthyearView& view) {
  // The list's current entry always matches a year typed in full, so the
  // box never takes a typed year as chosen when it loses the focus.
  const QString text = QString::fromStdString(view.yearBoxText);
  const int index = yearBox_->findText(text);
  // Nothing is written when the text already matches and either it is not a listed year or that
  // year's entry is already current.
  if (yearBox_->currentText() == text && (index < 0 || yearBox_->currentIndex() == index)) return;
  // Blocking signals keeps these writes from firing editTextChanged back into the game.
  const QSignalBlocker blocker(yearBox_);
  // Text "1950" selects that entry; text "19" matches no entry, so only the edit text is set.
  if (index >= 0) yearBox_->setCurrentIndex(index);
  if (yearBox_->currentText() != text) yearBox_->setEditText(text);
}

void BirthyearWindow::renderEditor(const BirthyearView& view) {
  // The comparison is made in the game's line-break form, so an identical note is never rewritten
  // and the user's cursor is kept.
  if (gameText(*textBox_) == view.editorText) return;
  // renderingEditor_ makes textBoxEdited ignore the textChanged that setPlainText raises.
  renderingEditor_ = true;
  textBox_->setPlainText(shell::displayText(view.editorText));
  QTextCursor cursor = textBox_->textCursor();
  // editorCursor counts characters of the game's text. The part before it is converted to display
  // form and measured, because line breaks differ in length between the two forms.
  cursor.setPosition(static_cast<int>(shell::displayText(leadingCharacters(view.editorText, view.editorCursor)).size()));
  textBox_->setTextCursor(cursor);
  renderingEditor_ = false;
}

// The cell's text width plus both margins must fit within column 1's width; all price columns
// share that width. With a focus-frame margin of 1, the margins add 2 × (1 + 1) = 4 pixels.
bool BirthyearWindow::priceCellFits(const std::string& cellText) const {
  // The text between the cell's margins; every price column has one width.
  const int cellMargins = 2 * (chart_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, chart_) + 1);
  return QFontMetrics(chart_->font()).horizontalAdvance(QString::fromStdString(cellText)) + cellMargins <=
         chart_->columnWidth(1);
}

void BirthyearWindow::renderChart(const BirthyearView& view) {
  // Cells are rewritten only when the chart's revision differs from the one last shown.
  if (view.chartRevision == chartRevisionShown_) return;
  chartRevisionShown_ = view.chartRevision;
  for (int r = 0; r < kChartRows; ++r) {
    for (int c = 0; c < kChartColumns; ++c) chart_->item(r, c)->setText(QString::fromStdString(view.chart.cell(r, c)));
  }
}

void BirthyearWindow::renderFocus(const BirthyearView& view) {
  // Each focus request carries a serial and is applied once, so later renders do not pull the
  // focus back.
  if (view.focus.serial == focusSeen_) return;
  focusSeen_ = view.focus.serial;
  switch (view.focus.target) {
    case FocusTarget::YearBox: yearBox_->setFocus(); break;
    case FocusTarget::CloseButton: closeButton_->setFocus(); break;
    case FocusTarget::TextBox: textBox_->setFocus(); break;
    case FocusTarget::SeriousSideButton: seriousButton_->setFocus(); break;
  }
}

// ---- typing, keys and leaving ----

void BirthyearWindow::textBoxEdited() {
  // Text written by renderEditor is not an edit and must not reach the game.
  if (renderingEditor_) return;
  const std::string text = gameText(*textBox_);
  // The game may refuse characters or shorten the text to the 500-character limit; the call below
  // then puts the game's version back into the box.
  run([this, &text] { game_.editText(text); });
  // A change made while an operation ran is put back as well.
  renderEditor(game_.view());
}

bool BirthyearWindow::textBoxKey(QEvent* event) {
  auto* key = static_cast<QKeyEvent*>(event);
  // Esc, Tab, Backtab and lone modifiers pass without asking the game, so Esc still reaches reject
  // and Tab still moves the focus when no side is chosen.
  if (key->key() == Qt::Key_Escape || key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab ||
      isModifierKey(key->key())) {
    return false;
  }
  bool goesOn = false;
  const bool changesText = !onlyMoves(*key);
  // If run does not execute the lambda, goesOn stays false and the key is swallowed.
  run([this, changesText, &goesOn] { goesOn = game_.keyInTextBox(changesText); });
  // Returning true from the filter stops the key, as Qt event filters do.
  return !goesOn;  // a refused key never reaches the box
}

bool BirthyearWindow::yearBoxEvent(QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    // Focus coming back from a message box or the list is not the user entering the box.
    if (reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
        reason == Qt::ShortcutFocusReason) {
      run([this] { game_.yearBoxFocused(); });
    }
    // Focus-in is only observed here, never swallowed.
    return false;
  }
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // Enter is consumed, so the combo box never acts on it itself; the game decides whether the
      // typed year is chosen.
      run([this] { game_.enterInYearBox(); });
      return true;
    }
  }
  return false;
}

bool BirthyearWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == textBox_ && event->type() == QEvent::KeyPress) return textBoxKey(event);
  // Focus-in is watched on the combo box, key presses on both the combo box and its line edit.
  if (watched == yearBox_ && event->type() == QEvent::FocusIn) return yearBoxEvent(event);
  if ((watched == yearBox_ || watched == yearBox_->lineEdit()) && event->type() == QEvent::KeyPress) {
    return yearBoxEvent(event);
  }
  return ActivityWindow::eventFilter(watched, event);
}

// Esc arrives here. If the game closed the chart or the input panel, the window stays open; if the
// game had nothing to close, the window leaves as Exit does. If run did not execute, Esc does
// nothing.
void BirthyearWindow::reject() {
  bool ran = false;
  bool handled = false;
  run([this, &ran, &handled] {
    ran = true;
    handled = game_.escape();
  });
  if (ran && !handled) ActivityWindow::reject();
}

void BirthyearWindow::closeEvent(QCloseEvent* event) {
  bool leave = true;
  // If run does not execute the lambda, leave stays true and the window closes.
  run([this, &leave] { leave = game_.confirmCloseBox(); });
  if (!leave) {
    // Ignoring the event keeps the window open when the user cancelled the game's question.
    event->ignore();
    return;
  }
  ActivityWindow::closeEvent(event);
}

void BirthyearWindow::exit() {
  // Exit leaves only while the view offers it, and it bypasses the game's escape handling.
  if (game_.view().exitEnabled()) ActivityWindow::reject();
}

void openBirthyearWindow(shell::WindowContext& context) { shell::openActivityWindow<BirthyearWindow>(context); }

}  // namespace birthyear
