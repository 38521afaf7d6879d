#include "activities/scrambler/ScramblerWindow.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "activities/scrambler/AttemptBox.h"
#include "activities/scrambler/ScramblerControlNames.h"
#include "activities/scrambler/ScramblerInstructionsWindow.h"
#include "shell/QtBridge.h"
#include "shell/WindowPlacement.h"
#include "shell/widgets/ChoiceGroup.h"
#include "shell/widgets/ControlName.h"
#include "shell/widgets/Controls3D.h"
#include "shell/widgets/Panel3D.h"
#include "shell/widgets/WidgetLooks.h"

namespace scrambler {

using shell::arrayName;

namespace {

using shell::Panel3D;
using shell::px;

// Placement over the main window (twips).
constexpr int kUpTwips = 300;
constexpr int kLeftShiftTwips = 45;
// The content panel and the rows it holds (pixels).
constexpr QSize kContentSize(640, 440);
constexpr int kFirstRowTop = 68;
constexpr int kGuideBoxTop = 64;
// The "Type=>" pointer's home inside the guide box: level with the first row.
constexpr QRect kPointerHome(6, kFirstRowTop - kGuideBoxTop + 5, 66, 30);
// Score boxes: one player above each other, more players side by side (twips).
constexpr int kSingleLeft = 575;
constexpr std::array<int, 2> kSingleTops = {275, 875};
constexpr std::array<int, 4> kSideBySideLefts = {90, 1030, 1970, 2910};
constexpr int kSideBySideTop = 415;
constexpr QSize kScoreBoxSize(60, 38);

const core::Color kWhiteRow = 0xFFFFFF;
const core::Color kGreyRow = 0xC0C0C0;
// Unchosen options are white: a dark frame keeps them readable.
const core::Color kFrameBack = core::kPalette[8];

Panel3D* panel(QWidget* parent, const QString& name, QRect geometry, Panel3D::Bevel bevel = Panel3D::Bevel::Raised) {
  auto* p = new Panel3D(parent, name);
  p->setGeometry(geometry);
  p->setBevel(bevel);
  return p;
}

// Labels and option captions alike, locked or not.
void setTextColor(QWidget* w, core::Color color) {
  shell::setTextColor(w, color, {QPalette::WindowText, QPalette::ButtonText});
}

core::Color toneColor(InfoTone tone) {
  switch (tone) {
    case InfoTone::Right: return core::kPalette[14];
    case InfoTone::Wrong: return core::kPalette[12];
    case InfoTone::Normal: break;
  }
  return core::kPalette[10];
}

}  // namespace

// The countdown digits stand over the bar, half on its blue fill and half on
// the grey rest: each part of the digits takes the colour readable on the
// ground behind it.
class CountdownDigits : public QLabel {
 public:
  explicit CountdownDigits(QWidget* parent) : QLabel(parent) {}
  void setCountdown(const QString& text, int fillPercent) {
    if (text == this->text() && fillPercent == fill_) return;
    fill_ = fillPercent;
    setText(text);
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setFont(font());
    const int filledWidth = width() * fill_ / 100;
    p.setClipRect(0, 0, filledWidth, height());
    p.setPen(Qt::white);
    p.drawText(rect(), Qt::AlignCenter, text());
    p.setClipRect(filledWidth, 0, width() - filledWidth, height());
    p.setPen(Qt::black);
    p.drawText(rect(), Qt::AlignCenter, text());
  }

