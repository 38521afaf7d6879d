#include "activities/hangman/HangmanWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "activities/hangman/HangmanPicture.h"
#include "shell/OptionsPopup.h"
#include "shell/QtBridge.h"
#include "shell/SharedDialogs.h"
#include "shell/WindowPlacement.h"
#include "shell/widgets/Controls3D.h"
#include "shell/widgets/Panel3D.h"

namespace hangman {
namespace {

using shell::Panel3D;

// Where the main panel places itself over the main window (twips).
constexpr int kPlacementUp = 300;
constexpr int kPlacementLeftShift = 45;
constexpr int kInstructionsPage = 11;

const char* const kLevelCaptions[6] = {"1", "2", "3", "4", "5", "C.S."};
const char* const kLevelItems[6] = {"&1", "&2", "&3", "&4", "&5", "&Computer Selects"};

void setBold(QWidget* w, int pointSize) {
  QFont f = w->font();
  f.setBold(true);
  if (pointSize > 0) f.setPointSize(pointSize);
  w->setFont(f);
}

Panel3D* makePanel(QWidget* parent, const QString& name, const QRect& geometry) {
  auto* panel = new Panel3D(parent, name);
  panel->setGeometry(geometry);
  return panel;
}

}  // namespace

HangmanDialogs sharedHangmanDialogs() { return {shell::openInstructions, shell::openSoundSettings}; }

HangmanWindow::HangmanWindow(shell::WindowContext& context, HangmanDialogs dialogs)
    : QDialog(context.mainWindow), context_(context), dialogs_(std::move(dialogs)),
      game_(context.services, context.state), buttonFace_(context.services.buttonFaceColor()) {
  setObjectName("Hangman");
  setWindowTitle("Hangman Activity");
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setModal(true);

  createPanels();
  createLetters();
  createOptions();
  createButtons();
  createMenus();
  shell::installOptionsPopup(*this, *optionsMenu_);
  // The window sees every key press first, as letters are typed anywhere in it.
  qApp->installEventFilter(this);

  resize(mainPanel_->width() + 16, mainPanel_->height() + menuBar_->sizeHint().height() + 16);
  shell::placeOverMain(*this, *mainPanel_, context_, kPlacementUp, kPlacementLeftShift);

  game_.subscribe([this](const HangmanView& view) { render(view); });
  game_.open();
}

HangmanWindow::~HangmanWindow() { game_.subscribe(nullptr); }

// ---- building the window ----

void HangmanWindow::createPanels() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  menuBar_ = new QMenuBar(this);
  layout->setMenuBar(menuBar_);
  client_ = new QWidget(this);
  layout->addWidget(client_);

  mainPanel_ = makePanel(client_, "mainPanel", {0, 0, 660, 420});
  drawing_ = new DrawingPanel(mainPanel_);
  drawing_->move(8, 8);

  message_ = makePanel(mainPanel_, "SSPanel8", {340, 8, 312, 84});
  message_->setBevel(Panel3D::Bevel::Inset, 2);
  setBold(message_, 12);
  letterPanel_ = makePanel(mainPanel_, "SSPanel16", {340, 100, 84, 84});
  setBold(letterPanel_, 40);
  letterPanel_->hide();

  auto* correctCaption = makePanel(mainPanel_, "wordsCorrectCaption", {432, 100, 140, 38});
  correctCaption->setCaption(std::string("Words Correct"));
  wordsCorrect_ = makePanel(mainPanel_, "SSPanel12", {576, 100, 76, 38});
  auto* wrongCaption = makePanel(mainPanel_, "wordsWrongCaption", {432, 146, 140, 38});
  wrongCaption->setCaption(std::string("Words Wrong"));
  wordsWrong_ = makePanel(mainPanel_, "SSPanel14", {576, 146, 76, 38});
  for (auto* counter : {correctCaption, wrongCaption, wordsCorrect_, wordsWrong_}) setBold(counter, 11);
  wordsCorrect_->setBevel(Panel3D::Bevel::Inset, 2);
  wordsWrong_->setBevel(Panel3D::Bevel::Inset, 2);

  innerPanels_ = {message_, letterPanel_, correctCaption, wrongCaption, wordsCorrect_, wordsWrong_};
}

