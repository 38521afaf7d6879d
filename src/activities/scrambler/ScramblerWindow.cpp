#include "activities/scrambler/ScramblerWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "activities/scrambler/AttemptBox.h"
#include "activities/scrambler/ScramblerInstructionsWindow.h"
#include "core/OpenDataFile.h"
#include "core/SettingsStore.h"
#include "shell/OptionsPopup.h"
#include "shell/QtBridge.h"
#include "shell/SharedDialogs.h"
#include "shell/WindowPlacement.h"
#include "shell/widgets/Controls3D.h"
#include "shell/widgets/Panel3D.h"

namespace scrambler {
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

QString optionName(const char* base, int index) { return QString("%1(%2)").arg(base).arg(index); }

Panel3D* panel(QWidget* parent, const QString& name, QRect geometry, Panel3D::Bevel bevel = Panel3D::Bevel::Raised) {
  auto* p = new Panel3D(parent, name);
  p->setGeometry(geometry);
  p->setBevel(bevel);
  return p;
}

void setTextColor(QWidget* w, core::Color color) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::WindowText, shell::toQColor(color));
  pal.setColor(QPalette::ButtonText, shell::toQColor(color));
  w->setPalette(pal);
}

void setBackground(QWidget* w, core::Color color) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, shell::toQColor(color));
  w->setPalette(pal);
  w->setAutoFillBackground(true);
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

Form6::Form6(shell::WindowContext& context)
    : QDialog(context.mainWindow),
      context_(context),
      game_(context.services, context.state),
      colorPrompt_(context.services, core::PanelColorWindow::WordScrambler) {
  setObjectName("Form6");
  setWindowTitle("Word Scrambler Activity");
  setModal(true);
  createMenus();
  createContentPanel();
  connectControls();
  timer1_.setInterval(1000);
  connect(&timer1_, &QTimer::timeout, this, [this] { run([this] { game_.tick(); }); });

  game_.setPublisher([this] { render(); });
  game_.load();
  pointerHomeTop_ = panel3D20_->y();
  shell::placeOverMain(*this, *panel3D4_, context_, kUpTwips, kLeftShiftTwips);
  loadPicture();
  applyColors();
  render();
}

Form6::~Form6() { timer1_.stop(); }

// ---------------------------------------------------------------- building