 private:
  int fill_ = 0;
};

ScramblerWindow::ScramblerWindow(shell::WindowContext& context)
    : ActivityWindow(context, CloseBox::Asks), game_(context.services, context.state) {
  setObjectName(names::kWindow);
  setWindowTitle("Word Scrambler Activity");
  createChoices();
  createMenus();
  createContentPanel();
  connectControls();
  countdownTimer_.setObjectName(names::kCountdownTimer);
  countdownTimer_.setInterval(1000);
  connect(&countdownTimer_, &QTimer::timeout, this, [this] { run([this] { game_.tick(); }); });
  holdDuringDialogs(countdownTimer_);

  game_.subscribe([this](const ScramblerView&) { renderView(); });
  start(game_);
  shell::placeOverMain(*this, *contentPanel_, context, kUpTwips, kLeftShiftTwips);
  loadPicture();
  applyFixedColors();
  renderView();
}

ScramblerWindow::~ScramblerWindow() {
  countdownTimer_.stop();
  game_.subscribe(nullptr);
}

// ---------------------------------------------------------------- building

void ScramblerWindow::createChoices() {
  playerChoices_ = new shell::ChoiceGroup(this, [this](int i) { run([this, i] { game_.setPlayers(i + 1); }); });
  levelChoices_ = new shell::ChoiceGroup(this, [this](int i) { run([this, i] { game_.setLevel(i + 1); }); });
  turnRuleChoices_ = new shell::ChoiceGroup(this, [this](int i) {
    run([this, i] { game_.setTurnRule(i == 0 ? TurnRule::UntilWrong : TurnRule::NextPlayer); });
  });
  timerChoices_ = new shell::ChoiceGroup(this, [this](int i) {
    run([this, i] { game_.setTimer(i == 0 ? TimerOption::Off : TimerOption::On); });
  });
}

void ScramblerWindow::createMenus() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  menuBar_ = new QMenuBar(this);
  layout->setMenuBar(menuBar_);
  area_ = new QWidget(this);
  area_->setObjectName("Form6Area");
  area_->setMinimumSize(kContentSize);
  layout->addWidget(area_);

  optionsMenu_ = menuBar_->addMenu("&Options");
  optionsMenu_->addAction("Panel C&olor", this, [this] { runDialog([this] { game_.choosePanelColor(); }); });
  optionsMenu_->addSeparator();

  playersMenu_ = optionsMenu_->addMenu("&Players");
  for (int i = 0; i < 4; ++i) playerChoices_->add(i, nullptr, playersMenu_->addAction(QString("&%1").arg(i + 1)));
  turnRuleMenu_ = optionsMenu_->addMenu("P&layer Option");
  turnRuleChoices_->add(0, nullptr, turnRuleMenu_->addAction("&Until Wrong"));
  turnRuleChoices_->add(1, nullptr, turnRuleMenu_->addAction("&Next Player"));
  levelMenu_ = optionsMenu_->addMenu("&Difficulty Level");
  for (int i = 0; i < 6; ++i) levelChoices_->add(i, nullptr, levelMenu_->addAction(QString("&%1").arg(i + 1)));
  optionsMenu_->addSeparator();
  checkItem_ = optionsMenu_->addAction("&Check", this, [this] { run([this] { game_.check(); }); });
  // One ticked item switches the timer on and off.
  timerItem_ = optionsMenu_->addAction("&Timer");
  timerItem_->setCheckable(true);
  connect(timerItem_, &QAction::triggered, this, [this] {
    const TimerOption other = game_.view().timer == TimerOption::On ? TimerOption::Off : TimerOption::On;
    run([this, other] { game_.setTimer(other); });
  });
  optionsMenu_->addSeparator();
  helpDisplayItem_ = optionsMenu_->addAction("H&elp Display", this, [this] {
    const bool on = !game_.view().helpOn;
    run([this, on] { game_.setHelp(on); });
  });
  helpDisplayItem_->setCheckable(true);
  viewPanelsItem_ = optionsMenu_->addAction("&View Panels", this, [this] {
    const bool on = !game_.view().panelsOn;
    run([this, on] { game_.setPanels(on); });
  });
  viewPanelsItem_->setCheckable(true);
  optionsMenu_->addSeparator();
  startItem_ = optionsMenu_->addAction("&Start", this, [this] { run([this] { game_.start(); }); });
  nextItem_ = optionsMenu_->addAction("&Next", this, [this] { run([this] { game_.start(); }); });
  optionsMenu_->addSeparator();
  optionsMenu_->addAction("So&und", this, [this] { openSoundSettings(); });
  optionsMenu_->addSeparator();
  optionsMenu_->addAction("E&xit", this, &ScramblerWindow::reject);

