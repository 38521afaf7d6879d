#include "activities/scrambler/ScramblerInstructionsWindow.h"

#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>

#include "activities/scrambler/ScramblerControlNames.h"
#include "activities/scrambler/ScramblerInstructionTexts.h"
#include "shell/OptionsPopup.h"
#include "shell/QtBridge.h"
#include "shell/WindowPlacement.h"
#include "shell/widgets/ControlName.h"
#include "shell/widgets/Controls3D.h"
#include "shell/widgets/Panel3D.h"

namespace scrambler {
namespace {

namespace text = instructions;

constexpr QSize kWindowSize(640, 496);
constexpr int kTextLeft = 170;
constexpr int kTextWidth = 460;

QLabel* label(QWidget* parent, const char* content, QRect geometry, bool heading = false) {
  auto* l = new QLabel(shell::displayText(content), parent);
  l->setGeometry(geometry);
  l->setWordWrap(true);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  if (heading) {
    QFont f = l->font();
    f.setBold(true);
    f.setUnderline(true);
    l->setFont(f);
  }
  return l;
}

}  // namespace

ScramblerInstructionsWindow::ScramblerInstructionsWindow(shell::WindowContext& context, QWidget* parent) : QDialog(parent), context_(context) {
  setObjectName(names::kInstructionsWindow);
  setWindowTitle(text::kTitle);
  setModal(true);
  setFixedSize(kWindowSize);
  const core::Color face = context_.services.buttonFaceColor();
  QPalette pal = palette();
  pal.setColor(QPalette::Window, shell::toQColor(face));
  setPalette(pal);
  setAutoFillBackground(true);

  createTexts();
  createDemonstration();

  okButton_ = new QPushButton("OK", this);
  okButton_->setObjectName(names::kInstructionsOk);
  okButton_->setGeometry(kWindowSize.width() / 2 - 50, 458, 100, 28);
  okButton_->setDefault(true);
  connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);  // Esc closes through reject

  popup_ = new QMenu(this);
  popup_->addAction("OK", this, &QDialog::accept);
  shell::installOptionsPopup(*this, *popup_);

  shell::centreOverMain(*this, context_);
  gaugeBox_->setBackColor(face);
  showDemoLevel(1);
}

void ScramblerInstructionsWindow::createTexts() {
  label(this, text::kObjectiveHeading, QRect(10, 8, 150, 20), true);
  label(this, text::kObjective, QRect(kTextLeft, 8, kTextWidth, 36));
  label(this, text::kHowToUseHeading, QRect(10, 46, 150, 20), true);
  label(this, text::kHowToUse, QRect(kTextLeft, 46, kTextWidth, 86));
  label(this, text::kSpecialOptionsHeading, QRect(10, 134, 150, 20), true);
  label(this, text::kLevel, QRect(kTextLeft, 166, kTextWidth, 40));
  label(this, text::kHelpLine, QRect(kTextLeft, 224, kTextWidth, 20));
  label(this, text::kGauge, QRect(kTextLeft, 262, kTextWidth, 40));
  label(this, text::kPlayerOption, QRect(kTextLeft, 372, kTextWidth, 40));
  label(this, text::kNote, QRect(10, 430, 620, 20));
}

void ScramblerInstructionsWindow::createDemonstration() {
  auto* levelFrame = new shell::Frame3D("&Difficulty Level", this, names::kDemoLevelFrame);
  levelFrame->setGeometry(10, 154, 150, 62);
  for (int i = 0; i < 6; ++i) {
    levelOptions_[i] = new shell::Option3D(QString::number(i + 1), levelFrame, shell::arrayName(names::kDemoLevelOption, i));
    levelOptions_[i]->setGeometry(8 + 46 * (i % 3), 18 + 20 * (i / 3), 40, 20);
    connect(levelOptions_[i], &QRadioButton::clicked, this, [this, i] { showDemoLevel(i + 1); });
  }
  levelOptions_[0]->setChecked(true);

  // These two only show what the real options look like.
  auto* helpDisplay = new shell::Check3D("H&elp Display", this, names::kDemoHelpDisplay);
  helpDisplay->setGeometry(10, 222, 150, 22);
  auto* playerFrame = new shell::Frame3D("P&layer Option", this, names::kDemoTurnRuleFrame);
  playerFrame->setGeometry(10, 362, 150, 62);
  auto* untilWrong = new shell::Option3D("Until Wrong", playerFrame, shell::arrayName(names::kTurnRuleOption, 0));
  untilWrong->setGeometry(8, 18, 130, 20);
  untilWrong->setChecked(true);
  auto* nextPlayer = new shell::Option3D("Next Player", playerFrame, shell::arrayName(names::kTurnRuleOption, 1));
  nextPlayer->setGeometry(8, 38, 130, 20);

  viewPanels_ = new shell::Check3D("&View Panels", this, names::kDemoViewPanels);
  viewPanels_->setGeometry(10, 250, 150, 22);
  viewPanels_->setChecked(true);
  gaugeBox_ = new shell::Panel3D(this, names::kDemoGaugeBox);
  gaugeBox_->setGeometry(10, 274, 118, 84);
  gaugeBox_->setCaptionAlignment(Qt::AlignTop | Qt::AlignHCenter);
  gauge_ = new QProgressBar(gaugeBox_);
  gauge_->setObjectName(names::kDemoGauge);
  gauge_->setGeometry(9, 40, 100, 36);
  gauge_->setRange(0, 100);
  gauge_->setTextVisible(false);
  gaugeText_ = new shell::Panel3D(gauge_, names::kDemoGaugeText);
  gaugeText_->setGeometry(0, 0, 44, 16);
  gaugeText_->setBevel(shell::Panel3D::Bevel::None);
  connect(viewPanels_, &QCheckBox::toggled, gaugeBox_, &QWidget::setVisible);
}

void ScramblerInstructionsWindow::showDemoLevel(int level) {
  gaugeBox_->setCaption("Level " + std::to_string(level) + "\rWords Used");
  const int percent = level == 1 ? 20 : 0;
  gauge_->setValue(percent);
  gaugeText_->setCaption(QString("%1%").arg(percent));
}

void ScramblerInstructionsWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The percent text near the gauge's centre: 30 twips right of it and 75
  // twips below, kept inside the gauge.
  int left = gauge_->width() / 2 - gaugeText_->width() / 2 + shell::px(30);
  int top = std::min(gauge_->height() / 2 + shell::px(75), gauge_->height() - gaugeText_->height());
  gaugeText_->move(left, top);
  context_.services.setPointer(core::Pointer::Normal);
}

}  // namespace scrambler
