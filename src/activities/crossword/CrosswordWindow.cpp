/*
 * Builds the crossword activity window and keeps it in step with the game object `game_`. The
 * `create*` methods build every widget once: the cell grid, the clue lists, the information
 * gauges, the subject and level frames, the buttons, the choice and option panels and the menus.
 * Almost every click, menu item and filtered key is passed to a `game_` method inside `run`.
 * `game_` publishes a `CrosswordView` to `render`, which copies it into the widgets. The
 * `rendering_` flag and the focus serial keep focus changes made by rendering or by window
 * activation from being reported back to the game as the user's own moves.
 */
#include "activities/crossword/CrosswordWindow.h"

#include <algorithm>

#include <QAction>
#include <QSignalBlocker>
#include <QApplication>
#include <QButtonGroup>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include "activities/crossword/CrosswordControlNames.h"
#include "activities/crossword/FamilyPuzzleStore.h"
#include "activities/crossword/MakerWindow.h"
#include "activities/crossword/PuzzleFileWriter.h"
#include "activities/crossword/CrosswordInstructions.h"
#include "core/ColorContrast.h"
#include "core/StandardMessages.h"
#include "shell/QtBridge.h"
#include "shell/widgets/ChoiceGroup.h"
#include "shell/widgets/ControlName.h"
#include "shell/widgets/Controls3D.h"
#include "shell/widgets/Panel3D.h"
#include "shell/widgets/WidgetLooks.h"

namespace crossword {

// The smiley face over the grid when a puzzle is solved: a yellow circle, two
// black oval eyes and a black crescent smile.
class SmileyFace : public QWidget {
 public:
  explicit SmileyFace(QWidget* parent) : QWidget(parent) {
    setObjectName(names::kSmiley);
    setAccessibleName("Smiley face");
  }

 protected:
  // The face is a square of side min(width, height) less 8, centred in the widget. For a 200x150
  // widget, side is 142 and the face's top-left is (29, 4). The eyes are 0.11 by 0.2 of the side,
  // set 0.3 of the side in from the left and right and 0.25 down.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int side = std::min(width(), height()) - 8;
    const QRectF face((width() - side) / 2.0, (height() - side) / 2.0, side, side);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(255, 255, 0));
    p.drawEllipse(face);
    p.setBrush(Qt::black);
    p.setPen(Qt::NoPen);
    const double eyeW = side * 0.11;
    const double eyeH = side * 0.2;
    p.drawEllipse(QRectF(face.left() + side * 0.3, face.top() + side * 0.25, eyeW, eyeH));
    p.drawEllipse(QRectF(face.right() - side * 0.3 - eyeW, face.top() + side * 0.25, eyeW, eyeH));
    // The crescent: a wide black half-disc with a yellow one cut out above it.
    const QRectF smile(face.left() + side * 0.22, face.top() + side * 0.38, side * 0.56, side * 0.4);
    // Qt gives chord angles in sixteenths of a degree, so this starts at 9 o'clock and runs 180
    // degrees counter-clockwise through 6 o'clock: the lower half of the ellipse.
    p.drawChord(smile, 180 * 16, 180 * 16);
    p.setBrush(QColor(255, 255, 0));
    // The pen is still NoPen, so no outline is drawn. The inner box is 4% of the side narrower on
    // each side, its top 8% higher and its bottom 10% higher. Its lower half therefore covers the
    // upper part of the black half-disc and leaves a crescent along the bottom.
    p.drawChord(smile.adjusted(side * 0.04, -side * 0.08, -side * 0.04, -side * 0.1), 180 * 16, 180 * 16);
  }
};

namespace {

using shell::Panel3D;
using shell::px;

// Where the main panel places itself over the main window (twips).
constexpr int kPlacementUp = 330;
// These two are handed to fitAroundAndPlace in the constructor along with the main panel and the
// menu bar.
constexpr int kPlacementLeftShift = 45;

// The window's own measures (twips).
constexpr int kMainWidth = 10800;
constexpr int kMainHeight = 7120;
constexpr int kGridTop = 600;
constexpr int kClueLineLeft = 100;
// The clue line's type: 10-point bold, made smaller in half-point steps (to
// no less than 8 points) when a long clue would push the entry box past the
// puzzle panel's right edge, whose bevel keeps this margin.
constexpr double kClueLinePoints = 10;
constexpr double kSmallestClueLinePoints = 8;
constexpr int kClueLineRightMargin = 60;

// Measures in twips for one level's grid. perRow is the number of cells on each grid row.
// horizontalStep and rowStep are the distances between neighbouring cells' origins, and width and
// height are each cell's size. letterLeft and letterWidth place the letter label inside a cell,
// and gridLeft is the grid's left edge inside the puzzle panel.
struct CellLayout {
  int perRow;
  int horizontalStep;
  int rowStep;
  int width;
  int height;
  int letterLeft;
  int letterWidth;
  int gridLeft;
};
// In both layouts a cell is 10 twips wider than the horizontal step and 10 taller than the row
// step, so neighbouring cells overlap by 10 twips. Level 1's grid is 12*450+460 = 5860 twips wide;
// with gridLeft 250 it ends at 6110, inside the 6400-twip puzzle panel. Level 2's grid is
// 17*330+340 = 5950 wide and ends at 6160.
constexpr CellLayout kLevel1Layout{13, 450, 450, 460, 460, 100, 275, 250};
constexpr CellLayout kLevel2Layout{18, 330, 450, 340, 460, 50, 260, 210};
// Letters start 130 twips below a cell's top, below the clue number, which the cell draws top-left
// in 6-point type.
constexpr int kLetterTop = 130;
constexpr core::Color kClueBoxFrame = core::rgb(128, 128, 128);

// Caption of the choice panel; setCaption receives it exactly as written, carriage returns
// included.
constexpr const char* kChoiceCaption =
    "\rThere are several\rdiferent puzzles available\rfor the Subject and\rLevel currently selected.\r"
    "Please select the\rAppropriate Command\rButton Below\rto Continue.";
constexpr const char* kHelpOptionText1 =
    "This Option gives you the ability to view the correct word, if you give up and want to see the answer for "
    "the currently selected clue.";
constexpr const char* kHelpOptionText2 =
    "To provide some challenge to this activity, there is a limit on the number of times the Word Help can be "
    "used within a puzzle.  The default is set at 3 times when you enter this activity, but you can select from 0 "
    "to 6 times:";

// Builds a QRect from four twip measures, each passed through px separately.
QRect twipRect(int left, int top, int width, int height) { return {px(left), px(top), px(width), px(height)}; }

// The button's accessible name is its caption passed through withoutAccessKeys, so the & markers
// in captions such as "&Check" are handled there rather than read out as written.
QPushButton* makeButton(QWidget* parent, const char* caption, const char* name, const QRect& geometry) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setAccessibleName(shell::withoutAccessKeys(caption));
  button->setGeometry(geometry);
  return button;
}

