#include "activities/matching/MatchingWindow.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableWidget>
#include <algorithm>
#include <vector>

#include "activities/matching/CardPicture.h"
#include "activities/matching/FamilyNamesWindow.h"
#include "activities/matching/MatchingControlNames.h"
#include "activities/matching/MatchingInstructions.h"
#include "core/ColorContrast.h"
#include "shell/QtBridge.h"
#include "shell/WindowPlacement.h"
#include "shell/widgets/ChoiceGroup.h"
#include "shell/widgets/ControlName.h"
#include "shell/widgets/Controls3D.h"
#include "shell/widgets/Panel3D.h"
#include "shell/widgets/WidgetLooks.h"

namespace matching {
namespace {

using shell::Panel3D;
using shell::px;

// Placement over the main window (twips): the board is the main panel.
constexpr int kPlacementLeftShift = 45;
constexpr int placementUp(int level) { return level == 1 ? 1730 : 300; }

// The board and the cards (twips). Level 2's rows stand 630 apart; its
// cards are a pixel shorter than Level 1's so that neighbours never overlap.
constexpr int kCardHeight[2] = {645, 630};
constexpr int kMatchedWordDrop = 190;
constexpr int kPictureSize = 32;  // pixels
constexpr int kBoardWidth[2] = {9290, 9375};
constexpr int kBoardHeight[2] = {3540, 6640};
constexpr int kLevel2Columns[6] = {90, 1605, 3150, 4680, 6300, 7815};
constexpr int kLevel2OuterColumns[4] = {0, 1, 4, 5};

struct Place {
  int left;
  int top;
  int width;
};

Place cardPlace(int level, int card) {
  if (level == 1) return {275 + 1790 * (card % 5), 275 + 775 * (card / 5), 1590};
  if (card < 18) {
    const int column = card % 6;
    return {kLevel2Columns[column], 90 + 630 * (card / 6), column == 2 || column == 3 ? 1530 : 1470};
  }
  if (card < 30) {
    const int k = card - 18;
    return {kLevel2Columns[kLevel2OuterColumns[k % 4]], 1980 + 630 * (k / 4), 1470};
  }
  const int k = card - 30;
  return {k % 2 == 0 ? 90 : 6300, 3960 + 630 * (k / 2), 2985};
}

// The control panel's contents for each level (pixels inside the panel).
struct ControlLayout {
  QSize panel;
  QRect prompt, playersBox, exchangePanel, exchangeFrame, filesPanel, filesFrame, playersPanel, playersFrame;
  QRect report, start, exit, smile;
  std::array<QRect, 3> exchangeOptions;
  std::array<QRect, 3> fileOptions;
};

const ControlLayout& controlLayout(int level) {
  static const ControlLayout level1{
      {619, 186},        {17, 17, 193, 40},   {17, 64, 193, 105},  {227, 17, 164, 76},  {5, 4, 154, 66},
      {227, 98, 164, 72}, {5, 4, 154, 62},     {409, 17, 193, 47},  {5, 3, 183, 41},     {419, 71, 173, 40},
      {409, 116, 93, 53}, {509, 116, 93, 53},  {232, 102, 155, 64},
      {QRect{8, 18, 52, 20}, {62, 18, 88, 20}, {8, 42, 80, 20}},
      {QRect{8, 16, 62, 20}, {72, 16, 80, 20}, {8, 38, 130, 20}}};
  static const ControlLayout level2{
      {205, 305},        {6, 6, 193, 24},     {6, 34, 193, 90},    {6, 128, 95, 72},    {3, 2, 89, 68},
      {104, 128, 95, 72}, {3, 2, 89, 68},      {6, 204, 193, 36},   {3, 2, 187, 32},     {6, 244, 193, 24},
      {6, 272, 95, 28},   {104, 272, 95, 28},  {104, 128, 95, 72},
      {QRect{6, 16, 82, 17}, {6, 33, 82, 17}, {6, 50, 82, 17}},
      {QRect{6, 16, 82, 17}, {6, 33, 82, 17}, {6, 50, 82, 17}}};
  return level == 1 ? level1 : level2;
}

// The performance report shows at least this many rows without scrolling.
constexpr int kReportRowsShown = 8;

const char* const kExchangeCaptions[3] = {"None", "Sometimes", "Always"};
const char* const kExchangeItems[3] = {"&None", "&SomeTimes", "&All The Time"};

QString cardKeyCaption(int card) { return QStringLiteral("&") + QChar(cardAccessKey(card)); }

// The caption keeps its colour when the control is disabled during a game.
void setCaptionColor(QWidget* widget, const QColor& color) {
  shell::setTextColor(widget, color, {QPalette::WindowText, QPalette::ButtonText, QPalette::Text});
}

}  // namespace

MatchingWindow::MatchingWindow(shell::WindowContext& context, int level)
    : ActivityWindow(context, CloseBox::Asks),
      level_(level == 2 ? 2 : 1),
      game_(context.services, context.state, level_),
      buttonFace_(context.services.buttonFaceColor()) {
  setObjectName(names::kWindow);
  setWindowTitle(level_ == 1 ? "Matching Game - Level 1" : "Matching Game - Level 2");

  createBoard();
  createControlPanel();
  createPlayerBoxes();
  createOptions();
  createButtons();
  createReport();
  createMenus();
  // Here opening the Options menu leaves the main window where it is; only
  // Help, Sound and closing make it follow this window.
  setMainWindowFollows(MainWindowFollows::NotOnOptionsMenu);
  useOptionsMenu(*optionsMenu_);
  // Alt + a card's key reaches the window before any shortcut does.
  qApp->installEventFilter(this);
  layOut();

  game_.subscribe([this](const MatchingView& view) { render(view); });
  start(game_);
}

MatchingWindow::~MatchingWindow() {
  qApp->removeEventFilter(this);
  game_.subscribe(nullptr);
}

// ---- building the window ----

void MatchingWindow::createBoard() {
  const MenuBarAndClient bars = addMenuBarAndClient();
  menuBar_ = bars.menuBar;
  client_ = bars.client;

  board_ = new Panel3D(client_, names::kBoard, {0, 0, px(kBoardWidth[level_ - 1]), px(kBoardHeight[level_ - 1])});
  const QFont wordFont = shell::boldFont(font(), 9);
  const QFont matchedFont = shell::boldFont(font(), 9.75);
  const QFont keyFont = shell::boldFont(font(), 8.25);
  for (int i = 0; i < kMaxCards; ++i) {
    Card& card = cards_[i];
    const Place place = cardPlace(level_, i);
    const QRect face(px(place.left), px(place.top), px(place.width), px(kCardHeight[level_ - 1]));

    card.matchedWord = new QLabel(board_);
    card.matchedWord->setObjectName(shell::arrayName(names::kMatchedWord, i));
    card.matchedWord->setGeometry(face.left(), face.top() + px(kMatchedWordDrop), face.width(), 20);
    card.matchedWord->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    card.matchedWord->setFont(matchedFont);
    setCaptionColor(card.matchedWord, shell::toQColor(core::kPalette[9]));
    card.matchedWord->hide();

    card.face = new Panel3D(board_, shell::arrayName(names::kCardFace, i), face);
    card.face->setBackColor(buttonFace_);
    card.face->setFont(wordFont);
    connect(card.face, &Panel3D::clicked, this, [this, i] { run([this, i] { game_.choose(i); }); });
    card.picture = new QLabel(card.face);
    card.picture->setObjectName(shell::arrayName(names::kCardPicture, i));
    card.picture->setGeometry((face.width() - kPictureSize) / 2, (face.height() - kPictureSize) / 2, kPictureSize,
                              kPictureSize);
    card.picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    card.picture->hide();

    card.back = new QPushButton(cardKeyCaption(i), board_);
    card.back->setObjectName(shell::arrayName(names::kCardBack, i));
    card.back->setAccessibleName(QStringLiteral("Card ") + QChar(cardAccessKey(i)));
    card.back->setGeometry(face.adjusted(5, 3, -5, -3));
    card.back->setFont(keyFont);
    card.back->setAutoDefault(false);
    connect(card.back, &QPushButton::clicked, this, [this, i] { run([this, i] { game_.choose(i); }); });

    if (i >= game_.cardCount()) {
      card.face->hide();
      card.back->hide();
    }
  }
}

void MatchingWindow::createControlPanel() {
  const ControlLayout& at = controlLayout(level_);
  // Level 1: a strip under the board; Level 2: in the free centre of the board.
  controlPanel_ = new Panel3D(level_ == 1 ? client_ : static_cast<QWidget*>(board_), names::kControlPanel,
                            {QPoint(px(3145), px(1980)), at.panel});
  controlPanel_->setFont(shell::boldFont(font(), 8.25));

  prompt_ = new Panel3D(controlPanel_, names::kPrompt, at.prompt);
  prompt_->setBevel(Panel3D::Bevel::Inset, 2);
  playersBox_ = new Panel3D(controlPanel_, names::kPlayersBox, at.playersBox);
  playersBox_->setCaptionAlignment(Qt::AlignHCenter | Qt::AlignTop);
  exchangePanel_ = new Panel3D(controlPanel_, names::kExchangePanel, at.exchangePanel);
  filesPanel_ = new Panel3D(controlPanel_, names::kFilesPanel, at.filesPanel);
  playersPanel_ = new Panel3D(controlPanel_, names::kPlayersPanel, at.playersPanel);

  smilePanel_ = new Panel3D(controlPanel_, names::kSmilePanel, at.smile);
  auto* smile = new QLabel(smilePanel_);
  smile->setObjectName(names::kSmilePicture);
  smile->setPixmap(smileFace(kPictureSize, devicePixelRatioF()));
  smile->setGeometry((at.smile.width() - kPictureSize) / 2, level_ == 1 ? px(115) : (at.smile.height() - kPictureSize) / 2,
                     kPictureSize, kPictureSize);
  smilePanel_->hide();
}

void MatchingWindow::createPlayerBoxes() {
  for (int box = 0; box < kPlayerBoxes; ++box) {
    playerBoxes_[box] = new Panel3D(playersBox_, shell::arrayName(names::kPlayerBox, box), {});
    playerBoxes_[box]->setCaptionAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    playerValues_[box] = new Panel3D(playerBoxes_[box], shell::arrayName(names::kPlayerValue, box), {});
    playerValues_[box]->setBevel(Panel3D::Bevel::Inset, 1);
  }
  accuracyBox_ = new Panel3D(playersBox_, shell::arrayName(names::kPlayerBox, 4), {51, 54, 130, 30});
  accuracyBox_->setCaption(std::string("Accuracy"));
  accuracyBox_->setCaptionAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  accuracyBar_ = new Panel3D(accuracyBox_, names::kAccuracyBar, {68, 6, 56, 18});
  accuracyBar_->setBevel(Panel3D::Bevel::Inset, 1);
  accuracyBar_->setBackColor(buttonFace_);
  accuracyBar_->setFillColor(core::kPalette[1]);
  accuracyBar_->setFillPercent(0);
}

void MatchingWindow::createOptions() {
  const ControlLayout& at = controlLayout(level_);
  auto framed = [this](const QString& title, QWidget* parent, const QString& name, const QRect& geometry) {
    auto* frame = shell::frameOnFace(title, parent, name, geometry, buttonFace_, shell::LockedFrame::DarkGreyTitle);
    QFont options = frame->font();
    options.setBold(false);
    frame->setFont(options);
    return frame;
  };
  playerChoices_ = new shell::ChoiceGroup(this, [this](int i) { run([this, i] { game_.setPlayers(i + 1); }); });
  exchangeChoices_ = new shell::ChoiceGroup(
      this, [this](int i) { run([this, i] { game_.setExchange(static_cast<ExchangeMode>(i)); }); });
  fileChoices_ = new shell::ChoiceGroup(
      this, [this](int i) { run([this, i] { game_.setSource(static_cast<MatchingSource>(i)); }); });

  playersFrame_ = framed("Number of &Players", playersPanel_, names::kPlayersFrame, at.playersFrame);
  for (int i = 0; i < 4; ++i) {
    auto* option = new shell::Option3D(QString::number(i + 1), playersFrame_, shell::arrayName(names::kPlayersOption, i));
    option->setGeometry(12 + 42 * i, at.playersFrame.height() - 23, 34, 20);
    playerChoices_->add(i, option, nullptr);
    playerOptions_[i] = option;
  }
  exchangeFrame_ = framed("&Exchange", exchangePanel_, shell::arrayName(names::kOptionFrame, 1), at.exchangeFrame);
  for (int i = 0; i < 3; ++i) {
    auto* option = new shell::Option3D(kExchangeCaptions[i], exchangeFrame_, shell::arrayName(names::kExchangeOption, i));
    option->setGeometry(at.exchangeOptions[i]);
    exchangeChoices_->add(i, option, nullptr);
    exchangeOptions_[i] = option;
  }
  filesFrame_ = framed("&Files", filesPanel_, shell::arrayName(names::kOptionFrame, 2), at.filesFrame);
  const char* fileCaptions[3] = {"Family", "Computer", level_ == 1 ? "Pictures (Icons)" : "Pict (Icons)"};
  for (int i = 0; i < 3; ++i) {
    auto* option = new shell::Option3D(fileCaptions[i], filesFrame_, shell::arrayName(names::kFilesOption, i));
    option->setGeometry(at.fileOptions[i]);
    fileChoices_->add(i, option, nullptr);
    fileOptions_[i] = option;
  }
  fitOptionCaptions();
  smilePanel_->raise();
}

// Every option stays inside its frame's border, and its caption inside the
// option: where the fonts of this desktop are too wide for the design's
// places (Level 2's narrow frames), the options' type gets a little smaller.
void MatchingWindow::fitOptionCaptions() {
  std::vector<QRadioButton*> all;
  for (auto* o : playerOptions_) all.push_back(o);
  for (auto* o : exchangeOptions_) all.push_back(o);
  for (auto* o : fileOptions_) all.push_back(o);
  for (QRadioButton* o : all) {
    const int inside = o->parentWidget()->contentsRect().right() - o->x() + 1;
    if (o->width() > inside) o->resize(inside, o->height());
  }
  auto allFit = [&all] {
    return std::all_of(all.begin(), all.end(), [](QRadioButton* o) { return o->sizeHint().width() <= o->width(); });
  };
  QFont type = all.front()->font();
  constexpr qreal kSmallestPoints = 6;
  while (!allFit() && type.pointSizeF() - 0.5 >= kSmallestPoints) {
    type.setPointSizeF(type.pointSizeF() - 0.5);
    for (QRadioButton* o : all) o->setFont(type);
  }
}

void MatchingWindow::createButtons() {
  const ControlLayout& at = controlLayout(level_);
  reportButton_ = new QPushButton("Perf. &Report", controlPanel_);
  reportButton_->setObjectName(names::kReportButton);
  reportButton_->setGeometry(at.report);
  connect(reportButton_, &QPushButton::clicked, this, [this] { run([this] { game_.toggleReport(); }); });
  startButton_ = new QPushButton("&Start", controlPanel_);
  startButton_->setObjectName(names::kStartButton);
  startButton_->setGeometry(at.start);
  startButton_->setDefault(true);
  connect(startButton_, &QPushButton::clicked, this, [this] { run([this] { game_.start(); }); });
  exitButton_ = new QPushButton("E&xit", controlPanel_);
  exitButton_->setObjectName(names::kExitButton);
  exitButton_->setGeometry(at.exit);
  connect(exitButton_, &QPushButton::clicked, this, [this] { ActivityWindow::reject(); });
}

void MatchingWindow::createReport() {
  reportPanel_ = new Panel3D(client_, names::kReportPanel, {});
  reportPanel_->setCaption(std::string("Performance Report"));
  reportPanel_->setCaptionAlignment(Qt::AlignHCenter | Qt::AlignTop);
  reportPanel_->setBackColor(buttonFace_);
  reportPanel_->setFont(shell::boldFont(font(), 9));
  reportGrid_ = new QTableWidget(kReportRowsShown, 3, reportPanel_);
  reportGrid_->setObjectName(names::kReportGrid);
  reportGrid_->setHorizontalHeaderLabels({"Attempt No.", "No. of Tries", "Accuracy"});
  reportGrid_->verticalHeader()->hide();
  reportGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  reportGrid_->setSelectionMode(QAbstractItemView::NoSelection);
  reportGrid_->setFocusPolicy(Qt::NoFocus);
  for (int column = 0; column < 3; ++column) reportGrid_->setColumnWidth(column, px(1540));

  // The table is as large as its heading and eight rows of its font, so all
  // eight show without scrolling. A ninth row brings the vertical scroll
  // bar, whose room is kept: the last column gives it up, and no
  // horizontal scroll bar ever appears.
  QHeaderView* rows = reportGrid_->verticalHeader();
  rows->setSectionResizeMode(QHeaderView::Fixed);
  rows->setMinimumSectionSize(1);
  rows->setDefaultSectionSize(std::max(rows->defaultSectionSize(), reportGrid_->fontMetrics().height() + 6));
  reportGrid_->horizontalHeader()->setStretchLastSection(true);
  reportGrid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  const int frame = 2 * reportGrid_->frameWidth();
  const int gridWidth = 3 * px(1540) + frame + reportGrid_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, reportGrid_);
  const int gridHeight = reportGrid_->horizontalHeader()->sizeHint().height() + kReportRowsShown * rows->defaultSectionSize() + frame;
  constexpr int kMargin = 8;
  constexpr int kCaptionHeight = 24;
  const QSize closeSize(100, 28);
  reportGrid_->setGeometry(kMargin, kCaptionHeight, gridWidth, gridHeight);
  reportPanel_->resize(gridWidth + 2 * kMargin, kCaptionHeight + gridHeight + kMargin + closeSize.height() + kMargin);