  menuBar_->addAction("&Help", this, &ScramblerWindow::showInstructions);
  useOptionsMenu(*optionsMenu_);
}

void ScramblerWindow::createContentPanel() {
  contentPanel_ = panel(area_, names::kContentPanel, QRect(QPoint(0, 0), kContentSize));
  backgroundPicture_ = new QLabel(contentPanel_);
  backgroundPicture_->setObjectName(names::kBackgroundPicture);
  backgroundPicture_->setGeometry(contentPanel_->rect().adjusted(2, 2, -2, -2));
  backgroundPicture_->setScaledContents(true);
  backgroundPicture_->lower();

  scrambledWord_ = panel(contentPanel_, names::kScrambledWord, QRect(10, 8, 620, 50), Panel3D::Bevel::Inset);
  QFont big = scrambledWord_->font();
  big.setPointSize(22);
  big.setBold(true);
  scrambledWord_->setFont(big);
  createAttemptArea();

  helpLine_ = panel(contentPanel_, names::kHelpLine, QRect(10, 166, 620, 30), Panel3D::Bevel::Inset);
  infoLine_ = panel(contentPanel_, names::kInfoLine, QRect(10, 200, 620, 30), Panel3D::Bevel::Inset);
  infoLine_->setBackColor(core::kBlack);  // the coloured information texts need a dark ground
  QFont infoFont = infoLine_->font();
  infoFont.setBold(true);
  infoLine_->setFont(infoFont);
  createBottomBar();
}

void ScramblerWindow::createAttemptArea() {
  firstRow_ = panel(contentPanel_, names::kFirstRow, QRect(136, kFirstRowTop, 368, 40));
  firstAttempt_ = new AttemptBox(firstRow_, names::kFirstAttempt);
  firstAttempt_->setGeometry(6, 5, 356, 30);
  secondRow_ = panel(contentPanel_, names::kSecondRow, QRect(136, kFirstRowTop + px(kPointerSlideTwips), 368, 40));
  secondAttempt_ = new AttemptBox(secondRow_, names::kSecondAttempt);
  secondAttempt_->setGeometry(6, 5, 356, 30);

  guideBox_ = panel(contentPanel_, names::kGuideBox, QRect(10, kGuideBoxTop, 118, 96));
  typePointer_ = panel(guideBox_, names::kTypePointer, kPointerHome);
  typePointer_->setCaption(QString("Type=>"));
  QFont pointerFont = typePointer_->font();
  pointerFont.setBold(true);
  typePointer_->setFont(pointerFont);
  smileFrame_ = panel(guideBox_, names::kSmileFrame, QRect(78, 30, 36, 36), Panel3D::Bevel::None);
  smile_ = new QLabel(smileFrame_);
  smile_->setObjectName(names::kSmile);
  smile_->setGeometry(2, 2, 32, 32);
  smile_->setPixmap(smilingFace(devicePixelRatioF()));
  smileFrame_->hide();

  gaugeBox_ = panel(contentPanel_, names::kGaugeBox, QRect(512, kGuideBoxTop, 118, 96));
  gaugeBox_->setCaptionAlignment(Qt::AlignTop | Qt::AlignHCenter);
  wordsUsedGauge_ = new QProgressBar(gaugeBox_);
  wordsUsedGauge_->setObjectName(names::kGauge);
  wordsUsedGauge_->setGeometry(9, 48, 100, 40);
  wordsUsedGauge_->setRange(0, 100);
  wordsUsedGauge_->setTextVisible(false);
  gaugeText_ = panel(wordsUsedGauge_, names::kGaugeText, QRect(0, 0, 44, 16), Panel3D::Bevel::None);
  // Without a bevel the whole panel holds the caption's line.
  gaugeText_->setBevel(Panel3D::Bevel::None, 0);
  gaugeText_->setCaption(QString("0%"));
}

