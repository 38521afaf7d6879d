#include "activities/tictactoe/TicTacToeWindow.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "activities/tictactoe/TicTacToeControlNames.h"
#include "activities/tictactoe/TicTacToeInstructions.h"
#include "core/ColorContrast.h"
#include "shell/QtBridge.h"
#include "shell/widgets/ChoiceGroup.h"
#include "shell/widgets/ControlName.h"
#include "shell/widgets/Controls3D.h"
#include "shell/widgets/Panel3D.h"
#include "shell/widgets/WidgetLooks.h"

namespace tictactoe {
namespace {

using shell::Panel3D;
using shell::px;

// Where the main panel places itself over the main window (twips).
constexpr int kPlacementUp = 330;
constexpr int kPlacementLeftShift = 45;

// The main panel and the answer panels' fixed places inside it (twips).
constexpr int kAnswerLeftTwips[2] = {430, 4740};
constexpr int kAnswerTopTwips[2] = {4330, 4975};
constexpr int kAnswerWidth = 280;
constexpr int kAnswerHeight = 40;
constexpr int kMainWidth = 625;
constexpr int kMainHeight = 556;
constexpr int kInnerLeft = 8;
constexpr int kInnerWidth = kMainWidth - 2 * kInnerLeft;

const char* const kDifficultyCaptions[2] = {"Multiple Choice", "None"};
const char* const kDifficultyItems[2] = {"&Multiple Choice", "&None"};
const char* const kLevelCaptions[5] = {"1", "2", "3", "4", "Computer Selects"};
const char* const kLevelItems[5] = {"&1", "&2", "&3", "&4", "&Computer Selects"};
const char* const kTopicsCaptions[2] = {"Once", "Between Players"};
const char* const kTopicsItems[2] = {"&Once", "&Between Players"};

// A panel as the view describes it; `bold` for panels whose text is always
// bold, otherwise bold only when emphasised.
void renderPanel(Panel3D* panel, const PanelView& view, bool bold) {
  panel->setCaption(view.text);
  panel->setForeColor(view.textColor);
  panel->setBackColor(view.backColor);
  panel->setBevel(view.sunken ? Panel3D::Bevel::Inset : Panel3D::Bevel::Raised, 2);
  shell::setPointsAndBold(panel, view.points, bold || view.emphasised);
}

// Locked during a game, an option's caption greys as usual.
void setCaptionColor(QWidget* w, core::Color color) {
  shell::setTextColor(w, color, {QPalette::WindowText}, {QPalette::Active, QPalette::Inactive});
}

}  // namespace

TicTacToeWindow::TicTacToeWindow(shell::WindowContext& context)
    : ActivityWindow(context, CloseBox::Asks), game_(context.services, context.state) {
  setObjectName(names::kWindow);
  setWindowTitle("Tic-Tac-Toe");

  createBoard();
  createQuestionPanels();
  createOptions();
  createButtons();
  createMenus();
  useOptionsMenu(*optionsMenu_);

  fitAroundAndPlace(*mainPanel_, *menuBar_, kPlacementUp, kPlacementLeftShift);

  game_.subscribe([this](const TicTacToeView& view) { render(view); });
  start(game_);
}

TicTacToeWindow::~TicTacToeWindow() { game_.subscribe(nullptr); }

// ---- building the window ----

void TicTacToeWindow::createBoard() {
  const MenuBarAndClient bars = addMenuBarAndClient();
  menuBar_ = bars.menuBar;
  client_ = bars.client;

  mainPanel_ = new Panel3D(client_, names::kMainPanel, {0, 0, kMainWidth, kMainHeight});
  for (int i = 0; i < kSquareCount; ++i) {
    auto* square = new Panel3D(mainPanel_, shell::arrayName(names::kSquare, i),
                             {kInnerLeft + (i % 3) * 205, 8 + (i / 3) * 46, 199, 42});
    connect(square, &Panel3D::clicked, this, [this, i] { run([this, i] { game_.chooseSquare(i); }); });
    squares_[i] = square;
  }

  turn_ = new Panel3D(mainPanel_, names::kTurnPanel, {kInnerLeft, 148, 300, 34});
  turn_->setBevel(Panel3D::Bevel::Inset, 2);

  auto* wins = new Panel3D(mainPanel_, names::kWinsPanel, {316, 148, 301, 34});
  auto caption = [wins](const char* text, const QRect& geometry) {
    auto* label = new Panel3D(wins, QString("winsCaption") + text, geometry);
    label->setBevel(Panel3D::Bevel::None);
    label->setCaption(std::string(text));
    shell::setPointsAndBold(label, 11, true);
  };
  auto counter = [wins](const char* name, const QRect& geometry) {
    auto* panel = new Panel3D(wins, name, geometry);
    panel->setBevel(Panel3D::Bevel::Inset, 1);
    shell::setPointsAndBold(panel, 11, true);
    return panel;
  };
  caption("Wins", {4, 3, 52, 28});
  caption("X", {58, 3, 20, 28});
  winsX_ = counter(names::kWinsX, {80, 4, 44, 26});
  caption("O", {128, 3, 20, 28});
  winsO_ = counter(names::kWinsO, {150, 4, 44, 26});
  caption("Cat", {198, 3, 40, 28});
  winsCat_ = counter(names::kWinsCat, {240, 4, 56, 26});
}

void TicTacToeWindow::createQuestionPanels() {
  question_ = new Panel3D(mainPanel_, names::kQuestionPanel, {kInnerLeft, 188, kInnerWidth, 96});
  question_->setBevel(Panel3D::Bevel::Inset, 2);
  // The word-wrapping label for long questions fills the question panel
  // inside its bevel; its text is centred in it from top to bottom.
  longQuestion_ = new Panel3D(question_, names::kLongQuestion, question_->rect().adjusted(4, 3, -4, -3));
  longQuestion_->setBevel(Panel3D::Bevel::None, 0);
  longQuestion_->setAccessibleName("Question");
  shell::setPointsAndBold(longQuestion_, 10, true);
  longQuestion_->hide();

  // The reveal panel lies under the answer panels and shows while they are hidden.
  reveal_ = new Panel3D(mainPanel_, names::kRevealPanel, {kInnerLeft, 289, kInnerWidth, 90});
  connect(reveal_, &Panel3D::clicked, this, [this] { run([this] { game_.reveal(); }); });
  for (int i = 0; i < 4; ++i) {
    const QRect geometry(px(kAnswerLeftTwips[i % 2]), px(kAnswerTopTwips[i / 2]), kAnswerWidth, kAnswerHeight);
    auto* answer = new Panel3D(mainPanel_, shell::arrayName(names::kAnswerPanel, i), geometry);
    connect(answer, &Panel3D::clicked, this, [this, i] { run([this, i] { game_.answer(i); }); });
    answers_[i] = answer;
  }

  information_ = new Panel3D(mainPanel_, names::kInformationPanel, {kInnerLeft, 384, kInnerWidth, 50});
  information_->setBevel(Panel3D::Bevel::Inset, 2);

  // Questions and answers of any length stay inside their panels.
  for (Panel3D* panel : {question_, longQuestion_, reveal_, information_}) panel->setCaptionFits(true);
  for (Panel3D* panel : answers_) panel->setCaptionFits(true);
}

void TicTacToeWindow::createOptions() {
  auto framed = [this](const QString& title, const QString& name, const QRect& geometry) {
    return shell::placedFrame(title, mainPanel_, name, geometry);
  };
  auto option = [](const char* caption, QWidget* frame, const char* name, int index, const QRect& geometry) {
    auto* button = new shell::Option3D(caption, frame, shell::arrayName(name, index));
    button->setGeometry(geometry);
    return button;
  };

  difficultyChoices_ = new shell::ChoiceGroup(this, [this](int i) {
    run([this, i] { game_.setDifficulty(i == 0 ? Difficulty::MultipleChoice : Difficulty::AnswerHidden); });
  });
  levelChoices_ = new shell::ChoiceGroup(this, [this](int i) {
    run([this, i] {
      if (i < kLevelCount) {
        game_.setLevel(i + 1);
      } else {
        game_.setLevelByComputer();
      }
    });
  });
  topicsChoices_ = new shell::ChoiceGroup(this, [this](int i) {
    run([this, i] { game_.setTopicPlacement(i == 0 ? TopicPlacement::Once : TopicPlacement::BetweenPlayers); });
  });

  difficultyFrame_ = framed("&Question Difficulty", names::kDifficultyFrame, {kInnerLeft, 440, 192, 66});
  for (int i = 0; i < 2; ++i) {
    difficultyOptions_[i] =
        option(kDifficultyCaptions[i], difficultyFrame_, names::kDifficultyOption, i, {10, 18 + i * 22, 170, 22});
    difficultyChoices_->add(i, difficultyOptions_[i], nullptr);
  }
  levelFrame_ = framed("Question &Level", names::kLevelFrame, {206, 440, 210, 66});
  for (int i = 0; i < 5; ++i) {
    const QRect geometry = i < 4 ? QRect(10 + i * 48, 18, 44, 22) : QRect(10, 40, 190, 22);
    levelOptions_[i] = option(kLevelCaptions[i], levelFrame_, names::kLevelOption, i, geometry);
    levelChoices_->add(i, levelOptions_[i], nullptr);
  }
  topicsFrame_ = framed("Question &Topics", names::kTopicsFrame, {422, 440, 195, 66});
  for (int i = 0; i < 2; ++i) {
    topicsOptions_[i] = option(kTopicsCaptions[i], topicsFrame_, names::kTopicsOption, i, {10, 18 + i * 22, 175, 22});
    topicsChoices_->add(i, topicsOptions_[i], nullptr);
  }
}

void TicTacToeWindow::createButtons() {
  auto button = [this](const char* caption, const QString& name, const QRect& geometry) {
    auto* b = new QPushButton(caption, mainPanel_);
    b->setObjectName(name);
    b->setAccessibleName(shell::withoutAccessKeys(caption));
    b->setGeometry(geometry);
    b->setAutoDefault(true);
    shell::setPointsAndBold(b, 11, true);
    return b;
  };
  startButton_ = button("&Start", names::kStartButton, {kInnerLeft, 514, 140, 34});
  connect(startButton_, &QPushButton::clicked, this, [this] { run([this] { game_.start(); }); });
  yesButton_ = button("&Yes", shell::arrayName(names::kJudgeButton, 0), {206, 514, 100, 34});
  connect(yesButton_, &QPushButton::clicked, this, [this] { run([this] { game_.judge(true); }); });
  noButton_ = button("&No", shell::arrayName(names::kJudgeButton, 1), {316, 514, 100, 34});
  connect(noButton_, &QPushButton::clicked, this, [this] { run([this] { game_.judge(false); }); });
  exitButton_ = button("E&xit", names::kExitButton, {477, 514, 140, 34});
  connect(exitButton_, &QPushButton::clicked, this, &TicTacToeWindow::reject);
  // Keys A to D answer while the Exit button has the focus.
  exitButton_->installEventFilter(this);
}

void TicTacToeWindow::createMenus() {
  optionsMenu_ = menuBar_->addMenu("&Options");
  optionsMenu_->addAction("Panel C&olor", this, [this] { runDialog([this] { game_.choosePanelColor(); }); });

  difficultyMenu_ = optionsMenu_->addMenu("&Question Difficulty");
  for (int i = 0; i < 2; ++i) difficultyChoices_->add(i, nullptr, difficultyMenu_->addAction(kDifficultyItems[i]));
  levelMenu_ = optionsMenu_->addMenu("Question &Level");
  for (int i = 0; i < 5; ++i) levelChoices_->add(i, nullptr, levelMenu_->addAction(kLevelItems[i]));
  QMenu* topicsMenu = optionsMenu_->addMenu("Question &Topics");
  for (int i = 0; i < 2; ++i) topicsChoices_->add(i, nullptr, topicsMenu->addAction(kTopicsItems[i]));

  startItem_ = optionsMenu_->addAction("&Start", this, [this] { run([this] { game_.start(); }); });
  yesItem_ = optionsMenu_->addAction("&Yes", this, [this] { run([this] { game_.judge(true); }); });
  noItem_ = optionsMenu_->addAction("&No", this, [this] { run([this] { game_.judge(false); }); });
  optionsMenu_->addAction("So&und", this, [this] { openSoundSettings(IncorrectCue::NonePicked); });
  optionsMenu_->addAction("E&xit", this, &TicTacToeWindow::reject);

  menuBar_->addAction("&Help", this, [this] { openInstructions(instructionPage()); });
}

// ---- showing the game ----

void TicTacToeWindow::renderView() { render(game_.view()); }

void TicTacToeWindow::render(const TicTacToeView& view) {
  mainPanel_->setBackColor(view.panelColor);
  for (int i = 0; i < kSquareCount; ++i) renderPanel(squares_[i], view.squares[i], true);
  renderPanel(turn_, view.turn, true);
  winsX_->setCaption(std::to_string(view.winsX));
  winsO_->setCaption(std::to_string(view.winsO));
  winsCat_->setCaption(std::to_string(view.winsCat));

  renderPanel(question_, view.question, true);
  longQuestion_->setCaption(view.longQuestion);
  longQuestion_->setBackColor(view.question.backColor);
  longQuestion_->setVisible(view.longQuestionVisible);

  for (int i = 0; i < 4; ++i) {
    renderPanel(answers_[i], view.answers[i], false);
    answers_[i]->setVisible(view.answersVisible);
  }
  renderPanel(reveal_, view.reveal, true);
  reveal_->setVisible(!view.answersVisible);
  reveal_->setEnabled(view.revealEnabled);
  renderPanel(information_, view.information, true);

  startButton_->setEnabled(view.startEnabled);
  startItem_->setEnabled(view.startEnabled);
  yesButton_->setVisible(view.yesNoButtonsVisible);
  noButton_->setVisible(view.yesNoButtonsVisible);
  yesItem_->setVisible(view.yesNoItemsVisible);
  noItem_->setVisible(view.yesNoItemsVisible);

  difficultyFrame_->setEnabled(view.optionsEnabled);
  levelFrame_->setEnabled(view.optionsEnabled);
  difficultyMenu_->menuAction()->setEnabled(view.optionsEnabled);
  levelMenu_->menuAction()->setEnabled(view.optionsEnabled);
  difficultyChoices_->show(view.difficulty == Difficulty::MultipleChoice ? 0 : 1);
  levelChoices_->show(view.levelByComputer ? kLevelCount : view.level - 1);
  topicsChoices_->show(view.topicPlacement == TopicPlacement::Once ? 0 : 1);
  renderOptionCaptions(view);

  if (view.focus.serial != focusSeen_) {
    focusSeen_ = view.focus.serial;
    (view.focus.target == FocusTarget::YesButton ? yesButton_ : exitButton_)->setFocus();
  }
  // Held until the running operation has ended.
  if (game_.closeRequested()) reject();
}

// The chosen option's caption is black, the others white, each as far as
// it can be read on the panel colour.
void TicTacToeWindow::renderOptionCaptions(const TicTacToeView& view) {
  auto caption = [&view](bool chosen) { return core::readableTextColor(chosen ? core::kBlack : kWhite, view.panelColor); };
  const int difficulty = view.difficulty == Difficulty::MultipleChoice ? 0 : 1;
  for (int i = 0; i < 2; ++i) setCaptionColor(difficultyOptions_[i], caption(i == difficulty));
  const int level = view.levelByComputer ? kLevelCount : view.level - 1;
  for (int i = 0; i < 5; ++i) setCaptionColor(levelOptions_[i], caption(i == level));
}

// ---- dialogs and keys ----

bool TicTacToeWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched != exitButton_ || event->type() != QEvent::KeyPress) return ActivityWindow::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const QString text = key->text();
  if (text.size() != 1) return false;
  const char16_t code = text.at(0).toUpper().unicode();
  if (code < u'A' || code > u'D') return false;
  run([this, code] { game_.typeKey(static_cast<char>(code)); });
  return true;
}

void openTicTacToeWindow(shell::WindowContext& context) {
  shell::openActivityWindow<TicTacToeWindow>(context);
}

}  // namespace tictactoe
