#include "app/MainWindow.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <map>

#include "app/AboutDialog.h"
#include "app/ClosedWindowMemory.h"
#include "app/LaunchTable.h"
#include "app/MainControlNames.h"
#include "core/OpenDataFile.h"
#include "core/PanelColorPrompt.h"
#include "core/ProgramSettings.h"
#include "core/StandardMessages.h"
#include "core/TextListFile.h"
#include "shell/OptionsPopup.h"
#include "shell/QtBridge.h"
#include "shell/SystemMenuColors.h"
#include "shell/WindowPlacement.h"
#include "shell/widgets/ControlName.h"
#include "shell/widgets/Controls3D.h"
#include "shell/widgets/Panel3D.h"
#include "shell/widgets/SharpPicture.h"

namespace app {

using shell::Panel3D;
using shell::PictureButton;
using shell::px;
using shell::twips;

namespace {

// The smaller display's outer size, frame included.
constexpr int kSmallerWidth = 9945;
constexpr int kSmallerHeight = 7590;
constexpr int kTitleWidth = 3585;
constexpr int kTitleHeight = 1785;
// The bar pictures' own size in pixels (tools/make_pictures.py draws them).
constexpr int kBarPictureSize = 32;
// Room between the hover caption's text and its box, in pixels.
constexpr int kCaptionMargin = 2;

const char* const kDisplayOptionText =
    "Due to current Monitor Resolution Settings and Program Size requirements, the Full Screen Option is the only "
    "Program Display Option that is available at this time.";
const char* const kInstructionsMissingText =
    "The instructions file HelpM.Fil is missing from the Quillora data folder or cannot be read.\r\r"
    "Everything else works as usual; reinstalling Quillora brings the file back.";

// Of HelpM.Fil only the first field is read; room for blanks before it and
// its quotes around the longest text shown.
constexpr std::size_t kInstructionsBytesRead = core::kLongestTextForReading + 1024;

QString qText(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

}  // namespace

MainWindow::MainWindow(shell::WindowContext& context, ScreenArea screenArea, DisplaySizeSession displaySize)
    : context_(context), screenArea_(std::move(screenArea)) {
  if (!screenArea_) {
    screenArea_ = [this] { return screen() != nullptr ? screen()->availableGeometry() : QRect(0, 0, 1024, 768); };
  }
  setObjectName(names::kMainWindow);
  setWindowTitle("Quillora");
  setAccessibleName("Quillora");
  // The 128-pixel picture too, for desktops that show the icon larger.
  QIcon icon = shell::sharpPicture(":/pictures/quillora-48.png");
  icon.addFile(":/pictures/quillora.png");
  setWindowIcon(icon);
  context_.mainWindow = this;
  shell::keepMenuBarsInSystemColors();

  createMenus(std::move(displaySize));
  createBar();
  createTitlePanel();
  createCaptionAndHelpers();
  shell::installOptionsPopup(*this, *optionsMenu_);

  hoverTimer_.setObjectName(names::kHoverTimer);
  hoverTimer_.setInterval(1000);
  connect(&hoverTimer_, &QTimer::timeout, this, &MainWindow::showHoverCaption);

  // Only the first three characters of the saved display mode count.
  runStartUpSequence(core::readSettingText(core::kDisplayModeSetting).substr(0, 3) == "Yes");
}

MainWindow::~MainWindow() {
  if (context_.mainWindow == this) context_.mainWindow = nullptr;
}

void MainWindow::createMenus(DisplaySizeSession displaySize) {
  optionsMenu_ = menuBar()->addMenu("&Options");
  optionsMenu_->setObjectName(names::kOptionsMenu);
  QMenu* display = optionsMenu_->addMenu("&Program Display");
  fullScreenItem_ = display->addAction("&Full Screen Display", this, &MainWindow::chooseFullScreenDisplay);
  smallerScreenItem_ = display->addAction("&Smaller Screen Display", this, &MainWindow::chooseSmallerScreenDisplay);
  fullScreenItem_->setCheckable(true);
  smallerScreenItem_->setCheckable(true);
  new DisplaySizeMenu(*display, context_.services, std::move(displaySize), screenArea_, [this] { close(); });
  optionsMenu_->addSeparator();
  removeBarItem_ = optionsMenu_->addAction("&Remove Button Display", this, &MainWindow::removeButtonDisplay);
  restoreBarItem_ = optionsMenu_->addAction("&Restore Button Display", this, &MainWindow::restoreButtonDisplay);
  optionsMenu_->addSeparator();

  auto checkCurrentMode = [this] {
    fullScreenItem_->setChecked(!context_.state.smallerDisplay);
    smallerScreenItem_->setChecked(context_.state.smallerDisplay);
  };
  connect(optionsMenu_, &QMenu::aboutToShow, this, checkCurrentMode);
  connect(display, &QMenu::aboutToShow, this, checkCurrentMode);

  QMenu* activities = menuBar()->addMenu("&Activities");
  activities->setObjectName(names::kActivitiesMenu);
  QMenu* plus = menuBar()->addMenu("&Plus");
  plus->setObjectName(names::kPlusMenu);
  QMenu* utilities = menuBar()->addMenu("&Utilities");
  utilities->setObjectName(names::kUtilitiesMenu);
  const std::map<LaunchMenu, QMenu*> menus = {{LaunchMenu::Options, optionsMenu_},
                                              {LaunchMenu::Activities, activities},
                                              {LaunchMenu::Plus, plus},
                                              {LaunchMenu::Utilities, utilities}};
  for (const LaunchRow& row : launchTable()) {
    QAction* item = menus.at(row.menu)->addAction(qText(row.menuItem), this, [this, &row] { launch(row); });
    item->setEnabled(row.available());
  }

  QMenu* help = menuBar()->addMenu("&Help");
  help->setObjectName(names::kHelpMenu);
  help->addAction("&Instructions", this, &MainWindow::showMenuInstructions);
  help->addSeparator();
  help->addAction("&About Quillora", this, &MainWindow::showAbout);

  // Opening a menu ends the hover: the timer stops and the highlight goes;
  // all menus but "&Activities" also hide the caption and the title panel.
  for (QMenu* menu : {optionsMenu_, activities, plus, help}) {
    bool hidesCaption = menu != activities;
    connect(menu, &QMenu::aboutToShow, this, [this, hidesCaption] {
      hoverTimer_.stop();
      clearHighlight();
      if (hidesCaption) {
        caption_->hide();
        titlePanel_->hide();
      }
    });
  }
}

void MainWindow::createBar() {
  background_ = new QWidget(this);
  background_->setObjectName(names::kBackground);
  background_->setMouseTracking(true);
  background_->installEventFilter(this);
  setCentralWidget(background_);

  bar_ = new Panel3D(background_, names::kButtonBar);
  bar_->setAccessibleName("Button bar");
  bar_->setMouseTracking(true);
  bar_->installEventFilter(this);
  const auto& rows = launchTable();
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    const LaunchRow& row = rows[i];
    auto* button = new PictureButton(shell::sharpPicture(row.picture), qText(row.caption), bar_,
                                     shell::arrayName(names::kBarButton, i));
    // The picture at the size it is drawn for: any other size would be
    // stretched or shrunk, and blurred with it.
    button->setIconSize(QSize(kBarPictureSize, kBarPictureSize));
    button->setToolTip({});  // the hover caption does this job, with its own timing
    connect(button, &PictureButton::hovered, this, [this, i] { hoverButton(i); });
    connect(button, &QPushButton::clicked, this, [this, i] { clickButton(i); });
    button->setEnabled(row.available());
    buttons_.push_back(button);
  }
}

void MainWindow::createTitlePanel() {
  titlePanel_ = new Panel3D(background_, names::kTitlePanel);
  titlePanel_->setAccessibleName("Quillora Version 2.2");
  titlePanel_->resize(px(kTitleWidth), px(kTitleHeight));
  auto* name = new Panel3D(titlePanel_, names::kTitleName);
  name->setCaption(QString("Quillora"));
  QFont big = name->font();
  big.setPointSize(24);
  big.setBold(true);
  name->setFont(big);
  name->setBevel(Panel3D::Bevel::Inset, 2);
  name->setGeometry(px(150), px(150), px(kTitleWidth - 300), px(1000));
  auto* version = new Panel3D(titlePanel_, names::kTitleVersion);
  version->setCaption(QString("Version 2.2"));
  version->setBevel(Panel3D::Bevel::Inset, 1);
  version->setGeometry(px(900), px(1260), px(kTitleWidth - 1800), px(360));
  for (Panel3D* panel : {titlePanel_, name, version}) {
    connect(panel, &Panel3D::clicked, titlePanel_, &QWidget::hide);
  }
  titlePanel_->hide();

  // The start-up notices: a panel for each row that offers one. Its button
  // opens the row's window as the row's menu item does.
  for (const LaunchRow& row : launchTable()) {
    if (!row.startUpNotice) continue;
    auto* panel = new Panel3D(background_, names::kReminderPanel);
    panel->setMouseTracking(true);
    panel->installEventFilter(this);
    panel->hide();
    notices_.push_back({panel, row.startUpNotice(*panel, context_, [this, &row] { launch(row); })});
  }
}

void MainWindow::createCaptionAndHelpers() {
  caption_ = new QLabel(background_);
  caption_->setObjectName(names::kHoverCaption);
  caption_->setAccessibleName("Button caption");
  caption_->setFocusPolicy(Qt::NoFocus);
  caption_->setFrameShape(QFrame::Box);
  caption_->setMargin(kCaptionMargin);
  caption_->setAlignment(Qt::AlignCenter);
  caption_->setAutoFillBackground(true);
  caption_->setMouseTracking(true);
  caption_->installEventFilter(this);
  caption_->hide();

  // Holds the input focus off-screen so no bar button shows a focus mark.
  focusHolder_ = new QPushButton(background_);
  focusHolder_->setObjectName(names::kFocusHolder);
  focusHolder_->setAccessibleName("Quillora main window");
  focusHolder_->setGeometry(-100, -100, 10, 10);
}

void MainWindow::runStartUpSequence(bool smallerDisplay) {
  applyingDisplayMode_ = true;
  auto& state = context_.state;
  // 3. A screen too small for the smaller display keeps the full screen.
  // Checked before the window state changes: an un-maximize undone at once
  // would reach the window manager late and be taken for the user's.
  if (smallerDisplay && !smallerDisplayFits()) {
    context_.services.ask(core::MessageIcon::Question, core::MessageButtons::Ok, "Program Display Option",
                          kDisplayOptionText);
    // Full screen from here on, whether or not the choice can be stored:
    // the mode is passed on, never read back, so the message comes once.
    // The user chose nothing here, so a failed write is not reported.
    core::writeSettingText(core::kDisplayModeSetting, "No");
    applyingDisplayMode_ = false;
    runStartUpSequence(false);
    return;
  }
  // 1. Display mode.
  state.smallerDisplay = smallerDisplay;
  QRect screen = screenArea_();
  if (state.smallerDisplay) {
    setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
  } else {
    // Without a window manager nobody honours "maximized": fill the screen
    // ourselves first, so the window is full size on every desktop.
    setGeometry(screen);
    setWindowState(windowState() | Qt::WindowMaximized);
  }
  // 2. Let pending window events be processed (the maximize takes effect).
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  // 3. The smaller window's size and place.
  if (state.smallerDisplay) placeSmallerWindow();
  // 4. The program-wide size.
  recordSize();
  // 5. Background colour.
  state.mainBackColor = core::mainBackgroundFromValue(
      core::readSettingValue(core::kMainBackgroundColorSetting), context_.services.buttonFaceColor());
  applyBackground();
  // 6. Button bar.
  setBarVisible(core::readSettingText(core::kButtonBarStateSetting) != "OFF");
  // 7. Answer sounds.
  auto sounds = core::readSettingTexts({core::kCorrectSoundSetting, core::kIncorrectSoundSetting});
  state.correctSound = sounds[0];
  state.incorrectSound = sounds[1];
  // 8. The title panel, its inner panels, the bar and the reminder take the system colour.
  core::Color face = context_.services.buttonFaceColor();
  for (Panel3D* panel : background_->findChildren<Panel3D*>()) panel->setBackColor(face);
  // 9. The hover caption in tooltip colours.
  QPalette tip = caption_->palette();
  tip.setColor(QPalette::Window, QApplication::palette().color(QPalette::ToolTipBase));
  tip.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::ToolTipText));
  caption_->setPalette(tip);
  // The start-up notices show when they have something to say.
  for (const StartUpNoticePanel& notice : notices_) notice.check();
  // 10., 11.
  focusHolderTakesFocus();
  titlePending_ = true;
  applyingDisplayMode_ = false;
  layOutBarButtons();
  placeTitlePanel();
}