void Form6::createMenus() {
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
  optionsMenu_->addAction("Panel C&olor", this, &Form6::choosePanelColor);
  optionsMenu_->addSeparator();

  playersMenu_ = optionsMenu_->addMenu("&Players");
  auto* playersGroup = new QActionGroup(this);
  for (int i = 0; i < 4; ++i) {
    playerItems_[i] = playersMenu_->addAction(QString("&%1").arg(i + 1));
    playerItems_[i]->setCheckable(true);
    playersGroup->addAction(playerItems_[i]);
    connect(playerItems_[i], &QAction::triggered, this, [this, i] { run([this, i] { game_.setPlayers(i + 1); }, false); });
  }
  turnRuleMenu_ = optionsMenu_->addMenu("P&layer Option");
  auto* ruleGroup = new QActionGroup(this);
  const std::array<std::pair<const char*, TurnRule>, 2> rules = {
      {{"&Until Wrong", TurnRule::UntilWrong}, {"&Next Player", TurnRule::NextPlayer}}};
  for (int i = 0; i < 2; ++i) {
    turnRuleItems_[i] = turnRuleMenu_->addAction(rules[i].first);
    turnRuleItems_[i]->setCheckable(true);
    ruleGroup->addAction(turnRuleItems_[i]);
    TurnRule rule = rules[i].second;
    connect(turnRuleItems_[i], &QAction::triggered, this, [this, rule] { run([this, rule] { game_.setTurnRule(rule); }, false); });
  }
  levelMenu_ = optionsMenu_->addMenu("&Difficulty Level");
  auto* levelGroup = new QActionGroup(this);
  for (int i = 0; i < 6; ++i) {
    levelItems_[i] = levelMenu_->addAction(QString("&%1").arg(i + 1));
    levelItems_[i]->setCheckable(true);
    levelGroup->addAction(levelItems_[i]);
    connect(levelItems_[i], &QAction::triggered, this, [this, i] { run([this, i] { game_.setLevel(i + 1); }, false); });
  }
  optionsMenu_->addSeparator();
  checkItem_ = optionsMenu_->addAction("&Check", this, [this] { run([this] { game_.check(); }); });
  timerItem_ = optionsMenu_->addAction("&Timer");
  timerItem_->setCheckable(true);
  connect(timerItem_, &QAction::triggered, this, [this] {
    TimerOption other = game_.view().timer == TimerOption::On ? TimerOption::Off : TimerOption::On;
    run([this, other] { game_.setTimer(other); }, false);
  });
  optionsMenu_->addSeparator();
  // These two switch their check boxes, whose clicks do the work.
  helpDisplayItem_ = optionsMenu_->addAction("H&elp Display", this, [this] { check3D1_->click(); });
  helpDisplayItem_->setCheckable(true);
  viewPanelsItem_ = optionsMenu_->addAction("&View Panels", this, [this] { check3D2_->click(); });
  viewPanelsItem_->setCheckable(true);
  optionsMenu_->addSeparator();
  startItem_ = optionsMenu_->addAction("&Start", this, [this] { run([this] { game_.start(); }); });
  nextItem_ = optionsMenu_->addAction("&Next", this, [this] { run([this] { game_.start(); }); });
  optionsMenu_->addSeparator();
  optionsMenu_->addAction("So&und", this, &Form6::chooseSound);
  optionsMenu_->addSeparator();
  optionsMenu_->addAction("E&xit", this, &Form6::reject);
  connect(optionsMenu_, &QMenu::aboutToShow, this, [this] { shell::followActivityWindow(*this, context_); });

  menuBar_->addAction("&Help", this, &Form6::showInstructions);
  shell::installOptionsPopup(*this, *optionsMenu_);
}

void Form6::createContentPanel() {
  panel3D4_ = panel(area_, "Panel3D4", QRect(QPoint(0, 0), kContentSize));
  image2_ = new QLabel(panel3D4_);
  image2_->setObjectName("Image2");
  image2_->setGeometry(panel3D4_->rect().adjusted(2, 2, -2, -2));
  image2_->setScaledContents(true);
  image2_->lower();

  panel3D1_ = panel(panel3D4_, "Panel3D1", QRect(10, 8, 620, 50), Panel3D::Bevel::Inset);
  QFont big = panel3D1_->font();
  big.setPointSize(22);
  big.setBold(true);
  panel3D1_->setFont(big);
  createAttemptArea();

  panel3D2_ = panel(panel3D4_, "Panel3D2", QRect(10, 166, 620, 30), Panel3D::Bevel::Inset);
  panel3D3_ = panel(panel3D4_, "Panel3D3", QRect(10, 200, 620, 30), Panel3D::Bevel::Inset);
  panel3D3_->setBackColor(core::kBlack);  // the coloured information texts need a dark ground
  QFont infoFont = panel3D3_->font();
  infoFont.setBold(true);
  panel3D3_->setFont(infoFont);
  createBottomBar();
}