// Labels and option captions alike, locked or not.
void setTextColor(QWidget* w, core::Color color) {
  // Both colour roles are set so the one helper serves QLabel text (WindowText) and radio-button
  // captions (ButtonText).
  shell::setTextColor(w, color, {QPalette::WindowText, QPalette::ButtonText});
}

// Rebuilds the list only when the texts differ in count or in any row. Clearing a QListWidget
// drops its current row and scroll position, so an unchanged list is left alone on every
// re-render.
void setListItems(QListWidget* list, const std::vector<std::string>& items) {
  bool same = list->count() == static_cast<int>(items.size());
  for (int i = 0; same && i < list->count(); ++i) same = list->item(i)->text().toStdString() == items[static_cast<std::size_t>(i)];
  if (same) return;
  list->clear();
  for (const auto& item : items) list->addItem(QString::fromStdString(item));
}

// Signals are blocked so a selection set from the view does not come back as a selection change. A
// row outside 0..count-1, such as -1, clears the selection. A row that is already current and
// selected is not set again.
void setListSelection(QListWidget* list, int row) {
  QSignalBlocker block(list);
  if (row >= 0 && row < list->count()) {
    if (list->currentRow() != row || !list->item(row)->isSelected()) {
      list->setCurrentRow(row);
      list->item(row)->setSelected(true);
    }
    // The list scrolls to the row on every render, even when the selection did not change.
    list->scrollToItem(list->item(row));
  } else if (list->currentRow() != -1 || !list->selectedItems().isEmpty()) {
    list->clearSelection();
    list->setCurrentRow(-1);
  }
}

// Maps the level to the 0/1 index used by the level choice group and the level option captions.
int levelIndex(Level level) { return level == Level::One ? 0 : 1; }

}  // namespace

// The create calls depend on their order. createLists and the later builders hang their widgets on
// mainPanel_ from createPuzzleArea. createMenus adds menu actions to levelChoices_, which
// createFramesAndButtons makes, and uses menuBar_. watchControls needs every widget.
CrosswordWindow::CrosswordWindow(shell::WindowContext& context)
    : ActivityWindow(context, CloseBox::Asks),
      game_(context.services, context.state),
      printFlow_(context),
      buttonFace_(context.services.buttonFaceColor()) {
  setObjectName(names::kWindow);
  setWindowTitle("Crossword Activity");

  createPuzzleArea();
  createLists();
  createInformation();
  createFramesAndButtons();
  createChoicePanel();
  createOptionPanel();
  createMenus();
  watchControls();
  useOptionsMenu(*optionsMenu_);

  // Placement runs only after mainPanel_ and menuBar_ exist, since both are measured to size and
  // place the window.
  fitAroundAndPlace(*mainPanel_, *menuBar_, kPlacementUp, kPlacementLeftShift);

  // The saved subject is given to the game before subscribing and starting, so the first published
  // view already reflects it.
  game_.setFamilySubject(readFamilySubjectChosen());
  game_.subscribe([this](const CrosswordView& view) { render(view); });
  start(game_);
}

// Clears the subscription so a view published while the window's members are torn down does not
// reach render through the captured this.
CrosswordWindow::~CrosswordWindow() { game_.subscribe(nullptr); }

// ---- building the window ----

void CrosswordWindow::createPuzzleArea() {
  // menuBar_ and client_ must be set first: every other widget hangs under client_, and
  // createMenus fills menuBar_.
  const MenuBarAndClient bars = addMenuBarAndClient();
  menuBar_ = bars.menuBar;
  client_ = bars.client;

  mainPanel_ = new Panel3D(client_, names::kMainPanel, twipRect(0, 0, kMainWidth, kMainHeight));
  puzzlePanel_ = new Panel3D(mainPanel_, names::kPuzzlePanel, twipRect(120, 120, 6400, 4420));

  clueLine_ = new QLabel(puzzlePanel_);
  clueLine_->setObjectName(names::kClueLine);
  clueLine_->setGeometry(twipRect(kClueLineLeft, 120, 6200, 330));
  shell::setPointsAndBold(clueLine_, kClueLinePoints, true);
  setTextColor(clueLine_, kLetterBlue);
  clueLine_->hide();
  // The entry box is a push button that shows the typed word. Its keys reach the game through
  // eventFilter. autoDefault is off so, when it takes focus, it does not become the default button
  // in place of Start.
  entryBox_ = new QPushButton(puzzlePanel_);
  entryBox_->setObjectName(names::kEntryBox);
  entryBox_->setAccessibleName("Entry box");
  entryBox_->setAutoDefault(false);
  entryBox_->setGeometry(twipRect(2000, 60, 700, 420));
  shell::setPointsAndBold(entryBox_, 10, true);
  entryBox_->hide();
  // A click on the box writes the word, as Enter does.
  connect(entryBox_, &QPushButton::clicked, this, [this] { run([this] { game_.enterWord(); }); });

  // The dark grey background shows through wherever no cell panel covers the grid.
  grid_ = new QWidget(puzzlePanel_);
  grid_->setObjectName(names::kGrid);
  grid_->setAutoFillBackground(true);
  QPalette gridPalette = grid_->palette();
  gridPalette.setColor(QPalette::Window, QColor(64, 64, 64));
  grid_->setPalette(gridPalette);
  // All kMaxCells cells are built once. placeCells positions them for the current level, and
  // renderGrid fills, shows and hides them.
  for (int i = 0; i < kMaxCells; ++i) {
    auto* cell = new Panel3D(grid_, shell::arrayName(names::kCell, i));
    cell->setBevel(Panel3D::Bevel::Inset, 1);
    cell->setBackColor(kWhite);
    cell->setCaptionAlignment(Qt::AlignTop | Qt::AlignLeft);
    shell::setPointsAndBold(cell, 6, false);
    connect(cell, &Panel3D::clicked, this, [this, i] { run([this, i] { game_.clickCell(i); }); });
    auto* letter = new QLabel(cell);
    letter->setObjectName(shell::arrayName(names::kLetter, i));
    letter->setAlignment(Qt::AlignCenter);
    // The letter label ignores the mouse so a click on the letter reaches the cell panel and fires
    // its clicked signal with index i.
    letter->setAttribute(Qt::WA_TransparentForMouseEvents);
    shell::setPointsAndBold(letter, 12, true);
    setTextColor(letter, kLetterBlue);
    cells_[static_cast<std::size_t>(i)] = cell;
    letters_[static_cast<std::size_t>(i)] = letter;
  }
  smiley_ = new SmileyFace(puzzlePanel_);
  smiley_->hide();
}