void HangmanWindow::createLetters() {
  for (int i = 0; i < kLetterBoxCount; ++i) {
    auto* box = makePanel(mainPanel_, QString("letterBox_%1").arg(i), {8 + i * 25, 308, 23, 30});
    box->setBevel(Panel3D::Bevel::Inset, 1);
    box->setBackColor(shell::fromQColor(QApplication::palette().color(QPalette::Base)));
    setBold(box, 14);
    box->hide();
    letterBoxes_[i] = box;
  }
  // The level panel lies over the letter boxes; a click puts it away.
  levelPanel_ = makePanel(mainPanel_, "SSPanel15", {8, 308, 323, 30});
  connect(levelPanel_, &Panel3D::clicked, this, [this] { act([this] { game_.hideLevelPanel(); }); });

  letterButtonPanel_ = makePanel(mainPanel_, "letterButtonPanel", {8, 346, 644, 66});
  for (int i = 0; i < kLetterCount; ++i) {
    auto* button = new QPushButton(QString(QChar('A' + i)), letterButtonPanel_);
    button->setObjectName(QString("letterButton_%1").arg(i));
    button->setGeometry(4 + (i % 13) * 49, 4 + (i / 13) * 30, 46, 28);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    setBold(button, 11);
    connect(button, &QPushButton::clicked, this, [this, i] { act([this, i] { game_.guess(i); }); });
    letterButtons_[i] = button;
  }
  innerPanels_.push_back(levelPanel_);
  innerPanels_.push_back(letterButtonPanel_);
}

void HangmanWindow::createOptions() {
  auto framed = [this](const QString& title, const QString& name, const QRect& geometry) {
    auto* frame = new shell::Frame3D(title, mainPanel_, name);
    frame->setGeometry(geometry);
    frame->setAutoFillBackground(true);
    QPalette face = frame->palette();
    face.setColor(QPalette::Window, shell::toQColor(buttonFace_));
    // Locked during a game, the captions stay readable.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
      face.setColor(QPalette::Disabled, role, QColor(110, 110, 110));
    frame->setPalette(face);
    return frame;
  };
  levelFrame_ = framed(" &Word Level", "wordLevelFrame", {340, 192, 312, 50});
  for (int i = 0; i < 6; ++i) {
    auto* option = new shell::Option3D(kLevelCaptions[i], levelFrame_, QString("Option3D1_%1").arg(i));
    option->setGeometry(10 + i * 48, 20, i == 5 ? 60 : 44, 24);
    connect(option, &QRadioButton::clicked, this,
            [this, i] { act([this, i] { game_.setLevelChoice(levelChoiceFromIndex(i)); }); });
    levelOptions_[i] = option;
  }
  displayFrame_ = framed(" &Hangman Display", "hangmanDisplayFrame", {340, 248, 312, 50});
  const char* displayCaptions[2] = {"In Order", "In Random Order"};
  for (int i = 0; i < 2; ++i) {
    auto* option = new shell::Option3D(displayCaptions[i], displayFrame_, QString("SSOption1_%1").arg(i));
    option->setGeometry(10 + i * 120, 20, i == 0 ? 110 : 170, 24);
    auto order = i == 0 ? PartOrder::InOrder : PartOrder::InRandomOrder;
    connect(option, &QRadioButton::clicked, this, [this, order] { act([this, order] { game_.setPartOrder(order); }); });
    displayOptions_[i] = option;
  }
}

void HangmanWindow::createButtons() {
  startButton_ = new QPushButton("&Start", mainPanel_);
  startButton_->setObjectName("Command2");
  startButton_->setGeometry(340, 306, 150, 34);
  connect(startButton_, &QPushButton::clicked, this, [this] { act([this] { game_.start(); }); });
  exitButton_ = new QPushButton("E&xit", mainPanel_);
  exitButton_->setObjectName("Command1");
  exitButton_->setGeometry(502, 306, 150, 34);
  connect(exitButton_, &QPushButton::clicked, this, [this] { exitWindow(); });
  for (auto* button : {startButton_, exitButton_}) {
    button->setAutoDefault(false);
    setBold(button, 11);
  }
}