void Form6::createAttemptArea() {
  panel3D15_ = panel(panel3D4_, "Panel3D15", QRect(136, kFirstRowTop, 368, 40));
  command3D1_ = new AttemptBox(panel3D15_, "Command3D1");
  command3D1_->setGeometry(6, 5, 356, 30);
  panel3D16_ = panel(panel3D4_, "Panel3D16", QRect(136, kFirstRowTop + px(kPointerSlideTwips), 368, 40));
  command3D2_ = new AttemptBox(panel3D16_, "Command3D2");
  command3D2_->setGeometry(6, 5, 356, 30);

  panel3D19_ = panel(panel3D4_, "Panel3D19", QRect(10, kGuideBoxTop, 118, 96));
  // The pointer's home: level with the first attempt row.
  panel3D20_ = panel(panel3D19_, "Panel3D20", QRect(6, kFirstRowTop - kGuideBoxTop + 5, 66, 30));
  panel3D20_->setCaption(QString("Type=>"));
  QFont pointerFont = panel3D20_->font();
  pointerFont.setBold(true);
  panel3D20_->setFont(pointerFont);
  panel3D7_ = panel(panel3D19_, "Panel3D7", QRect(78, 30, 36, 36), Panel3D::Bevel::None);
  image1_ = new QLabel(panel3D7_);
  image1_->setObjectName("Image1");
  image1_->setGeometry(2, 2, 32, 32);
  image1_->setPixmap(smilingFace());
  panel3D7_->hide();

  panel3D17_ = panel(panel3D4_, "Panel3D17", QRect(512, kGuideBoxTop, 118, 96));
  panel3D17_->setCaptionAlignment(Qt::AlignTop | Qt::AlignHCenter);
  gauge1_ = new QProgressBar(panel3D17_);
  gauge1_->setObjectName("Gauge1");
  gauge1_->setGeometry(9, 48, 100, 40);
  gauge1_->setRange(0, 100);
  gauge1_->setTextVisible(false);
  panel3D21_ = panel(gauge1_, "Panel3D21", QRect(0, 0, 44, 16), Panel3D::Bevel::None);
  panel3D21_->setCaption(QString("0%"));
}

void Form6::createBottomBar() {
  panel3D5_ = panel(panel3D4_, "Panel3D5", QRect(10, 236, 620, 196));

  timerFrame_ = new shell::Frame3D("&Timer", panel3D5_, "Frame3D1(1)");
  timerFrame_->setGeometry(6, 4, 100, 92);
  option3D2_[0] = new shell::Option3D("Off", timerFrame_, "Option3D2(0)");
  option3D2_[0]->setGeometry(8, 20, 44, 20);
  option3D2_[1] = new shell::Option3D("On", timerFrame_, "Option3D2(1)");
  option3D2_[1]->setGeometry(52, 20, 44, 20);
  panel3D13_ = panel(timerFrame_, "Panel3D13", QRect(8, 46, 84, 38), Panel3D::Bevel::Inset);
  panel3D13_->setFillPercent(0);
  panel3D13_->setFillColor(core::kPalette[9]);
  label3_ = new QLabel(panel3D13_);
  label3_->setObjectName("Label3");
  label3_->setGeometry(panel3D13_->rect());
  label3_->setAlignment(Qt::AlignCenter);
  QFont countdownFont("MS Sans Serif");
  countdownFont.setPointSizeF(13.5);
  countdownFont.setBold(true);
  label3_->setFont(countdownFont);

  levelFrame_ = new shell::Frame3D("&Difficulty Level", panel3D5_, "Frame3D1(2)");
  levelFrame_->setGeometry(110, 4, 120, 92);
  for (int i = 0; i < 6; ++i) {
    option3D3_[i] = new shell::Option3D(QString::number(i + 1), levelFrame_, optionName("Option3D3", i));
    option3D3_[i]->setGeometry(8 + 38 * (i % 3), 24 + 30 * (i / 3), 36, 22);
  }

  buttonsPanel_ = panel(panel3D5_, "Panel3D6(0)", QRect(234, 4, 118, 188));
  command1_ = new QPushButton("&Check", buttonsPanel_);
  command1_->setObjectName("Command1");
  command1_->setGeometry(8, 6, 102, 28);
  command2_ = new QPushButton("&Start", buttonsPanel_);
  command2_->setObjectName("Command2");
  command2_->setGeometry(8, 38, 102, 28);
  command3_ = new QPushButton("E&xit", buttonsPanel_);
  command3_->setObjectName("Command3");
  command3_->setGeometry(8, 70, 102, 28);
  // Enter on a focused button presses it, as Space does.
  for (QPushButton* b : {command1_, command2_, command3_}) b->setAutoDefault(true);
  check3D1_ = new shell::Check3D("H&elp Display", buttonsPanel_, "Check3D1");
  check3D1_->setGeometry(8, 110, 106, 22);
  check3D2_ = new shell::Check3D("&View Panels", buttonsPanel_, "Check3D2");
  check3D2_->setGeometry(8, 138, 106, 22);

  playersFrame_ = new shell::Frame3D("&Players", panel3D5_, "Frame3D1(0)");
  playersFrame_->setGeometry(6, 100, 100, 92);
  for (int i = 0; i < 4; ++i) {
    option3D1_[i] = new shell::Option3D(QString::number(i + 1), playersFrame_, optionName("Option3D1", i));
    option3D1_[i]->setGeometry(10 + 44 * (i % 2), 24 + 30 * (i / 2), 40, 22);
  }
  frame1_ = new shell::Frame3D("P&layer Option ", panel3D5_, "Frame1");
  frame1_->setGeometry(110, 100, 120, 92);
  option3D4_[0] = new shell::Option3D("Until Wrong", frame1_, "Option3D4(0)");
  option3D4_[0]->setGeometry(8, 26, 108, 22);
  option3D4_[1] = new shell::Option3D("Next Player", frame1_, "Option3D4(1)");
  option3D4_[1]->setGeometry(8, 54, 108, 22);

  createPlayersBox(panel3D5_);
}