void CrosswordWindow::createLists() {
  // Each list gets a caption at x 6640, then a frame panel 280 twips below the caption's top, then
  // the list inset one pixel inside the frame.
  auto makeList = [this](const char* caption, const char* captionName, const char* name, int top, int height) {
    auto* label = new QLabel(caption, mainPanel_);
    label->setObjectName(captionName);
    label->setGeometry(twipRect(6640, top, 4040, 260));
    shell::setPointsAndBold(label, 9, true);
    // The box's frame is a panel of the frame colour one pixel larger all
    // round, behind the box, not the style's frame: that one is drawn with a
    // pen and loses its top or sides at display sizes with a fractional pixel
    // ratio. A sibling, not the box's parent, so a screen reader moving into
    // the box meets no container on the way.
    auto* frame = new Panel3D(mainPanel_, QString(name) + "Frame", twipRect(6640, top + 280, 4040, height));
    frame->setBevel(Panel3D::Bevel::None);
    frame->setBackColor(kClueBoxFrame);
    auto* list = new QListWidget(mainPanel_);
    list->setObjectName(name);
    list->setAccessibleName(caption);
    list->setFrameShape(QFrame::NoFrame);
    list->setGeometry(frame->geometry().adjusted(1, 1, -1, -1));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    shell::setPointsAndBold(list, 8, false);
    // The buddy ties the caption label to its list.
    label->setBuddy(list);
    return list;
  };
  // The Across frame runs from 400 to 2360 twips and the Down caption starts at 2440. The Down
  // frame runs from 2720 to 4540, which is also the bottom edge of the puzzle panel (120 + 4420).
  acrossList_ = makeList("Across", names::kAcrossCaption, names::kAcrossList, 120, 1960);
  downList_ = makeList("Down", names::kDownCaption, names::kDownList, 2440, 1820);
}

void CrosswordWindow::createInformation() {
  // The information panel shares its top-left corner and height with the choice and option panels,
  // which cover it and the frames to its right when shown.
  information_ = new Panel3D(mainPanel_, names::kInformation, twipRect(120, 4660, 3600, 2340));
  information_->setBevel(Panel3D::Bevel::Inset, 2);
  information_->setCaptionAlignment(Qt::AlignTop | Qt::AlignHCenter);
  // The three gauges sit side by side at x = 150, 1270 and 2390 twips, each 1040 wide, and start
  // hidden at 0%.
  const char* gaugeNames[3] = {"Correct", "Wrong", "Blank"};
  for (int k = 0; k < 3; ++k) {
    auto* gauge = new Panel3D(information_, shell::arrayName(names::kGauge, k), twipRect(150 + k * 1120, 700, 1040, 460));
    gauge->setAccessibleName(QString(gaugeNames[k]) + " gauge");
    gauge->setBevel(Panel3D::Bevel::Inset, 1);
    gauge->setBackColor(kWhite);
    gauge->setFillColor(kLetterBlue);
    gauge->setFillPercent(0);
    shell::setPointsAndBold(gauge, 8, true);
    gauge->hide();
    gauges_[static_cast<std::size_t>(k)] = gauge;
  }
  // The three result lines are stacked at y = 760, 1260 and 1760 twips. Depending on the view,
  // they take the same area the gauges use.
  const char* lineNames[3] = {names::kCorrectLine, names::kWrongLine, names::kBlankLine};
  for (int k = 0; k < 3; ++k) {
    auto* line = new Panel3D(information_, lineNames[k], twipRect(150, 760 + k * 500, 3300, 440));
    line->setBevel(Panel3D::Bevel::None);
    shell::setPointsAndBold(line, 11, true);
    line->hide();
    resultLines_[static_cast<std::size_t>(k)] = line;
  }
}