bool MainWindow::smallerDisplayFits() const {
  const QRect screen = screenArea_();
  return twips(screen.width()) >= kSmallerWidth && twips(screen.height()) >= kSmallerHeight;
}

// The smaller window's outer size, frame included, is fixed; it is centred
// on the screen by that outer size. The frame is known once the window
// system has framed the window: until then it counts as none, and the
// window is placed again when it becomes known.
void MainWindow::placeSmallerWindow() {
  QRect screen = screenArea_();
  QSize outer(px(kSmallerWidth), px(kSmallerHeight));
  QSize frame = frameGeometry().size() - size();
  resize(outer - frame);
  move(screen.left() + screen.width() / 2 - outer.width() / 2, screen.top() + screen.height() / 2 - outer.height() / 2);
  placedWithFrame_ = frame;
}

void MainWindow::onActivated() {
  clearHighlight();
  applyBackground();
  recordSize();
  layOutBarButtons();
  placeTitlePanel();
  if (titlePending_) {
    titlePanel_->show();
    titlePanel_->raise();
    titlePending_ = false;
  }
  context_.services.setPointer(core::Pointer::Normal);
  focusHolderTakesFocus();
}

bool MainWindow::event(QEvent* e) {
  bool handled = QMainWindow::event(e);
  if (e->type() == QEvent::WindowActivate) onActivated();
  return handled;
}