  reportClose_ = new QPushButton("&Close", reportPanel_);
  reportClose_->setObjectName(names::kReportClose);
  reportClose_->setGeometry(QRect(QPoint((reportPanel_->width() - closeSize.width()) / 2, reportGrid_->geometry().bottom() + 1 + kMargin), closeSize));
  connect(reportClose_, &QPushButton::clicked, this, [this] { run([this] { game_.hideReport(); }); });
  reportPanel_->hide();
}

void MatchingWindow::createMenus() {
  optionsMenu_ = menuBar_->addMenu("&Options");
  optionsMenu_->addAction("Panel C&olor", this, [this] { runDialog([this] { game_.choosePanelColor(); }); });
  optionsMenu_->addSeparator();
  optionsMenu_->addAction("Family &Names Entry", this, [this] { openFamilyNames(); });
  optionsMenu_->addSeparator();
  exchangeMenu_ = optionsMenu_->addMenu("&Exhange Functions");
  for (int i = 0; i < 3; ++i) exchangeChoices_->add(i, nullptr, exchangeMenu_->addAction(kExchangeItems[i]));
  filesMenu_ = optionsMenu_->addMenu("&Files To Use");
  fileChoices_->add(static_cast<int>(MatchingSource::Computer), nullptr, filesMenu_->addAction("&Computer Selected"));
  familyItem_ = filesMenu_->addAction("&Family Names");
  fileChoices_->add(static_cast<int>(MatchingSource::Family), nullptr, familyItem_);
  fileChoices_->add(static_cast<int>(MatchingSource::Pictures), nullptr, filesMenu_->addAction("&Pictures (Icons)"));
  playersMenu_ = optionsMenu_->addMenu("Number Of &Players");
  for (int i = 0; i < 4; ++i) playerChoices_->add(i, nullptr, playersMenu_->addAction(QString("&%1").arg(i + 1)));
  optionsMenu_->addSeparator();
  reportItem_ = optionsMenu_->addAction("Performance &Report", this, [this] { run([this] { game_.toggleReport(); }); });
  reportItem_->setCheckable(true);
  optionsMenu_->addSeparator();
  startItem_ = optionsMenu_->addAction("&Start", this, [this] { run([this] { game_.start(); }); });
  optionsMenu_->addSeparator();
  optionsMenu_->addAction("So&und", this, [this] { openSoundSettings(); });
  optionsMenu_->addSeparator();
  optionsMenu_->addAction("E&xit", this, [this] { ActivityWindow::reject(); });

  menuBar_->addAction("&Help", this, [this] { openInstructions(instructionPage()); });
}