void HangmanWindow::createMenus() {
  optionsMenu_ = menuBar_->addMenu("&Options");
  optionsMenu_->addAction("Panel &Color", this, [this] {
    if (actionDepth_ == 0) act([this] { game_.choosePanelColor(); });
  });

  levelMenu_ = optionsMenu_->addMenu("&Word Level");
  auto* levelGroup = new QActionGroup(this);
  for (int i = 0; i < 6; ++i) {
    QAction* item = levelMenu_->addAction(kLevelItems[i]);
    item->setCheckable(true);
    levelGroup->addAction(item);
    connect(item, &QAction::triggered, this,
            [this, i] { act([this, i] { game_.setLevelChoice(levelChoiceFromIndex(i)); }); });
    levelItems_[i] = item;
  }

  displayMenu_ = optionsMenu_->addMenu("&Hangman Display");
  auto* displayGroup = new QActionGroup(this);
  const char* displayItems[2] = {"In &Order", "In &Random Order"};
  for (int i = 0; i < 2; ++i) {
    QAction* item = displayMenu_->addAction(displayItems[i]);
    item->setCheckable(true);
    displayGroup->addAction(item);
    auto order = i == 0 ? PartOrder::InOrder : PartOrder::InRandomOrder;
    connect(item, &QAction::triggered, this, [this, order] { act([this, order] { game_.setPartOrder(order); }); });
    displayItems_[i] = item;
  }

  startItem_ = optionsMenu_->addAction("&Start", this, [this] { act([this] { game_.start(); }); });
  nextItem_ = optionsMenu_->addAction("&Next", this, [this] { act([this] { game_.start(); }); });
  optionsMenu_->addAction("So&und", this, [this] { openSound(); });
  optionsMenu_->addAction("&Exit", this, [this] { exitWindow(); });

  menuBar_->addAction("&Help", this, [this] { openHelp(); });
}

// ---- showing the game ----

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
  const int level = indexOfLevelChoice(view.levelChoice);
  const int display = view.partOrder == PartOrder::InOrder ? 0 : 1;
  {
    QSignalBlocker block(levelOptions_[level]);
    levelOptions_[level]->setChecked(true);
  }
  {
    QSignalBlocker block(displayOptions_[display]);
    displayOptions_[display]->setChecked(true);
  }
  levelItems_[level]->setChecked(true);
  displayItems_[display]->setChecked(true);

  if (view.startFocusRequests != focusRequestsSeen_) {
    focusRequestsSeen_ = view.startFocusRequests;
    startButton_->setFocus();
  }
}

// ---- actions and closing ----

void HangmanWindow::act(const std::function<void()>& action) {
  ++actionDepth_;
  action();
  --actionDepth_;
  if (actionDepth_ > 0 || game_.operationRunning()) return;
  // A close asked for during the action happens now that it has ended.
  PendingClose pending = pendingClose_;
  pendingClose_ = PendingClose::None;
  if (pending == PendingClose::Exit) exitWindow();
  if (pending == PendingClose::CloseBox) close();
}

void HangmanWindow::reject() { exitWindow(); }

void HangmanWindow::exitWindow() {
  if (closing_) return;
  if (actionDepth_ > 0 || game_.operationRunning()) {
    pendingClose_ = PendingClose::Exit;
    return;
  }
  act([this] { game_.confirmExit(); });
  finishClosing();
}

void HangmanWindow::closeEvent(QCloseEvent* event) {
  if (closing_) {
    event->accept();
    return;
  }
  if (actionDepth_ > 0 || game_.operationRunning()) {
    // Never destroyed in the middle of a pause or an animation.
    if (pendingClose_ == PendingClose::None) pendingClose_ = PendingClose::CloseBox;
    event->ignore();
    return;
  }
  // The close box leaves without the save question.
  finishClosing();
  event->accept();
}

void HangmanWindow::finishClosing() {
  if (closing_) return;
  closing_ = true;
  shell::followActivityWindow(*this, context_);
  done(QDialog::Rejected);
}

void HangmanWindow::openHelp() {
  if (actionDepth_ > 0) return;
  act([this] {
    shell::followActivityWindow(*this, context_);
    context_.services.setPointer(core::Pointer::Busy);
    context_.state.instructionsPage = kInstructionsPage;
    if (dialogs_.instructions) dialogs_.instructions(context_);
  });
}

void HangmanWindow::openSound() {
  if (actionDepth_ > 0) return;
  act([this] {
    shell::followActivityWindow(*this, context_);
    // The sound window starts without a picked incorrect cue; the value the
    // rest of the program saw is put back afterwards.
    bool picked = context_.state.incorrectPreviewPicked;
    context_.state.incorrectPreviewPicked = false;
    if (dialogs_.soundSettings) dialogs_.soundSettings(context_);
    context_.state.incorrectPreviewPicked = picked;
  });
}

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
  act([this, code] { game_.typeCharacter(code); });
  return true;
}

void openHangmanWindow(shell::WindowContext& context) {
  HangmanWindow window(context);
  window.exec();
}

}  // namespace hangman