void Form6::createPlayersBox(QWidget* bar) {
  playersBox_ = panel(bar, "Panel3D6(4)", QRect(356, 4, 258, 188));
  playersBox_->setCaptionAlignment(Qt::AlignTop | Qt::AlignHCenter);
  const std::array<const char*, 4> designCaptions = {"Score", "Accuracy", "Player 3", "Player 4"};
  for (int i = 0; i < 4; ++i) {
    panel3D10_[i] = panel(playersBox_, optionName("Panel3D10", i), QRect(QPoint(px(kSideBySideLefts[i]), px(kSideBySideTop)), kScoreBoxSize));
    panel3D10_[i]->setCaption(QString(designCaptions[i]));
    panel3D10_[i]->setCaptionAlignment(Qt::AlignTop | Qt::AlignHCenter);
    panel3D8_[i] = panel(panel3D10_[i], optionName("Panel3D8", i), QRect(4, 17, 52, 18), Panel3D::Bevel::Inset);
  }
  panel3D18_ = panel(panel3D10_[1], "Panel3D18", QRect(4, 17, 52, 18), Panel3D::Bevel::Inset);
  panel3D18_->setFillPercent(0);
  panel3D18_->setFillColor(core::kPalette[10]);
}

void Form6::connectControls() {
  connect(command1_, &QPushButton::clicked, this, [this] { run([this] { game_.check(); }); });
  connect(command2_, &QPushButton::clicked, this, [this] { run([this] { game_.start(); }); });
  connect(command3_, &QPushButton::clicked, this, &Form6::reject);
  for (AttemptBox* box : {command3D1_, command3D2_}) {
    connect(box, &AttemptBox::typed, this, [this](char32_t code) { run([this, code] { game_.key(code); }); });
    connect(box, &AttemptBox::enterPressed, this, [this] { run([this] { game_.check(); }); });
    connect(box, &AttemptBox::clicked, this, [this] { run([this] { game_.check(); }); });
  }
  connect(check3D1_, &QCheckBox::clicked, this, [this](bool on) { run([this, on] { game_.setHelp(on); }); });
  connect(check3D2_, &QCheckBox::clicked, this, [this](bool on) { run([this, on] { game_.setPanels(on); }); });
  for (int i = 0; i < 2; ++i) {
    TimerOption option = i == 0 ? TimerOption::Off : TimerOption::On;
    connect(option3D2_[i], &QRadioButton::clicked, this, [this, option] { run([this, option] { game_.setTimer(option); }, false); });
    TurnRule rule = i == 0 ? TurnRule::UntilWrong : TurnRule::NextPlayer;
    connect(option3D4_[i], &QRadioButton::clicked, this, [this, rule] { run([this, rule] { game_.setTurnRule(rule); }, false); });
  }
  for (int i = 0; i < 6; ++i) {
    connect(option3D3_[i], &QRadioButton::clicked, this, [this, i] { run([this, i] { game_.setLevel(i + 1); }, false); });
  }
  for (int i = 0; i < 4; ++i) {
    connect(option3D1_[i], &QRadioButton::clicked, this, [this, i] { run([this, i] { game_.setPlayers(i + 1); }, false); });
  }
}