void MatchingWindow::layOut() {
  const int boardWidth = board_->width();
  const int contentHeight = level_ == 1 ? board_->height() + controlPanel_->height() - 1 : board_->height();
  resize(boardWidth + 16, contentHeight + menuBar_->sizeHint().height() + 16);
  shell::placeOverMain(*this, *board_, context(), placementUp(level_), kPlacementLeftShift);
  if (level_ == 1) controlPanel_->move(board_->x(), board_->y() + board_->height() - 1);
  reportPanel_->move(board_->x() + px(1975), board_->y() + px(level_ == 1 ? 45 : 430));
  reportPanel_->raise();
}

// ---- showing the game ----

void MatchingWindow::renderView() { render(game_.view()); }

const QImage& MatchingWindow::picture(int number) {
  auto found = pictures_.find(number);
  if (found == pictures_.end()) found = pictures_.emplace(number, readCardPicture(number)).first;
  return found->second;
}

void MatchingWindow::render(const MatchingView& view) {
  board_->setBackColor(view.boardColor);
  controlPanel_->setBackColor(view.controlPanelColor);
  for (Panel3D* panel : {prompt_, playersBox_, exchangePanel_, filesPanel_, playersPanel_, accuracyBox_, smilePanel_})
    panel->setBackColor(buttonFace_);

  for (int i = 0; i < game_.cardCount(); ++i) renderCard(i, view.cards[i], view);

  prompt_->setCaption(view.promptText);
  prompt_->setForeColor(promptToneColor(view.promptTone));
  const QFont promptFont = shell::boldFont(font(), view.promptEmphasised ? 16 : 11);
  if (prompt_->font() != promptFont) prompt_->setFont(promptFont);
  playersBox_->setCaption(view.statusText);
  playersBox_->setForeColor(view.statusColor);
  smilePanel_->setVisible(view.smileShown);

  renderPlayers(view);
  renderOptions(view);
  renderReport(view);

  startButton_->setEnabled(view.startEnabled);
  startItem_->setEnabled(view.startEnabled);
  exitButton_->setText(view.exitHasAccessKey ? "E&xit" : "Exit");

  if (view.focus.serial != focusSeen_) {
    focusSeen_ = view.focus.serial;
    (view.focus.target == FocusTarget::StartButton ? startButton_ : exitButton_)->setFocus();
  }
}