void CrosswordWindow::createFramesAndButtons() {
  // Each frame is made on the button-face colour read in the constructor.
  auto framed = [this](const QString& title, const char* name, const QRect& geometry) {
    return shell::frameOnFace(title, mainPanel_, name, geometry, buttonFace_);
  };
  subjectFrame_ = framed("&Puzzle Subjects", names::kSubjectFrame, twipRect(3840, 4660, 2680, 760));
  subjectOption_ = new shell::Option3D("Puzzles on Any Subject", subjectFrame_, names::kSubjectOption);
  subjectOption_->setGeometry(twipRect(150, 230, 2450, 250));
  // The subjects are one exclusive choice: a click on the chosen option
  // leaves it chosen.
  subjectChoices_ = new QButtonGroup(subjectFrame_);
  subjectChoices_->setExclusive(true);
  subjectChoices_->addButton(subjectOption_, 0);
  subjectOption_->setChecked(true);
  // The family's own puzzles: the choice is kept in a file of its own.
  familyOption_ = new shell::Option3D("Our &Family's Puzzles", subjectFrame_, names::kFamilyOption);
  familyOption_->setGeometry(twipRect(150, 480, 2450, 250));
  subjectChoices_->addButton(familyOption_, 1);
  // Each option's click sets the game's subject directly and then tries to save the choice. A
  // failed save only shows a notice; the game keeps the new subject.
  for (auto [option, family] : {std::pair{subjectOption_, false}, std::pair{familyOption_, true}}) {
    connect(option, &QRadioButton::clicked, this, [this, family = family] {
      game_.setFamilySubject(family);
      // The choice holds while the window is open even when it cannot be kept.
      if (!writeFamilySubjectChosen(family))
        core::showSettingsNotSaved(context().services, "Crossword Activity", "The puzzle subject");
    });
  }

  levelFrame_ = framed("Puzzle &Level", names::kLevelFrame, twipRect(3840, 5520, 2680, 760));
  // Options and menu actions added under the same index share this callback: index 0 picks Level
  // One and any other index picks Level Two.
  levelChoices_ = new shell::ChoiceGroup(this, [this](int i) {
    run([this, i] { game_.setLevel(i == 0 ? Level::One : Level::Two); });
  });
  const char* levelCaptions[2] = {"Level 1", "Level 2"};
  for (int i = 0; i < 2; ++i) {
    auto* option = new shell::Option3D(levelCaptions[i], levelFrame_, shell::arrayName(names::kLevelOption, i));
    option->setGeometry(twipRect(150 + i * 1250, 330, 1150, 330));
    levelOptions_[static_cast<std::size_t>(i)] = option;
    // Only the option is added here. The matching menu actions are added under the same indices in
    // createMenus.
    levelChoices_->add(i, option, nullptr);
  }

  checkButton_ = makeButton(mainPanel_, "&Check", names::kCheckButton, twipRect(6640, 4660, 1960, 560));
  wordHelpButton_ = makeButton(mainPanel_, kWordHelpOptionCaption, names::kWordHelpButton, twipRect(8720, 4660, 1960, 560));
  startButton_ = makeButton(mainPanel_, kStartCaption, names::kStartButton, twipRect(6640, 5360, 1960, 560));
  exitButton_ = makeButton(mainPanel_, "E&xit", names::kExitButton, twipRect(8720, 5360, 1960, 560));
  for (auto* button : {checkButton_, wordHelpButton_, startButton_, exitButton_}) shell::setPointsAndBold(button, 10, true);
  // Start is the default button, so Enter outside the filtered widgets presses Start.
  startButton_->setDefault(true);
  connect(checkButton_, &QPushButton::clicked, this, [this] { run([this] { game_.check(); }); });
  connect(wordHelpButton_, &QPushButton::clicked, this, [this] { run([this] { game_.pressWordHelpButton(); }); });
  connect(startButton_, &QPushButton::clicked, this, [this] { run([this] { game_.startGame(); }); });
  connect(exitButton_, &QPushButton::clicked, this, &CrosswordWindow::reject);
}

void CrosswordWindow::createChoicePanel() {
  // The choice panel has the same rectangle as the option panel. It starts hidden and is shown
  // only by view.choicePanelVisible.
  choicePanel_ = new Panel3D(mainPanel_, names::kChoicePanel, twipRect(120, 4660, 6400, 2340));
  auto* caption = new Panel3D(choicePanel_, "choiceCaption", twipRect(60, 60, 3400, 2220));
  caption->setBevel(Panel3D::Bevel::None);
  caption->setCaption(std::string(kChoiceCaption));
  shell::setPointsAndBold(caption, 8, true);
  usePuzzleButton_ = makeButton(choicePanel_, "&Use Puzzle", names::kUsePuzzleButton, twipRect(3700, 200, 2500, 480));
  nextPuzzleButton_ = makeButton(choicePanel_, "&Next Puzzle", names::kNextPuzzleButton, twipRect(3700, 740, 2500, 480));
  wordHelpOptButton_ =
      makeButton(choicePanel_, "&Word Help Opt", names::kWordHelpOptButton, twipRect(3700, 1280, 2500, 480));
  exitActivityButton_ =
      makeButton(choicePanel_, "Exit &Activity", names::kExitActivityButton, twipRect(3700, 1820, 2500, 480));
  connect(usePuzzleButton_, &QPushButton::clicked, this, [this] { run([this] { game_.usePuzzle(); }); });
  connect(nextPuzzleButton_, &QPushButton::clicked, this, [this] { run([this] { game_.nextPuzzle(); }); });
  connect(wordHelpOptButton_, &QPushButton::clicked, this,
          [this] { run([this] { game_.openOptionPanel(OptionPanelSource::ChoicePanel); }); });
  // The game is reset inside run first, and only then is the window rejected.
  connect(exitActivityButton_, &QPushButton::clicked, this, [this] {
    run([this] { game_.resetGame(); });
    reject();
  });
  choicePanel_->hide();
}

void CrosswordWindow::createOptionPanel() {
  optionPanel_ = new Panel3D(mainPanel_, names::kOptionPanel, twipRect(120, 4660, 6400, 2340));
  optionPanel_->setAccessibleName("Word Help Option");
  auto addText = [this](const char* text, const QRect& geometry, double points, bool bold) {
    auto* label = new QLabel(text, optionPanel_);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(geometry);
    shell::setPointsAndBold(label, points, bold);
    return label;
  };
  addText("Word Help Option", twipRect(150, 60, 4300, 300), 9, true)->setObjectName("optionPanelTitle");
  addText(kHelpOptionText1, twipRect(150, 380, 4300, 760), 8, false);
  addText(kHelpOptionText2, twipRect(150, 1160, 4300, 1140), 8, false);
  helpsNumber_ = new Panel3D(optionPanel_, names::kHelpsNumber, twipRect(4600, 150, 1650, 560));
  helpsNumber_->setBevel(Panel3D::Bevel::Inset, 2);
  helpsNumber_->setBackColor(kWhite);
  helpsNumber_->setForeColor(kLetterBlue);
  // Placeholder shown before the first render, which overwrites it with view.helpsSetting.
  helpsNumber_->setCaption(std::string("3"));
  shell::setPointsAndBold(helpsNumber_, 14, true);
  increaseButton_ = makeButton(optionPanel_, "&Increase", names::kIncreaseButton, twipRect(4600, 780, 1650, 440));
  decreaseButton_ = makeButton(optionPanel_, "&Decrease", names::kDecreaseButton, twipRect(4600, 1280, 1650, 440));
  optionOkButton_ = makeButton(optionPanel_, "&OK", names::kOptionOkButton, twipRect(4600, 1780, 1650, 440));
  // true asks for one more help and false for one fewer. The 0 to 6 range in the panel's text is
  // kept by the game, not by these buttons.
  connect(increaseButton_, &QPushButton::clicked, this, [this] { run([this] { game_.setHelps(true); }); });
  connect(decreaseButton_, &QPushButton::clicked, this, [this] { run([this] { game_.setHelps(false); }); });
  connect(optionOkButton_, &QPushButton::clicked, this, [this] { run([this] { game_.closeOptionPanel(); }); });
  optionPanel_->hide();
}