void MainWindow::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  keepSmallerOuterSize();
  // The first showing counts as an activation even where no window manager
  // activates windows: the title panel appears and the pointer is normal.
  if (titlePending_) onActivated();
}

void MainWindow::moveEvent(QMoveEvent* e) {
  QMainWindow::moveEvent(e);
  keepSmallerOuterSize();
}

void MainWindow::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  keepSmallerOuterSize();
  layOutBarButtons();
  reactToWindowStateChange();
  recordSize();
  placeTitlePanel();
}

// Once the window system has framed the smaller window (or changed its
// frame), its outer size and place are set again.
void MainWindow::keepSmallerOuterSize() {
  if (!context_.state.smallerDisplay || applyingDisplayMode_ || !isVisible()) return;
  if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) return;
  if (frameGeometry().size() - size() != placedWithFrame_) placeSmallerWindow();
}

void MainWindow::changeEvent(QEvent* e) {
  QMainWindow::changeEvent(e);
  if (e->type() == QEvent::WindowStateChange) reactToWindowStateChange();
}

// A user who restores a maximized window gets the smaller display, and one
// who maximizes the smaller window gets the full-screen display.
void MainWindow::reactToWindowStateChange() {
  // While a switch runs, the window's state changes are its own doing, also
  // those that arrive while one of its messages is open.
  if (applyingDisplayMode_ || switchingDisplayMode_ || !isVisible()) return;
  bool maximized = windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
  bool minimized = windowState() & Qt::WindowMinimized;
  if (!context_.state.smallerDisplay && !maximized && !minimized) {
    switchDisplayMode(true);
  } else if (context_.state.smallerDisplay && maximized) {
    switchDisplayMode(false);
  }
}