void MatchingWindow::renderCard(int index, const CardView& card, const MatchingView& view) {
  Card& c = cards_[index];
  const bool pictureCard = card.picture != 0;
  const bool open = card.state != CardState::FaceDown;
  c.back->setVisible(!open);
  c.back->setEnabled(view.cardsEnabled);
  c.face->setVisible(!(card.state == CardState::Matched && !pictureCard));
  c.matchedWord->setVisible(card.state == CardState::Matched && !pictureCard);
  setCaptionColor(c.matchedWord, shell::toQColor(core::readableTextColor(core::kPalette[9], view.boardColor)));
  c.matchedWord->setText(card.state == CardState::Matched ? QString::fromStdString(card.text) : QString());

  // A picture that cannot be read shows the card's number instead.
  const QImage* image = pictureCard && open ? &picture(card.picture) : nullptr;
  const bool showPicture = image != nullptr && !image->isNull();
  if (showPicture && c.picture->property("number").toInt() != card.picture) {
    c.picture->setPixmap(cardPixmap(*image, kPictureSize, devicePixelRatioF()));
    c.picture->setProperty("number", card.picture);
  }
  c.picture->setVisible(showPicture);
  c.face->setCaption(open && !showPicture ? QString::fromStdString(card.text) : QString());
  c.face->setForeColor(core::kBlack);
}