void ScramblerWindow::createBottomBar() {
  bottomBar_ = panel(contentPanel_, names::kBottomBar, QRect(10, 236, 620, 196));

  timerFrame_ = new shell::Frame3D("&Timer", bottomBar_, arrayName(names::kFrame, 1));
  timerFrame_->setGeometry(6, 4, 100, 92);
  const char* timerCaptions[2] = {"Off", "On"};
  for (int i = 0; i < 2; ++i) {
    timerOptions_[i] = new shell::Option3D(timerCaptions[i], timerFrame_, arrayName(names::kTimerOption, i));
    timerOptions_[i]->setGeometry(8 + 44 * i, 20, 44, 20);
    timerChoices_->add(i, timerOptions_[i], nullptr);
  }
  countdownBar_ = panel(timerFrame_, names::kCountdownBar, QRect(8, 46, 84, 38), Panel3D::Bevel::Inset);
  countdownBar_->setFillPercent(0);
  countdownBar_->setFillColor(core::kPalette[9]);
  countdownDigits_ = new CountdownDigits(countdownBar_);
  countdownDigits_->setObjectName(names::kCountdownDigits);
  countdownDigits_->setGeometry(countdownBar_->rect());
  QFont countdownFont("MS Sans Serif");
  countdownFont.setPointSizeF(13.5);
  countdownFont.setBold(true);
  countdownDigits_->setFont(countdownFont);

  levelFrame_ = new shell::Frame3D("&Difficulty Level", bottomBar_, arrayName(names::kFrame, 2));
  levelFrame_->setGeometry(110, 4, 120, 92);
  for (int i = 0; i < 6; ++i) {
    levelOptions_[i] = new shell::Option3D(QString::number(i + 1), levelFrame_, arrayName(names::kLevelOption, i));
    levelOptions_[i]->setGeometry(8 + 38 * (i % 3), 24 + 30 * (i / 3), 36, 22);
    levelChoices_->add(i, levelOptions_[i], nullptr);
  }

  buttonBox_ = panel(bottomBar_, arrayName(names::kButtonBox, 0), QRect(234, 4, 118, 188));
  checkButton_ = new QPushButton("&Check", buttonBox_);
  checkButton_->setObjectName(names::kCheckButton);
  checkButton_->setGeometry(8, 6, 102, 28);
  startButton_ = new QPushButton("&Start", buttonBox_);
  startButton_->setObjectName(names::kStartButton);
  startButton_->setGeometry(8, 38, 102, 28);
  exitButton_ = new QPushButton("E&xit", buttonBox_);
  exitButton_->setObjectName(names::kExitButton);
  exitButton_->setGeometry(8, 70, 102, 28);
  // Enter on a focused button presses it, as Space does.
  for (QPushButton* b : {checkButton_, startButton_, exitButton_}) b->setAutoDefault(true);
  helpDisplayBox_ = new shell::Check3D("H&elp Display", buttonBox_, names::kHelpDisplayBox);
  helpDisplayBox_->setGeometry(8, 110, 106, 22);
  viewPanelsBox_ = new shell::Check3D("&View Panels", buttonBox_, names::kViewPanelsBox);
  viewPanelsBox_->setGeometry(8, 138, 106, 22);

  playersFrame_ = new shell::Frame3D("&Players", bottomBar_, arrayName(names::kFrame, 0));
  playersFrame_->setGeometry(6, 100, 100, 92);
  for (int i = 0; i < 4; ++i) {
    playerOptions_[i] = new shell::Option3D(QString::number(i + 1), playersFrame_, arrayName(names::kPlayerOption, i));
    playerOptions_[i]->setGeometry(10 + 44 * (i % 2), 24 + 30 * (i / 2), 40, 22);
    playerChoices_->add(i, playerOptions_[i], nullptr);
  }
  turnRuleFrame_ = new shell::Frame3D("P&layer Option ", bottomBar_, names::kTurnRuleFrame);
  turnRuleFrame_->setGeometry(110, 100, 120, 92);
  const char* ruleCaptions[2] = {"Until Wrong", "Next Player"};
  for (int i = 0; i < 2; ++i) {
    turnRuleOptions_[i] = new shell::Option3D(ruleCaptions[i], turnRuleFrame_, arrayName(names::kTurnRuleOption, i));
    turnRuleOptions_[i]->setGeometry(8, 26 + 28 * i, 108, 22);
    turnRuleChoices_->add(i, turnRuleOptions_[i], nullptr);
  }

  createPlayersBox(bottomBar_);
}