void MainWindow::recordSize() { shell::recordMainFrame(*this, context_); }

void MainWindow::applyBackground() {
  QPalette palette = background_->palette();
  palette.setColor(QPalette::Window, shell::toQColor(context_.state.mainBackColor));
  background_->setPalette(palette);
  background_->setAutoFillBackground(true);
  background_->update();
}

void MainWindow::setBarVisible(bool visible) {
  bar_->setVisible(visible);
  removeBarItem_->setVisible(visible);
  restoreBarItem_->setVisible(!visible);
}

void MainWindow::layOutBarButtons() {
  int barWidth = std::max(twips(background_->width()) - 90, core::kBarButtonSize + 120);
  layout_ = core::layOutBar(barWidth, static_cast<int>(buttons_.size()));
  bar_->setGeometry(0, 0, px(barWidth), px(layout_.barHeight));
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    const core::TwipRect& r = layout_.buttons[i];
    buttons_[i]->setGeometry(px(r.left), px(r.top), px(r.width), px(r.height));
  }
  // The start-up notices below the bar, one under the other.
  int noticeTop = bar_->geometry().bottom() + px(120);
  for (const StartUpNoticePanel& notice : notices_) {
    notice.panel->move(px(120), noticeTop);
    noticeTop = notice.panel->geometry().bottom() + px(120);
  }
}