void MatchingWindow::renderPlayers(const MatchingView& view) {
  for (int box = 0; box < kPlayerBoxes; ++box) {
    const PlayerBoxView& b = view.boxes[box];
    Panel3D* panel = playerBoxes_[box];
    const QRect geometry = view.players == 1 ? QRect(51, 20, 130, 30) : QRect(6 + 92 * (box % 2), 22 + 34 * (box / 2), 88, 30);
    if (panel->geometry() != geometry) {
      panel->setGeometry(geometry);
      playerValues_[box]->setGeometry(geometry.width() - 36, 4, 32, geometry.height() - 8);
    }
    panel->setVisible(b.visible);
    panel->setCaption(b.caption);
    panel->setEnabled(b.active);
    panel->setForeColor(b.active ? core::kBlack : core::kPalette[8]);
    playerValues_[box]->setCaption(b.value);
    playerValues_[box]->setForeColor(b.active ? core::kBlack : core::kPalette[8]);
    playerValues_[box]->setBackColor(buttonFace_);
    panel->setBackColor(buttonFace_);
  }
  accuracyBox_->setVisible(view.accuracyVisible);
  accuracyBar_->setFillPercent(view.accuracy);
}

void MatchingWindow::renderOptions(const MatchingView& view) {
  playerChoices_->show(view.players - 1);
  exchangeChoices_->show(static_cast<int>(view.exchange));
  fileChoices_->show(static_cast<int>(view.source));
  for (auto* frame : {playersFrame_, exchangeFrame_, filesFrame_}) frame->setEnabled(view.optionsEnabled);
  for (auto* menu : {exchangeMenu_, filesMenu_, playersMenu_}) menu->menuAction()->setEnabled(view.optionsEnabled);
  fileOptions_[static_cast<int>(MatchingSource::Family)]->setEnabled(view.familyOffered);
  familyItem_->setEnabled(view.familyOffered);

  // The chosen option's caption is black, the others' white where white can
  // be read on the option panels.
  auto colour = [this](auto& options, int chosen) {
    for (int i = 0; i < static_cast<int>(options.size()); ++i)
      setCaptionColor(options[i],
                      shell::toQColor(core::readableTextColor(i == chosen ? core::kBlack : core::kWhite, buttonFace_)));
  };
  colour(playerOptions_, view.players - 1);
  colour(exchangeOptions_, static_cast<int>(view.exchange));
  colour(fileOptions_, static_cast<int>(view.source));
}