void ScramblerWindow::createPlayersBox(QWidget* bar) {
  playersBox_ = panel(bar, arrayName(names::kButtonBox, 4), QRect(356, 4, 258, 188));
  playersBox_->setCaptionAlignment(Qt::AlignTop | Qt::AlignHCenter);
  const std::array<const char*, 4> designCaptions = {"Score", "Accuracy", "Player 3", "Player 4"};
  for (int i = 0; i < 4; ++i) {
    scoreBoxes_[i] = panel(playersBox_, arrayName(names::kScoreBox, i),
                           QRect(QPoint(px(kSideBySideLefts[i]), px(kSideBySideTop)), kScoreBoxSize));
    scoreBoxes_[i]->setCaption(QString(designCaptions[i]));
    scoreBoxes_[i]->setCaptionAlignment(Qt::AlignTop | Qt::AlignHCenter);
    scoreTexts_[i] = panel(scoreBoxes_[i], arrayName(names::kScoreText, i), QRect(4, 17, 52, 18), Panel3D::Bevel::Inset);
  }
  accuracyBar_ = panel(scoreBoxes_[1], names::kAccuracyBar, QRect(4, 17, 52, 18), Panel3D::Bevel::Inset);
  // A thin bevel leaves the bar's percentage a whole line of text.
  accuracyBar_->setBevel(Panel3D::Bevel::Inset, 1);
  accuracyBar_->setFillPercent(0);
  accuracyBar_->setFillColor(core::kPalette[10]);
}

void ScramblerWindow::connectControls() {
  connect(checkButton_, &QPushButton::clicked, this, [this] { run([this] { game_.check(); }); });
  connect(startButton_, &QPushButton::clicked, this, [this] { run([this] { game_.start(); }); });
  connect(exitButton_, &QPushButton::clicked, this, &ScramblerWindow::reject);
  for (AttemptBox* box : {firstAttempt_, secondAttempt_}) {
    connect(box, &AttemptBox::typed, this, [this](char32_t code) { run([this, code] { game_.key(code); }); });
    connect(box, &AttemptBox::enterPressed, this, [this] { run([this] { game_.check(); }); });
    connect(box, &AttemptBox::clicked, this, [this] { run([this] { game_.check(); }); });
  }
  connect(helpDisplayBox_, &QCheckBox::clicked, this, [this](bool on) { run([this, on] { game_.setHelp(on); }); });
  connect(viewPanelsBox_, &QCheckBox::clicked, this, [this](bool on) { run([this, on] { game_.setPanels(on); }); });
}

void ScramblerWindow::loadPicture() {
  // The picture the game drew; a missing or unreadable file leaves the
  // panel's plain colour. Read as an image: QPixmap::load would also keep the
  // 1.2 MB picture in the program-wide pixmap cache after the window has closed.
  QImage picture;
  if (picture.load(QString::fromStdString(game_.view().backgroundPicture))) {
    backgroundPicture_->setPixmap(QPixmap::fromImage(std::move(picture)));
  }
}

void ScramblerWindow::applyFixedColors() {
  const core::Color face = context().services.buttonFaceColor();
  for (Panel3D* p : {scrambledWord_, bottomBar_, buttonBox_, playersBox_, countdownBar_, gaugeBox_, guideBox_,
                     typePointer_, accuracyBar_, helpLine_, firstRow_, secondRow_, gaugeText_, smileFrame_}) {
    p->setBackColor(face);
  }
  for (int i = 0; i < 4; ++i) {
    scoreBoxes_[i]->setBackColor(face);
    scoreTexts_[i]->setBackColor(face);
  }
  for (QWidget* frame : std::initializer_list<QWidget*>{timerFrame_, levelFrame_, playersFrame_, turnRuleFrame_}) {
    shell::setBackground(frame, kFrameBack);
    setTextColor(frame, core::kWhite);
  }
}