void Form6::loadPicture() {
  // One of the two background pictures, each with chance one half; a
  // missing or unreadable file leaves the panel's plain colour.
  const char* name = core::randomFrom1To(context_.services, 2) == 1 ? "Ap1.bmp" : "hmm.bmp";
  QPixmap picture;
  if (picture.load(QString::fromLatin1(name))) image2_->setPixmap(picture);
}

void Form6::applyColors() {
  const core::Color face = context_.services.buttonFaceColor();
  for (Panel3D* p : {panel3D1_, panel3D5_, buttonsPanel_, playersBox_, panel3D13_, panel3D17_, panel3D19_, panel3D20_,
                     panel3D18_, panel3D2_, panel3D15_, panel3D16_, panel3D21_, panel3D7_}) {
    p->setBackColor(face);
  }
  for (int i = 0; i < 4; ++i) {
    panel3D10_[i]->setBackColor(face);
    panel3D8_[i]->setBackColor(face);
  }
  for (QWidget* frame : std::initializer_list<QWidget*>{timerFrame_, levelFrame_, playersFrame_, frame1_}) {
    setBackground(frame, kFrameBack);
    setTextColor(frame, core::kWhite);
  }
  panel3D4_->setBackColor(core::readPanelColor(core::SettingRole::ScramblerPanelColor, face));
}

// ---------------------------------------------------------------- showing the view

void Form6::render() {
  const ScramblerView& v = game_.view();
  panel3D1_->setCaption(v.scrambledText);
  command3D1_->setText(QString::fromStdString(v.firstText));
  command3D1_->setLook(v.firstLook);
  command3D2_->setText(QString::fromStdString(v.secondText));
  command3D2_->setLook(v.secondLook);
  core::Color firstRow = v.activeRow == AttemptRow::First ? kWhiteRow : kGreyRow;
  core::Color secondRow = v.activeRow == AttemptRow::Second ? kWhiteRow : kGreyRow;
  panel3D15_->setBackColor(firstRow);
  command3D1_->setBackColor(firstRow);
  panel3D16_->setBackColor(secondRow);
  command3D2_->setBackColor(secondRow);

  panel3D3_->setCaption(v.infoText);
  panel3D3_->setForeColor(toneColor(v.infoTone));
  panel3D2_->setCaption(v.helpText);
  playersBox_->setCaption(v.statusText);
  renderScoreBoxes(v);

  panel3D17_->setCaption(v.gaugeLabel);
  gauge1_->setValue(v.gaugePercent);
  panel3D21_->setCaption(v.gaugeText);
  renderCountdown(v);

  panel3D20_->setVisible(v.pointerRow != AttemptRow::None);
  panel3D20_->move(panel3D20_->x(), pointerHomeTop_ + px(v.pointerDropTwips));
  panel3D7_->setVisible(v.smileShown);
  panel3D17_->setVisible(v.panelsOn);
  panel3D19_->setVisible(v.panelsOn);
  renderOptions(v);

  command1_->setEnabled(v.checkEnabled);
  checkItem_->setEnabled(v.checkEnabled);
  command2_->setEnabled(v.startEnabled);
  command2_->setText(QString::fromStdString(v.startCaption));
  const bool next = v.startCaption == "&Next";
  startItem_->setVisible(!next);
  nextItem_->setVisible(next);
  startItem_->setEnabled(v.startEnabled);
  nextItem_->setEnabled(v.startEnabled);
  // While a word is in play, Tab moves only between the boxes and the options.
  const Qt::FocusPolicy tabPolicy = v.wordInPlay ? Qt::NoFocus : Qt::StrongFocus;
  for (QWidget* w : std::initializer_list<QWidget*>{command1_, command3_, check3D1_, check3D2_}) w->setFocusPolicy(tabPolicy);
}