void CrosswordWindow::createMenus() {
  optionsMenu_ = menuBar_->addMenu("&Options");
  levelMenu_ = optionsMenu_->addMenu("Puzzle &Level");
  // These actions join the level choice group under the same indices as the two level options, so
  // a menu pick and an option click run the same callback.
  levelChoices_->add(0, nullptr, levelMenu_->addAction("Level &1"));
  levelChoices_->add(1, nullptr, levelMenu_->addAction("Level &2"));
  optionsMenu_->addSeparator();
  checkItem_ = optionsMenu_->addAction("&Check", this, [this] { run([this] { game_.check(); }); });
  optionsMenu_->addSeparator();
  wordHelpOptionItem_ = optionsMenu_->addAction(
      "&Word Help Option", this, [this] { run([this] { game_.openOptionPanel(OptionPanelSource::Menu); }); });
  wordHelpOptionItem_->setCheckable(true);
  wordHelpItem_ = optionsMenu_->addAction("&Word Help", this, [this] { run([this] { game_.wordHelp(); }); });
  optionsMenu_->addSeparator();
  usePuzzleItem_ = optionsMenu_->addAction("&Use Puzzle", this, [this] { run([this] { game_.usePuzzle(); }); });
  nextPuzzleItem_ = optionsMenu_->addAction("&Next Puzzle", this, [this] { run([this] { game_.nextPuzzle(); }); });
  optionsMenu_->addSeparator();
  startItem_ = optionsMenu_->addAction("&Start", this, [this] { run([this] { game_.startGame(); }); });
  // Start and Next run the same game call; the view decides which of the two items is visible.
  nextItem_ = optionsMenu_->addAction("&Next", this, [this] { run([this] { game_.startGame(); }); });
  optionsMenu_->addSeparator();
  viewWordsItem_ =
      optionsMenu_->addAction("&View Puzzle Words", this, [this] { run([this] { game_.viewPuzzleWords(); }); });
  optionsMenu_->addSeparator();
  // The maker window is opened directly, not through run.
  makePuzzleItem_ = optionsMenu_->addAction("&Make a Puzzle...", this, [this] { openMakerWindow(context(), this); });
  printPuzzleItem_ = optionsMenu_->addAction("&Print Puzzle", this, [this] { printPuzzle(); });
  optionsMenu_->addSeparator();
  optionsMenu_->addAction("E&xit", this, &CrosswordWindow::reject);

  // Help is an action on the menu bar itself, not inside a menu, and opens the instruction page
  // chosen by instructionPage().
  menuBar_->addAction("&Help", this, [this] { openInstructions(instructionPage()); });
}

void CrosswordWindow::watchControls() {
  // Both lists and their viewports are filtered. Qt sends key events to the list widget but mouse
  // events to its viewport, and eventFilter tells the two apart by the watched object.
  for (QWidget* w : std::initializer_list<QWidget*>{acrossList_, downList_, acrossList_->viewport(),
                                                     downList_->viewport(), entryBox_, checkButton_, wordHelpButton_,
                                                     startButton_, exitButton_, subjectOption_, familyOption_, levelOptions_[0],
                                                     levelOptions_[1]}) {
    w->installEventFilter(this);
  }
  // The panels take the button-face colour; the window itself the main window's.
  for (Panel3D* panel : {mainPanel_, puzzlePanel_, information_, choicePanel_, optionPanel_}) {
    panel->setBackColor(buttonFace_);
  }
  // The choice panel's own child panels, such as its caption, take the button face too; buttons
  // are not Panel3D and are skipped.
  for (QObject* child : choicePanel_->children())
    if (auto* panel = qobject_cast<Panel3D*>(child)) panel->setBackColor(buttonFace_);
  for (Panel3D* line : resultLines_) line->setBackColor(buttonFace_);
  // Tab visits the controls in this order; applyTabStops() leaves some out.
  QWidget* order[] = {acrossList_,       downList_,        startButton_,       exitButton_,
                      checkButton_,      wordHelpButton_,   usePuzzleButton_,   nextPuzzleButton_,
                      wordHelpOptButton_, exitActivityButton_, optionOkButton_, increaseButton_,
                      decreaseButton_};
  // Each control is chained to the one before it: Across list, then Down list, then Start, and so
  // on to Decrease.
  for (std::size_t k = 1; k < std::size(order); ++k) setTabOrder(order[k - 1], order[k]);
  // The entry box and the options are reached by the game or the mouse only.
  entryBox_->setFocusPolicy(Qt::ClickFocus);
  subjectOption_->setFocusPolicy(Qt::ClickFocus);
  familyOption_->setFocusPolicy(Qt::ClickFocus);
  for (QRadioButton* option : levelOptions_) option->setFocusPolicy(Qt::ClickFocus);
}

// ---- showing the game ----

void CrosswordWindow::renderView() { render(game_.view()); }