// ---------------------------------------------------------------- showing the view

void ScramblerWindow::renderView() {
  const ScramblerView& v = game_.view();
  contentPanel_->setBackColor(v.panelColor);
  scrambledWord_->setCaption(v.scrambledText);
  firstAttempt_->setText(QString::fromStdString(v.firstText));
  firstAttempt_->setLook(v.firstLook);
  secondAttempt_->setText(QString::fromStdString(v.secondText));
  secondAttempt_->setLook(v.secondLook);
  const core::Color firstRow = v.activeRow == AttemptRow::First ? kWhiteRow : kGreyRow;
  const core::Color secondRow = v.activeRow == AttemptRow::Second ? kWhiteRow : kGreyRow;
  firstRow_->setBackColor(firstRow);
  firstAttempt_->setBackColor(firstRow);
  secondRow_->setBackColor(secondRow);
  secondAttempt_->setBackColor(secondRow);

  infoLine_->setCaption(v.infoText);
  infoLine_->setForeColor(toneColor(v.infoTone));
  helpLine_->setCaption(v.helpText);
  playersBox_->setCaption(v.statusText);
  renderScoreBoxes(v);

  gaugeBox_->setCaption(v.gaugeLabel);
  wordsUsedGauge_->setValue(v.gaugePercent);
  gaugeText_->setCaption(v.gaugeText);
  renderCountdown(v);

  typePointer_->setVisible(v.pointerRow != AttemptRow::None);
  typePointer_->move(kPointerHome.left(), kPointerHome.top() + px(v.pointerDropTwips));
  smileFrame_->setVisible(v.smileShown);
  gaugeBox_->setVisible(v.panelsOn);
  guideBox_->setVisible(v.panelsOn);
  renderOptions(v);

  checkButton_->setEnabled(v.checkEnabled);
  checkItem_->setEnabled(v.checkEnabled);
  startButton_->setEnabled(v.startEnabled);
  startButton_->setText(QString::fromStdString(v.startCaption));
  startItem_->setVisible(!v.nextMenuShown);
  nextItem_->setVisible(v.nextMenuShown);
  startItem_->setEnabled(v.startEnabled);
  nextItem_->setEnabled(v.startEnabled);
  // While a word is in play, Tab moves only between the boxes and the options.
  const Qt::FocusPolicy tabPolicy = v.wordInPlay ? Qt::NoFocus : Qt::StrongFocus;
  for (QWidget* w : std::initializer_list<QWidget*>{checkButton_, exitButton_, helpDisplayBox_, viewPanelsBox_}) {
    w->setFocusPolicy(tabPolicy);
  }
  if (v.focus.serial != focusSeen_) {
    focusSeen_ = v.focus.serial;
    applyFocus(v.focus.target);
  }
}

void ScramblerWindow::renderScoreBoxes(const ScramblerView& v) {
  for (int i = 0; i < 4; ++i) {
    const ScoreBoxView& box = v.scoreBoxes[i];
    Panel3D* p = scoreBoxes_[i];
    p->setVisible(box.shown);
    p->setEnabled(box.active);
    p->setCaption(box.caption);
    p->setForeColor(box.active ? core::kBlack : core::kPalette[8]);
    if (v.players == 1 && i < 2) {
      p->move(px(kSingleLeft), px(kSingleTops[i]));
    } else {
      p->move(px(kSideBySideLefts[i]), px(kSideBySideTop));
    }
    scoreTexts_[i]->setCaption(box.scoreText);
    scoreTexts_[i]->setVisible(box.scoreShown);
  }
  accuracyBar_->setVisible(v.accuracyShown);
  accuracyBar_->setFillPercent(v.accuracyPercent);
  accuracyBar_->setCaption(QString("%1%").arg(v.accuracyPercent));
}