void MatchingWindow::renderReport(const MatchingView& view) {
  reportButton_->setEnabled(view.reportOffered);
  reportItem_->setEnabled(view.reportOffered);
  reportItem_->setChecked(view.reportShown);

  const int rows = std::max<int>(kReportRowsShown, static_cast<int>(view.reportRows.size()));
  if (reportGrid_->rowCount() != rows) reportGrid_->setRowCount(rows);
  for (int row = 0; row < rows; ++row) {
    QStringList cells;
    if (row < static_cast<int>(view.reportRows.size())) cells = QString::fromStdString(view.reportRows[row]).split('\t');
    for (int column = 0; column < 3; ++column) {
      const QString text = column < cells.size() ? cells[column] : QString();
      QTableWidgetItem* item = reportGrid_->item(row, column);
      if (item == nullptr) {
        item = new QTableWidgetItem;
        item->setTextAlignment(Qt::AlignCenter);
        reportGrid_->setItem(row, column, item);
      }
      if (item->text() != text) item->setText(text);
    }
  }
  const bool wasShown = reportPanel_->isVisibleTo(this);
  reportPanel_->setVisible(view.reportShown);
  if (view.reportShown && !wasShown) reportClose_->setFocus();
  if (!view.reportShown && wasShown && reportClose_->hasFocus()) reportButton_->setFocus();
}