// rendering_ is saved and restored rather than cleared, so a render nested inside another render
// or event leaves the outer flag intact. While it is set, handleFocus ignores the focus moves
// render makes.
void CrosswordWindow::render(const CrosswordView& view) {
  const bool wasRendering = rendering_;
  rendering_ = true;
  renderGrid(view);
  renderLists(view);
  renderClueLine(view);
  renderInformation(view);
  renderCommands(view);
  applyTabStops(view.tabStops);
  // Focus moves only when the serial changes. If the serial goes from 4 to 5, the target gets
  // focus once; later renders still carrying 5 leave focus wherever the user put it.
  if (view.focus.serial != focusSeen_) {
    focusSeen_ = view.focus.serial;
    if (QWidget* target = focusWidget(view.focus.target)) target->setFocus(Qt::OtherFocusReason);
  }
  rendering_ = wasRendering;
}

void CrosswordWindow::renderGrid(const CrosswordView& view) {
  // Cells are repositioned only when the view's level differs from the level last laid out.
  if (laidOut_ != view.level) placeCells(view.level);
  for (int i = 0; i < kMaxCells; ++i) {
    const CellView& cell = view.cells[static_cast<std::size_t>(i)];
    auto& shown = shownCells_[static_cast<std::size_t>(i)];
    // shownCells_ keeps the last CellView pushed to each cell, and a cell equal to it is skipped.
    // This keeps a full re-render from resetting every caption, colour and letter.
    if (shown == cell) continue;
    Panel3D* panel = cells_[static_cast<std::size_t>(i)];
    QLabel* letter = letters_[static_cast<std::size_t>(i)];
    panel->setCaption(cell.number > 0 ? QString::number(cell.number) : QString());
    panel->setBackColor(cell.background);
    // A letter of 0 means an empty cell. Any other value is one UCS-4 code point.
    letter->setText(cell.letter != 0 ? QString::fromUcs4(&cell.letter, 1) : QString());
    setTextColor(letter, cell.letterColor);
    panel->setVisible(cell.shown);
    // A hidden cell is also disabled, so it cannot take clicks.
    panel->setEnabled(cell.shown);
    shown = cell;
  }
  // The smiley takes the grid's rectangle on every render and is raised above the grid only while
  // visible.
  smiley_->setGeometry(grid_->geometry());
  smiley_->setVisible(view.smileyVisible);
  if (view.smileyVisible) smiley_->raise();
}

// The grid is hidden while all its cells move and shown again afterwards, with the busy pointer up
// in between. laidOut_ is set only at the end.
void CrosswordWindow::placeCells(Level level) {
  context().services.setPointer(core::Pointer::Busy);
  const CellLayout& layout = level == Level::One ? kLevel1Layout : kLevel2Layout;
  const int rows = gridOf(level).rows;
  grid_->hide();
  // Grid size: for Level 1 with 10 rows, width is 12*450+460 = 5860 twips and height is 9*450+460
  // = 4510 twips.
  grid_->setGeometry(twipRect(layout.gridLeft, kGridTop, (layout.perRow - 1) * layout.horizontalStep + layout.width,
                              (rows - 1) * layout.rowStep + layout.height));
  for (int i = 0; i < kMaxCells; ++i) {
    // Cells fill row by row. At Level 1, with 13 per row, cell 27 is row 2, column 1, at (450,
    // 900) twips.
    const int row = i / layout.perRow;
    const int column = i % layout.perRow;
    cells_[static_cast<std::size_t>(i)]->setGeometry(twipRect(
        column * layout.horizontalStep, row * layout.rowStep, layout.width, layout.height));
    letters_[static_cast<std::size_t>(i)]->setGeometry(
        twipRect(layout.letterLeft, kLetterTop, layout.letterWidth, layout.height - kLetterTop));
  }
  grid_->show();
  laidOut_ = level;
  context().services.setPointer(core::Pointer::Normal);
}

void CrosswordWindow::renderLists(const CrosswordView& view) {
  // Items are set before the selections, because the selected rows index into the new items.
  setListItems(acrossList_, view.acrossList);
  setListItems(downList_, view.downList);
  setListSelection(acrossList_, view.acrossSelected);
  setListSelection(downList_, view.downSelected);
}

// The entry box's left edge is the clue line's left plus the text's advance, less the advance of
// the blanks after the colon. If the box would cross rightEdge, the font shrinks by half a point
// and the line is measured again. The loop stops at the first size that fits or at 8 points, so it
// tries at most 10, 9.5, 9, 8.5 and 8.
void CrosswordWindow::renderClueLine(const CrosswordView& view) {
  const QString text = shell::displayText(view.clueLine);
  const int entryWidth = px(view.entryWidthTwips);
  const int rightEdge = puzzlePanel_->width() - px(kClueLineRightMargin);
  // The entry box stands right behind the colon: the measured line less the
  // blanks that follow the colon, measured in the same font.
  QFont font = clueLine_->font();
  int left = 0;
  for (double points = kClueLinePoints;; points -= 0.5) {
    font.setPointSizeF(points);
    const QFontMetrics metrics(font);
    const int blanks = metrics.horizontalAdvance(QString(kClueLineTrailingBlanks, QLatin1Char(' ')));
    left = px(kClueLineLeft) + metrics.horizontalAdvance(text) - blanks;
    if (left + entryWidth <= rightEdge || points <= kSmallestClueLinePoints) break;
  }
  // The font is replaced only when the chosen size differs, which avoids relayout on every render.
  if (clueLine_->font() != font) clueLine_->setFont(font);
  clueLine_->setText(text);
  clueLine_->setVisible(view.clueLineVisible);
  // Only the entry box's x and width follow the clue; its y and height stay as created.
  entryBox_->setGeometry(left, entryBox_->y(), entryWidth, entryBox_->height());
  entryBox_->setText(QString::fromStdString(view.entryText));
  // The entry box is shown only when the clue line is also visible.
  entryBox_->setVisible(view.entryVisible && view.clueLineVisible);
}

