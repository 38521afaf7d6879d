#include "activities/hangman/HangmanWindow.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "activities/hangman/HangmanControlNames.h"
#include "activities/hangman/HangmanInstructions.h"
#include "activities/hangman/HangmanPicture.h"
#include "shell/QtBridge.h"
#include "shell/widgets/ChoiceGroup.h"
#include "shell/widgets/ControlName.h"
#include "shell/widgets/Controls3D.h"
#include "shell/widgets/Panel3D.h"
#include "shell/widgets/WidgetLooks.h"

namespace hangman {
namespace {

using shell::Panel3D;

// Where the main panel places itself over the main window (twips).
constexpr int kPlacementUp = 300;
constexpr int kPlacementLeftShift = 45;

const char* const kLevelCaptions[6] = {"1", "2", "3", "4", "5", "C.S."};
const char* const kLevelItems[6] = {"&1", "&2", "&3", "&4", "&5", "&Computer Selects"};

}  // namespace

HangmanWindow::HangmanWindow(shell::WindowContext& context)
    : ActivityWindow(context, CloseBox::LeavesAtOnce),
      game_(context.services, context.state),
      buttonFace_(context.services.buttonFaceColor()) {
  setObjectName(names::kWindow);
  setWindowTitle("Hangman Activity");

  createPanels();
  createLetters();
  createOptions();
  createButtons();
  createMenus();
  useOptionsMenu(*optionsMenu_);
  // The window sees every key press first, as letters are typed anywhere in it.
  qApp->installEventFilter(this);

  fitAroundAndPlace(*mainPanel_, *menuBar_, kPlacementUp, kPlacementLeftShift);

  game_.subscribe([this](const HangmanView& view) { render(view); });
  start(game_);
}

HangmanWindow::~HangmanWindow() {
  qApp->removeEventFilter(this);
  game_.subscribe(nullptr);
}

// ---- building the window ----

void HangmanWindow::createPanels() {
  const MenuBarAndClient bars = addMenuBarAndClient();
  menuBar_ = bars.menuBar;
  client_ = bars.client;

  mainPanel_ = new Panel3D(client_, names::kMainPanel, {0, 0, 660, 420});
  drawing_ = new DrawingPanel(mainPanel_);
  drawing_->move(8, 8);

  message_ = new Panel3D(mainPanel_, names::kMessage, {340, 8, 312, 84});
  message_->setBevel(Panel3D::Bevel::Inset, 2);
  shell::setBold(message_, 12);
  letterPanel_ = new Panel3D(mainPanel_, names::kLetterPanel, {340, 100, 84, 84});
  shell::setBold(letterPanel_, 40);
  letterPanel_->hide();

  auto* correctCaption = new Panel3D(mainPanel_, names::kWordsCorrectCaption, {432, 100, 140, 38});
  correctCaption->setCaption(std::string("Words Correct"));
  wordsCorrect_ = new Panel3D(mainPanel_, names::kWordsCorrect, {576, 100, 76, 38});
  auto* wrongCaption = new Panel3D(mainPanel_, names::kWordsWrongCaption, {432, 146, 140, 38});
  wrongCaption->setCaption(std::string("Words Wrong"));
  wordsWrong_ = new Panel3D(mainPanel_, names::kWordsWrong, {576, 146, 76, 38});
  for (auto* counter : {correctCaption, wrongCaption, wordsCorrect_, wordsWrong_}) shell::setBold(counter, 11);
  wordsCorrect_->setBevel(Panel3D::Bevel::Inset, 2);
  wordsWrong_->setBevel(Panel3D::Bevel::Inset, 2);

  innerPanels_ = {message_, letterPanel_, correctCaption, wrongCaption, wordsCorrect_, wordsWrong_};
}

void HangmanWindow::createLetters() {
  for (int i = 0; i < kLetterBoxCount; ++i) {
    auto* box = new Panel3D(mainPanel_, shell::arrayName(names::kLetterBox, i), {8 + i * 25, 308, 23, 30});
    box->setBevel(Panel3D::Bevel::Inset, 1);
    box->setBackColor(shell::fromQColor(QApplication::palette().color(QPalette::Base)));
    shell::setBold(box, 14);
    box->hide();
    letterBoxes_[i] = box;
  }
  // The level panel lies over the letter boxes; a click puts it away.
  levelPanel_ = new Panel3D(mainPanel_, names::kLevelPanel, {8, 308, 323, 30});
  connect(levelPanel_, &Panel3D::clicked, this, [this] { run([this] { game_.hideLevelPanel(); }); });

  letterButtonPanel_ = new Panel3D(mainPanel_, names::kLetterButtonPanel, {8, 346, 644, 66});
  for (int i = 0; i < kLetterCount; ++i) {
    auto* button = new QPushButton(QString(QChar('A' + i)), letterButtonPanel_);
    button->setObjectName(shell::arrayName(names::kLetterButton, i));
    button->setGeometry(4 + (i % 13) * 49, 4 + (i / 13) * 30, 46, 28);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    shell::setBold(button, 11);
    connect(button, &QPushButton::clicked, this, [this, i] { run([this, i] { game_.guess(i); }); });
    letterButtons_[i] = button;
  }
  innerPanels_.push_back(levelPanel_);
  innerPanels_.push_back(letterButtonPanel_);
}

void HangmanWindow::createOptions() {
  levelChoices_ = new shell::ChoiceGroup(this, [this](int i) { run([this, i] { game_.setLevelChoice(levelChoiceFromIndex(i)); }); });
  displayChoices_ = new shell::ChoiceGroup(this, [this](int i) {
    run([this, i] { game_.setPartOrder(i == 0 ? PartOrder::InOrder : PartOrder::InRandomOrder); });
  });

  levelFrame_ = shell::frameOnFace(" &Word Level", mainPanel_, names::kLevelFrame, {340, 192, 312, 50}, buttonFace_);
  for (int i = 0; i < 6; ++i) {
    auto* option = new shell::Option3D(kLevelCaptions[i], levelFrame_, shell::arrayName(names::kLevelOption, i));
    option->setGeometry(10 + i * 48, 20, i == 5 ? 60 : 44, 24);
    levelChoices_->add(i, option, nullptr);
  }
  displayFrame_ = shell::frameOnFace(" &Hangman Display", mainPanel_, names::kDisplayFrame, {340, 248, 312, 50}, buttonFace_);
  const char* displayCaptions[2] = {"In Order", "In Random Order"};
  for (int i = 0; i < 2; ++i) {
    auto* option = new shell::Option3D(displayCaptions[i], displayFrame_, shell::arrayName(names::kDisplayOption, i));
    option->setGeometry(10 + i * 120, 20, i == 0 ? 110 : 170, 24);
    displayChoices_->add(i, option, nullptr);
  }
}

void HangmanWindow::createButtons() {
  startButton_ = new QPushButton("&Start", mainPanel_);
  startButton_->setObjectName(names::kStartButton);
  startButton_->setGeometry(340, 306, 150, 34);
  connect(startButton_, &QPushButton::clicked, this, [this] { run([this] { game_.start(); }); });
  exitButton_ = new QPushButton("E&xit", mainPanel_);
  exitButton_->setObjectName(names::kExitButton);
  exitButton_->setGeometry(502, 306, 150, 34);
  connect(exitButton_, &QPushButton::clicked, this, &HangmanWindow::reject);
  for (auto* button : {startButton_, exitButton_}) {
    // Enter on a focused button presses it, as Space does.
    button->setAutoDefault(true);
    shell::setBold(button, 11);
  }
}

void HangmanWindow::createMenus() {
  optionsMenu_ = menuBar_->addMenu("&Options");
  optionsMenu_->addAction("Panel &Color", this, [this] { runDialog([this] { game_.choosePanelColor(); }); });

  levelMenu_ = optionsMenu_->addMenu("&Word Level");
  for (int i = 0; i < 6; ++i) levelChoices_->add(i, nullptr, levelMenu_->addAction(kLevelItems[i]));

  displayMenu_ = optionsMenu_->addMenu("&Hangman Display");
  const char* displayItems[2] = {"In &Order", "In &Random Order"};
  for (int i = 0; i < 2; ++i) displayChoices_->add(i, nullptr, displayMenu_->addAction(displayItems[i]));

  startItem_ = optionsMenu_->addAction("&Start", this, [this] { run([this] { game_.start(); }); });
  nextItem_ = optionsMenu_->addAction("&Next", this, [this] { run([this] { game_.start(); }); });
  optionsMenu_->addAction("So&und", this, [this] { openSoundSettings(IncorrectCue::NonePicked); });
  optionsMenu_->addAction("&Exit", this, &HangmanWindow::reject);

  menuBar_->addAction("&Help", this, [this] { openInstructions(instructionPage()); });
}

// ---- showing the game ----

void HangmanWindow::renderView() { render(game_.view()); }

void HangmanWindow::render(const HangmanView& view) {
  mainPanel_->setBackColor(view.panelColor);
  for (auto* panel : innerPanels_) panel->setBackColor(buttonFace_);
  drawing_->render(view);

  message_->setCaption(view.message);
  message_->setForeColor(view.messageColor);
  letterPanel_->setCaption(view.letterPanelText);
  letterPanel_->setForeColor(view.letterPanelColor);
  letterPanel_->setVisible(view.letterPanelVisible);
  levelPanel_->setCaption(view.levelPanelText);
  levelPanel_->setVisible(view.levelPanelVisible);
  wordsCorrect_->setCaption(std::to_string(view.wordsCorrect));
  wordsWrong_->setCaption(std::to_string(view.wordsWrong));

  renderLetterButtons(view);
  for (int i = 0; i < kLetterBoxCount; ++i) {
    const auto& box = view.letterBoxes[i];
    letterBoxes_[i]->setCaption(box.letter == 0 ? QString() : QString(QChar(box.letter)));
    letterBoxes_[i]->setForeColor(box.color);
    letterBoxes_[i]->setVisible(box.visible);
  }

  startButton_->setText(QString::fromStdString(view.startCaption));
  startButton_->setEnabled(view.startEnabled);
  startItem_->setVisible(view.startMenuVisible);
  nextItem_->setVisible(view.nextMenuVisible);
  nextItem_->setEnabled(view.nextMenuEnabled);
  levelFrame_->setEnabled(view.optionsEnabled);
  displayFrame_->setEnabled(view.optionsEnabled);
  levelMenu_->menuAction()->setEnabled(view.optionsEnabled);
  displayMenu_->menuAction()->setEnabled(view.optionsEnabled);
  levelChoices_->show(indexOfLevelChoice(view.levelChoice));
  displayChoices_->show(view.partOrder == PartOrder::InOrder ? 0 : 1);

  if (view.focus.serial != focusSeen_) {
    focusSeen_ = view.focus.serial;
    startButton_->setFocus();
  }
}

void HangmanWindow::renderLetterButtons(const HangmanView& view) {
  for (int i = 0; i < kLetterCount; ++i) {
    QPushButton* button = letterButtons_[i];
    button->setEnabled(view.letterButtons[i].enabled);
    QPalette palette = button->palette();
    QColor caption = shell::toQColor(view.letterButtons[i].captionColor);
    if (palette.color(QPalette::Active, QPalette::ButtonText) != caption) {
      palette.setColor(QPalette::ButtonText, caption);
      // A red caption stays red on a button that is not available.
      palette.setColor(QPalette::Disabled, QPalette::ButtonText,
                       caption == Qt::black ? QApplication::palette().color(QPalette::Disabled, QPalette::ButtonText)
                                            : caption);
      button->setPalette(palette);
    }
  }
}

// ---- dialogs and keys ----

bool HangmanWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr || widget->window() != this) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const QString text = key->text();
  if (text.size() != 1) return false;
  const char16_t code = text.at(0).unicode();
  if (code < u'a' || code > u'z') return false;
  run([this, code] { game_.typeCharacter(code); });
  return true;
}

void openHangmanWindow(shell::WindowContext& context) { shell::openActivityWindow<HangmanWindow>(context); }

}  // namespace hangman