void ScramblerWindow::renderCountdown(const ScramblerView& v) {
  countdownBar_->setVisible(v.countdownShown);
  countdownBar_->setFillPercent(v.countdownBarPercent);
  countdownDigits_->setCountdown(QString::fromStdString(v.countdownText), v.countdownBarPercent);
  if (!v.countdownRunning) {
    countdownTimer_.stop();
  } else if (!countdownTimer_.isActive() || v.countdownRestarts != seenCountdownRestarts_) {
    countdownTimer_.start();  // a restart counts a whole second from now
  }
  seenCountdownRestarts_ = v.countdownRestarts;
}

void ScramblerWindow::renderOptions(const ScramblerView& v) {
  const int timerIndex = v.timer == TimerOption::On ? 1 : 0;
  const int ruleIndex = v.turnRule == TurnRule::NextPlayer ? 1 : 0;
  playerChoices_->show(v.players - 1);
  levelChoices_->show(v.level - 1);
  timerChoices_->show(timerIndex);
  turnRuleChoices_->show(ruleIndex);
  // The chosen option is written in black on white, the others in white.
  auto colourCaptions = [](const auto& options, int chosen) {
    for (int i = 0; i < static_cast<int>(options.size()); ++i) {
      setTextColor(options[i], i == chosen ? core::kBlack : core::kWhite);
    }
  };
  colourCaptions(playerOptions_, v.players - 1);
  colourCaptions(levelOptions_, v.level - 1);
  colourCaptions(timerOptions_, timerIndex);
  colourCaptions(turnRuleOptions_, ruleIndex);
  timerItem_->setChecked(v.timer == TimerOption::On);

  for (QWidget* frame : std::initializer_list<QWidget*>{timerFrame_, levelFrame_, playersFrame_}) {
    frame->setEnabled(v.optionsEnabled);
  }
  for (QMenu* menu : {playersMenu_, levelMenu_}) menu->setEnabled(v.optionsEnabled);
  timerItem_->setEnabled(v.optionsEnabled);
  turnRuleFrame_->setEnabled(v.turnRuleEnabled);
  turnRuleMenu_->setEnabled(v.turnRuleEnabled);

  {
    QSignalBlocker block(helpDisplayBox_);
    helpDisplayBox_->setChecked(v.helpOn);
  }
  helpDisplayItem_->setChecked(v.helpOn);
  {
    QSignalBlocker block(viewPanelsBox_);
    viewPanelsBox_->setChecked(v.panelsOn);
  }
  viewPanelsItem_->setChecked(v.panelsOn);
}

void ScramblerWindow::applyFocus(FocusTarget target) {
  switch (target) {
    case FocusTarget::FirstBox: firstAttempt_->setFocus(); break;
    case FocusTarget::SecondBox: secondAttempt_->setFocus(); break;
    case FocusTarget::StartButton:
      if (startButton_->isEnabled()) startButton_->setFocus();
      break;
  }
}

void ScramblerWindow::placeGaugeText() {
  // Centred on the gauge, 30 twips right and 75 twips below its middle.
  int left = wordsUsedGauge_->width() / 2 - gaugeText_->width() / 2 + px(30);
  int top = wordsUsedGauge_->height() / 2 + px(75);
  gaugeText_->move(left, std::min(top, wordsUsedGauge_->height() - gaugeText_->height()));
}

// ---------------------------------------------------------------- dialogs and showing

void ScramblerWindow::showInstructions() {
  runDialog([this] {
    context().services.setPointer(core::Pointer::Busy);
    ScramblerInstructionsWindow instructions(context(), this);
    instructions.exec();
  });
  if (isVisible() && startButton_->isEnabled()) startButton_->setFocus();
}

void ScramblerWindow::showEvent(QShowEvent* event) {
  ActivityWindow::showEvent(event);
  placeGaugeText();
  if (startButton_->isVisible() && startButton_->isEnabled()) startButton_->setFocus();
}

void openWordScrambler(shell::WindowContext& context) { shell::openActivityWindow<ScramblerWindow>(context); }

}  // namespace scrambler