void CrosswordWindow::renderInformation(const CrosswordView& view) {
  information_->setCaption(view.information);
  // With the check heading, the caption is 8-point black and the gauges appear. Otherwise it is
  // 13.5-point blue with no gauges.
  if (view.checkHeadingShown) {
    shell::setPointsAndBold(information_, 8, true);
    information_->setForeColor(core::kBlack);
  } else {
    shell::setPointsAndBold(information_, 13.5, true);
    information_->setForeColor(kLetterBlue);
  }
  for (int k = 0; k < 3; ++k) {
    Panel3D* gauge = gauges_[static_cast<std::size_t>(k)];
    gauge->setFillPercent(view.gauges[static_cast<std::size_t>(k)]);
    gauge->setCaption(QString("%1%").arg(view.gauges[static_cast<std::size_t>(k)]));
    // A gauge filled past its middle shows its figure in white.
    gauge->setForeColor(view.gauges[static_cast<std::size_t>(k)] > 50 ? kWhite : core::kBlack);
    // The gauges need checkHeadingShown and the result lines need it off, so the two sets are
    // never shown together.
    gauge->setVisible(view.checkHeadingShown);
  }
  for (int k = 0; k < 3; ++k) {
    Panel3D* line = resultLines_[static_cast<std::size_t>(k)];
    line->setCaption(view.results[static_cast<std::size_t>(k)].text);
    line->setForeColor(view.results[static_cast<std::size_t>(k)].color);
    line->setVisible(view.resultsVisible && !view.checkHeadingShown);
  }
}

void CrosswordWindow::renderCommands(const CrosswordView& view) {
  startButton_->setText(QString::fromStdString(view.startCaption()));
  startButton_->setEnabled(view.startEnabled);
  checkButton_->setEnabled(view.checkEnabled);
  // Make a Puzzle is available only in the idle phase and Print Puzzle only outside it. Both are
  // off while the option panel is shown.
  makePuzzleItem_->setEnabled(game_.phase() == Phase::Idle && !view.optionPanelVisible);
  printPuzzleItem_->setEnabled(game_.phase() != Phase::Idle && !view.optionPanelVisible);
  wordHelpButton_->setText(QString::fromStdString(view.wordHelpCaption()));
  wordHelpButton_->setEnabled(view.wordHelpButtonEnabled);

  choicePanel_->setVisible(view.choicePanelVisible);
  optionPanel_->setVisible(view.optionPanelVisible);
  // Raising the option panel keeps it above the information panel and frames that share its area.
  if (view.optionPanelVisible) optionPanel_->raise();
  helpsNumber_->setCaption(std::to_string(view.helpsSetting));

  subjectFrame_->setEnabled(view.framesEnabled);
  levelFrame_->setEnabled(view.framesEnabled);
  (game_.familySubject() ? familyOption_ : subjectOption_)->setChecked(true);
  levelChoices_->show(levelIndex(view.level));
  // The chosen level's caption is black, the other one white where white can be read.
  for (int i = 0; i < 2; ++i)
    setTextColor(levelOptions_[static_cast<std::size_t>(i)],
                 core::readableTextColor(i == levelIndex(view.level) ? core::kBlack : kWhite, buttonFace_));

  levelMenu_->menuAction()->setEnabled(view.levelMenuEnabled);
  checkItem_->setEnabled(view.checkEnabled);
  wordHelpOptionItem_->setVisible(view.wordHelpOptionItemVisible());
  wordHelpOptionItem_->setChecked(view.wordHelpOptionItemChecked);
  wordHelpItem_->setVisible(view.wordHelpItemVisible());
  wordHelpItem_->setEnabled(view.wordHelpItemEnabled);
  usePuzzleItem_->setEnabled(view.usePuzzleItemEnabled);
  nextPuzzleItem_->setEnabled(view.nextPuzzleItemEnabled);
  startItem_->setVisible(view.startItemVisible());
  startItem_->setEnabled(view.startItemEnabled);
  nextItem_->setVisible(view.nextItemVisible());
  nextItem_->setEnabled(view.nextItemEnabled);
  viewWordsItem_->setEnabled(view.viewWordsItemEnabled);
}

// StrongFocus puts a control in the Tab chain and ClickFocus takes it out. Main covers Start,
// Exit, Check and Word Help. Play covers both lists, Exit and Check. Choice and OptionPanel cover
// their own panels' buttons. Any other value leaves all of them on ClickFocus.
void CrosswordWindow::applyTabStops(TabStops stops) {
  auto policy = [](bool tabStop) { return tabStop ? Qt::StrongFocus : Qt::ClickFocus; };
  const bool main = stops == TabStops::Main;
  const bool play = stops == TabStops::Play;
  const bool choice = stops == TabStops::Choice;
  const bool option = stops == TabStops::OptionPanel;
  acrossList_->setFocusPolicy(policy(play));
  downList_->setFocusPolicy(policy(play));
  startButton_->setFocusPolicy(policy(main));
  exitButton_->setFocusPolicy(policy(main || play));
  checkButton_->setFocusPolicy(policy(main || play));
  wordHelpButton_->setFocusPolicy(policy(main));
  for (QPushButton* b : {usePuzzleButton_, nextPuzzleButton_, wordHelpOptButton_, exitActivityButton_})
    b->setFocusPolicy(policy(choice));
  for (QPushButton* b : {optionOkButton_, increaseButton_, decreaseButton_}) b->setFocusPolicy(policy(option));
}

// A target not listed here falls out of the switch as nullptr, and render then moves no focus.
QWidget* CrosswordWindow::focusWidget(FocusTarget target) const {
  switch (target) {
    case FocusTarget::StartButton: return startButton_;
    case FocusTarget::UsePuzzle: return usePuzzleButton_;
    case FocusTarget::AcrossList: return acrossList_;
    case FocusTarget::DownList: return downList_;
    case FocusTarget::EntryBox: return entryBox_;
    case FocusTarget::OptionOk: return optionOkButton_;
    case FocusTarget::WordHelpButton: return wordHelpButton_;
  }
  return nullptr;
}

// ---- keys, clicks and focus ----

void CrosswordWindow::changeEvent(QEvent* event) {
  ActivityWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && startButton_->isEnabled() &&
      !operationRunning()) {
    const bool wasRendering = rendering_;
    rendering_ = true;
    startButton_->setFocus(Qt::ActiveWindowFocusReason);
    rendering_ = wasRendering;
  }
}