void MainWindow::placeTitlePanel() {
  // Centred on the window, as the title panel's formula asks.
  QPoint centre(width() / 2 - titlePanel_->width() / 2, height() / 2 - titlePanel_->height() / 2);
  QRect title(background_->mapFrom(this, centre), titlePanel_->size());
  // In the smaller display the centre lies over the start-up reminder's
  // buttons: the title goes below the notices it would cover, which stay whole.
  for (const StartUpNoticePanel& notice : notices_) {
    const QRect covered = notice.panel->geometry();
    if (notice.panel->isVisibleTo(this) && title.intersects(covered)) {
      title.moveTop(std::min(covered.bottom() + 1 + px(120), background_->height() - title.height()));
    }
  }
  titlePanel_->move(title.topLeft());
}

void MainWindow::clearHighlight() {
  if (highlightedButton_ > 0) buttons_[highlightedButton_ - 1]->setHighlighted(false);
  highlightedButton_ = 0;
}

void MainWindow::hideCaptionAndStopTimer() {
  caption_->hide();
  hoverTimer_.stop();
}

void MainWindow::focusHolderTakesFocus() { focusHolder_->setFocus(Qt::OtherFocusReason); }

void MainWindow::hoverButton(int index) {
  titlePanel_->hide();
  if (highlightedButton_ > 0 && highlightedButton_ - 1 != index) clearHighlight();
  if (!buttons_[index]->isHighlighted()) {
    buttons_[index]->setHighlighted(true);
    highlightedButton_ = index + 1;
  }
  if (index == lastHoveredButton_) {
    if (!hoverTimer_.isActive()) hoverTimer_.start();
  } else {
    hoverTimer_.stop();
  }
  caption_->setText(qText(launchTable()[index].caption));
  // The box takes the room its text needs in the font in use.
  QSize needed = caption_->sizeHint();
  core::TwipRect box =
      core::captionBox(layout_, index, twips(bar_->width()), twips(needed.width()), twips(needed.height()));
  QPoint topLeft = bar_->mapTo(background_, QPoint(px(box.left), px(box.top)));
  caption_->setGeometry(topLeft.x(), topLeft.y(), px(box.width), px(box.height));
  caption_->raise();
  lastHoveredButton_ = index;
}

void MainWindow::showHoverCaption() {
  if (lastHoveredButton_ < 0) return;
  caption_->show();
  caption_->raise();
}

void MainWindow::hoverBackground() {
  hideCaptionAndStopTimer();
  clearHighlight();
}

void MainWindow::clickButton(int index) {
  titlePanel_->hide();
  hideCaptionAndStopTimer();
  const LaunchRow& row = launchTable()[index];
  launch(row);
  if (row.action != LaunchAction::Exit) focusHolderTakesFocus();
}