void Form6::renderScoreBoxes(const ScramblerView& v) {
  for (int i = 0; i < 4; ++i) {
    const ScoreBoxView& box = v.scoreBoxes[i];
    Panel3D* p = panel3D10_[i];
    p->setVisible(box.shown);
    p->setEnabled(box.active);
    p->setCaption(box.caption);
    p->setForeColor(box.active ? core::kBlack : core::kPalette[8]);
    if (v.players == 1 && i < 2) {
      p->move(px(kSingleLeft), px(kSingleTops[i]));
    } else {
      p->move(px(kSideBySideLefts[i]), px(kSideBySideTop));
    }
    panel3D8_[i]->setCaption(box.scoreText);
    panel3D8_[i]->setVisible(box.scoreShown);
  }
  panel3D18_->setVisible(v.accuracyShown);
  panel3D18_->setFillPercent(v.accuracyPercent);
  panel3D18_->setCaption(QString("%1%").arg(v.accuracyPercent));
}

void Form6::renderCountdown(const ScramblerView& v) {
  panel3D13_->setVisible(v.countdownShown);
  panel3D13_->setFillPercent(v.countdownBarPercent);
  label3_->setText(QString::fromStdString(v.countdownText));
  if (!v.countdownRunning) {
    timer1_.stop();
  } else if (!timer1_.isActive() || v.countdownRestarts != seenCountdownRestarts_) {
    timer1_.start();  // a restart counts a whole second from now
  }
  seenCountdownRestarts_ = v.countdownRestarts;
}

void Form6::renderOptions(const ScramblerView& v) {
  auto choose = [](auto& options, int chosen) {
    for (int i = 0; i < static_cast<int>(options.size()); ++i) {
      QSignalBlocker block(options[i]);
      options[i]->setChecked(i == chosen);
      setTextColor(options[i], i == chosen ? core::kBlack : core::kWhite);
    }
  };
  const int timerIndex = v.timer == TimerOption::On ? 1 : 0;
  const int ruleIndex = v.turnRule == TurnRule::NextPlayer ? 1 : 0;
  choose(option3D1_, v.players - 1);
  choose(option3D3_, v.level - 1);
  choose(option3D2_, timerIndex);
  choose(option3D4_, ruleIndex);
  playerItems_[v.players - 1]->setChecked(true);
  levelItems_[v.level - 1]->setChecked(true);
  turnRuleItems_[ruleIndex]->setChecked(true);
  timerItem_->setChecked(v.timer == TimerOption::On);

  for (QWidget* frame : std::initializer_list<QWidget*>{timerFrame_, levelFrame_, playersFrame_}) frame->setEnabled(v.optionsEnabled);
  for (QMenu* menu : {playersMenu_, levelMenu_}) menu->setEnabled(v.optionsEnabled);
  timerItem_->setEnabled(v.optionsEnabled);
  frame1_->setEnabled(v.turnRuleEnabled);
  turnRuleMenu_->setEnabled(v.turnRuleEnabled);

  {
    QSignalBlocker block(check3D1_);
    check3D1_->setChecked(v.helpOn);
  }
  helpDisplayItem_->setChecked(v.helpOn);
  {
    QSignalBlocker block(check3D2_);
    check3D2_->setChecked(v.panelsOn);
  }
  viewPanelsItem_->setChecked(v.panelsOn);
}