// Returning true consumes the event, so the watched widget never sees it; false lets the widget's
// own handling run.
bool CrosswordWindow::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      if (watched == acrossList_) return handleListKey(Direction::Across, key);
      if (watched == downList_) return handleListKey(Direction::Down, key);
      if (watched == entryBox_) return handleEntryKey(key);
      return false;
    }
    // Double clicks are routed like presses, so the second click of a double-click cannot act on
    // the list by itself.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (watched == acrossList_->viewport()) return handleListPress(Direction::Across, mouse);
      if (watched == downList_->viewport()) return handleListPress(Direction::Down, mouse);
      return false;
    }
    case QEvent::MouseMove:
      // Dragging over a list with a button held would select rows behind
      // the game's back.
      return (watched == acrossList_->viewport() || watched == downList_->viewport()) &&
             static_cast<QMouseEvent*>(event)->buttons() != Qt::NoButton;
    // Focus events are only observed, never consumed, so widgets still draw their focus state.
    case QEvent::FocusIn:
    case QEvent::FocusOut:
      handleFocus(watched, static_cast<QFocusEvent*>(event), event->type() == QEvent::FocusIn);
      return false;
    default:
      return false;
  }
}

// Modifiers are masked to Shift, Ctrl, Alt and Meta before comparing. Escape and Backtab pass
// through. Tab is taken only from the Across list with no modifier; Tab on the Down list passes
// on. Up and Down are always consumed but reach the game only without modifiers.
bool CrosswordWindow::handleListKey(Direction list, QKeyEvent* key) {
  const auto modifiers = key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  switch (key->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Backtab:
      return false;
    case Qt::Key_Tab:
      if (list != Direction::Across || modifiers != Qt::NoModifier) return false;
      run([this] { game_.listTab(); });
      return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
      if (modifiers == Qt::NoModifier) {
        const bool down = key->key() == Qt::Key_Down;
        run([this, list, down] { game_.listArrow(list, down); });
      }
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Enter and Backspace reach the game as character codes 13 and 8, the same channel as typed
      // letters.
      run([this] { game_.listKey(13); });
      return true;
    case Qt::Key_Backspace:
      run([this] { game_.listKey(8); });
      return true;
    default:
      break;
  }
  // Ctrl, Alt or Meta combinations pass through unhandled. Shift does not block a key: Shift+a
  // arrives as "A".
  if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const QString text = key->text();
  // Only keys that produce exactly one UTF-16 unit are passed to the game. Keys with no text, such
  // as Home, are swallowed without a game call.
  if (text.size() == 1) {
    const int code = text.at(0).unicode();
    run([this, code] { game_.listKey(code); });
  }
  // Other keys (Home, Page Down ...) do not move the list on its own.
  return true;
}

// Tab and Backtab pass through so focus can leave the box. Up and Down are always consumed but
// reach the game only with Shift held. Backspace is sent as code 8.
bool CrosswordWindow::handleEntryKey(QKeyEvent* key) {
  const bool shift = key->modifiers() & Qt::ShiftModifier;
  switch (key->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return false;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      run([this] { game_.enterWord(); });
      return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
      if (shift) {
        const bool down = key->key() == Qt::Key_Down;
        run([this, down] { game_.entryShiftArrow(down); });
      }
      return true;
    case Qt::Key_Backspace:
      run([this] { game_.typeKey(8); });
      return true;
    default:
      break;
  }
  if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const QString text = key->text();
  if (text.size() == 1) {
    const int code = text.at(0).unicode();
    run([this, code] { game_.typeKey(code); });
  }
  // A blank must not press the box.
  return true;
}

// Returning true every time keeps the list from handling the press itself. A press below the last
// row gives row -1 and reaches no game call.
bool CrosswordWindow::handleListPress(Direction list, QMouseEvent* mouse) {
  // Only the left button selects a clue; the right one's release pops up the
  // Options menu, and no other button touches the list.
  if (mouse->button() != Qt::LeftButton) return true;
  QListWidget* widget = list == Direction::Across ? acrossList_ : downList_;
  const int row = widget->indexAt(mouse->position().toPoint()).row();
  if (row >= 0) run([this, list, row] { game_.selectClue(list, row); });
  // The list never changes its selection by itself; the game's view decides.
  return true;
}

// Losing focus matters only for the Start button. A focus-in on a watched control is mapped to a
// Control; the entry box and the list viewports map to none and are ignored. Both subject options
// map to SubjectOption and both level options to LevelOption.
void CrosswordWindow::handleFocus(QObject* watched, QFocusEvent* focus, bool in) {
  // Only the user's own moves count: not those of the game, of a window
  // coming back to the front, or of a menu opening.
  if (rendering_ || operationRunning()) return;
  if (focus->reason() == Qt::ActiveWindowFocusReason || focus->reason() == Qt::PopupFocusReason) return;
  if (!in) {
    if (watched == startButton_) run([this] { game_.startLostFocus(); });
    return;
  }
  std::optional<Control> control;
  if (watched == acrossList_) control = Control::AcrossList;
  if (watched == downList_) control = Control::DownList;
  if (watched == checkButton_) control = Control::CheckButton;
  if (watched == exitButton_) control = Control::ExitButton;
  if (watched == wordHelpButton_) control = Control::WordHelpButton;
  if (watched == startButton_) control = Control::StartButton;
  if (watched == subjectOption_ || watched == familyOption_) control = Control::SubjectOption;
  if (watched == levelOptions_[0] || watched == levelOptions_[1]) control = Control::LevelOption;
  if (control) run([this, c = *control] { game_.focusEntered(c); });
}

// Opens the window through the shell's generic activity opener.
void openCrosswordWindow(shell::WindowContext& context) { shell::openActivityWindow<CrosswordWindow>(context); }

// Printing runs inside runDialog and uses the printFlow_ built from the window's context.
void CrosswordWindow::printPuzzle() {
  runDialog([this] { game_.printPuzzle(printFlow_); });
}

}  // namespace crossword