void MainWindow::launch(const LaunchRow& row) {
  switch (row.action) {
    case LaunchAction::ChooseBackgroundColor:
      chooseBackgroundColor();
      releaseClosedWindowMemory();
      return;
    case LaunchAction::Exit: close(); return;
    case LaunchAction::OpenWindow: break;
  }
  if (!row.opener) return;
  titlePanel_->hide();
  hideCaptionAndStopTimer();
  context_.services.setPointer(core::Pointer::Busy);
  row.opener(context_);  // returns once the window has closed
  releaseClosedWindowMemory();
  onActivated();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::MouseMove) {
    if (watched == background_) {
      hoverBackground();
    } else if (watched == bar_) {
      hoverBackground();
      titlePanel_->hide();
    } else if (watched == caption_) {
      caption_->hide();  // the timer runs on: the next tick shows it again
    } else if (std::ranges::any_of(notices_, [&](const StartUpNoticePanel& n) { return n.panel == watched; })) {
      hoverTimer_.stop();
      titlePanel_->hide();
    }
  }
  return QMainWindow::eventFilter(watched, e);
}

void MainWindow::saveFailed(const char* title, const char* what) {
  core::showSettingsNotSaved(context_.services, title, what);
}

void MainWindow::chooseBackgroundColor() {
  clearHighlight();
  auto choice = core::askNewOrDefaultColor(context_.services, "Background Color", context_.state.mainBackColor);
  if (!choice) return;
  context_.state.mainBackColor = choice->color;
  applyBackground();
  bool saved = choice->systemDefault
                   ? core::writeSettingValue(core::kMainBackgroundColorSetting, std::string("Def"))
                   : core::writeSettingValue(core::kMainBackgroundColorSetting,
                                             static_cast<std::int32_t>(choice->color));
  if (!saved) saveFailed("Background Color", "The background color");
}

void MainWindow::removeButtonDisplay() {
  setBarVisible(false);
  if (!core::writeSettingText(core::kButtonBarStateSetting, "OFF")) {
    saveFailed("Button Display", "The button display setting");
  }
}

void MainWindow::restoreButtonDisplay() {
  setBarVisible(true);
  if (!core::writeSettingText(core::kButtonBarStateSetting, "")) {
    saveFailed("Button Display", "The button display setting");
  }
}

void MainWindow::chooseFullScreenDisplay() {
  if (!context_.state.smallerDisplay) {
    fullScreenItem_->setChecked(true);
    return;  // already the mode: no write, no restart
  }
  switchDisplayMode(false);
}

void MainWindow::chooseSmallerScreenDisplay() {
  if (context_.state.smallerDisplay) {
    smallerScreenItem_->setChecked(true);
    return;
  }
  switchDisplayMode(true);
}

void MainWindow::switchDisplayMode(bool smaller) {
  if (switchingDisplayMode_) return;
  switchingDisplayMode_ = true;
  smallerScreenItem_->setChecked(smaller);
  fullScreenItem_->setChecked(!smaller);
  // On a screen too small for it, the smaller display is refused with its
  // own message and the full screen stays: storing "Yes" first would only be
  // undone, and on a folder that cannot be written reported for nothing.
  const bool refused = smaller && !smallerDisplayFits();
  if (!refused && !core::writeSettingText(core::kDisplayModeSetting, smaller ? "Yes" : "No")) {
    saveFailed("Program Display Option", "The display setting");
  }
  runStartUpSequence(smaller);
  switchingDisplayMode_ = false;
}

void MainWindow::showMenuInstructions() {
  // Of the instructions no more is read than the text window can show: a
  // field of megabytes would otherwise be read and converted whole, for
  // seconds, before the window appears. The window says when it was cut.
  core::TextListFile file;
  bool opened = file.openBeginning("HelpM.Fil", kInstructionsBytesRead);
  bool cut = false;
  std::string text = opened ? file.readFieldBeginning(core::kLongestTextForReading, cut) : std::string();
  core::closeAllFiles();
  if (!opened) {
    context_.services.ask(core::MessageIcon::Exclamation, core::MessageButtons::Ok, "Menu Screen Instructions",
                          kInstructionsMissingText);
    return;
  }
  // A text taller than the screen opens in a scrolling window, not in a
  // message box that would run off the screen.
  context_.services.showLongText("Menu Screen Instructions", text, cut);
}

void MainWindow::showAbout() {
  caption_->hide();
  AboutDialog about(context_, this);
  about.exec();
}

}  // namespace app