void Form6::applyFocus() {
  switch (game_.view().focus) {
    case FocusTarget::FirstBox: command3D1_->setFocus(); break;
    case FocusTarget::SecondBox: command3D2_->setFocus(); break;
    case FocusTarget::StartButton:
      if (command2_->isEnabled()) command2_->setFocus();
      break;
  }
}

void Form6::placeGaugeText() {
  // Centred on the gauge, with the design's offsets of 30 and 75 twips.
  int left = gauge1_->width() / 2 - panel3D21_->width() / 2 + px(30);
  int top = gauge1_->height() / 2 + px(75);
  panel3D21_->move(left, std::min(top, gauge1_->height() - panel3D21_->height()));
}

// ---------------------------------------------------------------- operations

template <class Command>
void Form6::run(Command&& command, bool moveFocus) {
  if (closing_) return;
  ++operationDepth_;
  command();
  --operationDepth_;
  if (operationDepth_ > 0) return;
  if (closePending_) {
    closePending_ = false;
    requestClose();
    return;
  }
  render();  // also puts back an option the game refused
  if (moveFocus) applyFocus();
}

template <class Dialog>
void Form6::withCountdownHeld(Dialog&& dialog) {
  // The time of an attempt runs only while the player can type in it.
  const bool wasRunning = timer1_.isActive();
  timer1_.stop();
  ++operationDepth_;
  dialog();
  --operationDepth_;
  if (wasRunning && game_.view().countdownRunning) timer1_.start();
  if (operationDepth_ == 0 && closePending_) {
    closePending_ = false;
    requestClose();
  }
}

void Form6::showInstructions() {
  withCountdownHeld([this] {
    shell::followActivityWindow(*this, context_);
    context_.services.setPointer(core::Pointer::Busy);
    Form18 instructions(context_, this);
    instructions.exec();
  });
  if (!closing_ && command2_->isEnabled()) command2_->setFocus();
}

void Form6::chooseSound() {
  withCountdownHeld([this] {
    shell::followActivityWindow(*this, context_);
    shell::openSoundSettings(context_);
  });
}

void Form6::choosePanelColor() {
  withCountdownHeld([this] {
    if (auto color = colorPrompt_.choosePanelColor(panel3D4_->backColor())) panel3D4_->setBackColor(*color);
  });
}

void Form6::reject() { requestClose(); }

void Form6::closeEvent(QCloseEvent* event) {
  event->ignore();  // requestClose decides, and closes through done()
  requestClose();
}

void Form6::requestClose() {
  if (closing_) return;
  if (operationDepth_ > 0) {
    closePending_ = true;  // closed when the running operation has ended
    return;
  }
  closing_ = true;
  timer1_.stop();
  shell::followActivityWindow(*this, context_);
  if (colorPrompt_.askToSave()) {
    core::writeSettingText(core::SettingRole::ScramblerPanelColor, colorPrompt_.panelRecordText(panel3D4_->backColor()));
  }
  core::closeAllFiles();
  QDialog::done(QDialog::Rejected);
}

void Form6::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  placeGaugeText();
  if (command2_->isVisible() && command2_->isEnabled()) command2_->setFocus();
  context_.services.setPointer(core::Pointer::Normal);
  if (loadFailed()) QTimer::singleShot(0, this, [this] { requestClose(); });
}

void Form6::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    context_.services.setPointer(core::Pointer::Normal);
  }
}

void openWordScrambler(shell::WindowContext& context) {
  Form6 window(context);
  // The loading error has been shown; a window that cannot play is not shown at all.
  if (window.loadFailed()) {
    context.services.setPointer(core::Pointer::Normal);
    return;
  }
  window.exec();
}

}  // namespace scrambler