// ---- commands, keys and activation ----

void MatchingWindow::reject() {
  if (game_.view().reportShown) {
    run([this] { game_.hideReport(); });
    return;
  }
  ActivityWindow::reject();
}

void MatchingWindow::openFamilyNames() {
  run([this] {
    context().services.setPointer(core::Pointer::Busy);
    openFamilyNamesWindow(context(), this);
    game_.activate();
  });
}

void MatchingWindow::changeEvent(QEvent* event) {
  ActivityWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) run([this] { game_.activate(); });
}

bool MatchingWindow::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr || widget->window() != this || !game_.inGame()) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  if ((key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier)) != Qt::AltModifier) return false;
  const int code = key->key();
  char letter = 0;
  if (code >= Qt::Key_A && code <= Qt::Key_Z) letter = static_cast<char>('A' + (code - Qt::Key_A));
  if (code >= Qt::Key_0 && code <= Qt::Key_9) letter = static_cast<char>('0' + (code - Qt::Key_0));
  const int card = cardForAccessKey(letter);
  if (card < 0 || card >= game_.cardCount()) return false;
  // During a game a card's key turns the card, whatever else uses the key.
  event->accept();
  if (type == QEvent::KeyPress) run([this, card] { game_.choose(card); });
  return true;
}

// ---- opening ----

void openMatchingWindow(shell::WindowContext& context, int level) {
  MatchingWindow window(context, level);
  if (window.opened()) window.exec();
}

}  // namespace matching
