/*
 * Builds the start window: menus, a bar of picture buttons over a coloured background, a hidden
 * title panel and reminder panel, a hover caption and an off-screen focus holder. After the
 * constructor creates these widgets, runStartUpSequence loads the stored display mode, colour, bar
 * state and sounds into context_.state and lays everything out. Changing the display mode writes
 * the setting and reruns that whole sequence. Bar clicks and menu items both reach open(), which
 * maps a bar index to a Launch and calls its opener. After that, onActivated restores the layout
 * and pointer.
 */
#include "shell/MainWindow.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>

#include "core/OpenDataFile.h"
#include "core/PanelColorPrompt.h"
#include "core/SettingsStore.h"
#include "core/TextListFile.h"
#include "shell/AboutDialog.h"
#include "shell/ActivityTable.h"
#include "shell/OptionsPopup.h"
#include "shell/QtBridge.h"
#include "shell/WindowPlacement.h"
#include "shell/widgets/Controls3D.h"
#include "shell/widgets/Panel3D.h"

namespace shell {
namespace {

// Sizes in twips, turned into pixels by px(); the smaller display needs a screen of at least
// kSmallerWidth by kSmallerHeight twips.
constexpr int kSmallerWidth = 9945;
constexpr int kSmallerHeight = 7590;
constexpr int kTitleWidth = 3585;
constexpr int kTitleHeight = 1785;
// Bar indices of the two buttons that act in place instead of opening a window.
constexpr int kBackgroundColorButton = 10;
constexpr int kExitButton = 13;

// One picture per bar button, in bar-index order; the array length is tied to kBarButtonCount.
constexpr std::array<const char*, kBarButtonCount> kPictures = {
    ":/pictures/btn00_crossword.bmp",   ":/pictures/btn01_hangman.bmp",
    ":/pictures/btn02_tictactoe.bmp",   ":/pictures/btn03_matching1.bmp",
    ":/pictures/btn04_matching2.bmp",   ":/pictures/btn05_scrambler.bmp",
    ":/pictures/btn06_birthyear.bmp",   ":/pictures/btn07_general_thoughts.bmp",
    ":/pictures/btn08_humorous_thoughts.bmp", ":/pictures/btn09_planner.bmp",
    ":/pictures/btn10_background_color.bmp",  ":/pictures/btn11_family_names.bmp",
    ":/pictures/btn12_sound.bmp",       ":/pictures/btn13_exit.bmp"};

// The window each bar button opens; buttons 10 and 13 act in place.
std::optional<Launch> launchForButton(int index) {
  // Bar index to Launch value, with -1 for the colour and exit buttons; because index 10 is
  // skipped, index 11 maps to Launch value 10 and 12 to 11.
  static constexpr std::array<int, kBarButtonCount> kLaunch = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, -1, 10, 11, -1};
  // Out-of-range indices and the -1 entries give nullopt, so open() does nothing and the menu item
  // is disabled.
  if (index < 0 || index >= kBarButtonCount || kLaunch[index] < 0) return std::nullopt;
  return static_cast<Launch>(kLaunch[index]);
}

const char* const kDisplayOptionText =
    "Due to current Monitor Resolution Settings and Program Size requirements, the Full Screen Option is the only "
    "Program Display Option that is available at this time.";
const char* const kInstructionsMissingText =
    "The instructions file HelpM.Fil is missing from the Quillora data folder or cannot be read.\r\r"
    "Everything else works as usual; reinstalling Quillora brings the file back.";

}  // namespace

MainWindow::MainWindow(WindowContext& context, ScreenArea screenArea)
    : context_(context), screenArea_(std::move(screenArea)) {
  if (!screenArea_) {
    // With no screen area supplied, the window's current screen is used, or a 1024×768 rectangle
    // at the origin while the window has no screen.
    screenArea_ = [this] { return screen() != nullptr ? screen()->availableGeometry() : QRect(0, 0, 1024, 768); };
  }
  setObjectName("Startfrm");
  setWindowTitle("Quillora");
  setAccessibleName("Quillora");
  setWindowIcon(QIcon(":/pictures/quillora-48.png"));
  // Registers as the context's main window; the destructor clears the pointer only if it still
  // refers to this window.
  context_.mainWindow = this;

  createMenus();
  createBar();
  createTitlePanel();
  createCaptionAndHelpers();
  // Must follow createMenus, since the popup shows optionsMenu_.
  installOptionsPopup(*this, *optionsMenu_);

  timer1_.setObjectName("Timer1");
  timer1_.setInterval(1000);
  // While running, Timer1 ticks once a second and each tick shows the caption for the last hovered
  // button.
  connect(&timer1_, &QTimer::timeout, this, &MainWindow::showHoverCaption);

  // Runs last because it uses the menu items, bar, panels and caption created above.
  runStartUpSequence();
}

MainWindow::~MainWindow() {
  if (context_.mainWindow == this) context_.mainWindow = nullptr;
}

void MainWindow::createMenus() {
  optionsMenu_ = menuBar()->addMenu("&Options");
  optionsMenu_->setObjectName("mnuOptions");
  QMenu* display = optionsMenu_->addMenu("&Program Display");
  fullScreenItem_ = display->addAction("&Full Screen Display", this, &MainWindow::chooseFullScreenDisplay);
  smallerScreenItem_ = display->addAction("&Smaller Screen Display", this, &MainWindow::chooseSmallerScreenDisplay);
  // The two items are checkable but not grouped, so checkCurrentMode and switchDisplayMode keep
  // exactly one checked.
  fullScreenItem_->setCheckable(true);
  smallerScreenItem_->setCheckable(true);
  optionsMenu_->addSeparator();
  removeBarItem_ = optionsMenu_->addAction("&Remove Button Display", this, &MainWindow::removeButtonDisplay);
  restoreBarItem_ = optionsMenu_->addAction("&Restore Button Display", this, &MainWindow::restoreButtonDisplay);
  optionsMenu_->addSeparator();
  optionsMenu_->addAction("E&xit", this, &MainWindow::close);

  // Re-derived from state on every opening, so a check that a click toggled on an already-current
  // mode is put back.
  auto checkCurrentMode = [this] {
    fullScreenItem_->setChecked(!context_.state.smallerDisplay);
    smallerScreenItem_->setChecked(context_.state.smallerDisplay);
  };
  connect(optionsMenu_, &QMenu::aboutToShow, this, checkCurrentMode);
  connect(display, &QMenu::aboutToShow, this, checkCurrentMode);

  auto addLaunch = [this](QMenu* menu, const char* caption, int button) {
    // Menu items pass the bar index to open(), sharing the bar buttons' launch path.
    QAction* item = menu->addAction(caption, this, [this, button] { open(button); });
    auto launch = launchForButton(button);
    // Disabled when the index has no Launch or no opener is registered for it.
    item->setEnabled(launch && openerFor(*launch));
  };
  QMenu* activities = menuBar()->addMenu("&Activities");
  activities->setObjectName("mnuActivities");
  addLaunch(activities, "&Crossword Puzzles", 0);
  addLaunch(activities, "&Hangman", 1);
  addLaunch(activities, "&Knowledge Tic-Tac-Toe", 2);
  addLaunch(activities, "Matching Game Level &1", 3);
  addLaunch(activities, "Matching Game Level &2", 4);
  addLaunch(activities, "&Word Scambler", 5);

  QMenu* plus = menuBar()->addMenu("&Plus");
  plus->setObjectName("mnuPlus");
  addLaunch(plus, "&Birthyear Information", 6);
  addLaunch(plus, "&General Thoughts", 7);
  addLaunch(plus, "&Humorous Thoughts", 8);
  addLaunch(plus, "&The Daily Planner", 9);

  QMenu* utilities = menuBar()->addMenu("&Utilities");
  utilities->setObjectName("mnuUtilities");
  utilities->addAction("&Background Color", this, &MainWindow::chooseBackgroundColor);
  addLaunch(utilities, "&Family Names Entry", 11);
  addLaunch(utilities, "&Sound Information", 12);

  QMenu* help = menuBar()->addMenu("&Help");
  help->setObjectName("mnuHelp");
  help->addAction("&Instructions", this, &MainWindow::showMenuInstructions);
  help->addSeparator();
  help->addAction("&About Quillora", this, &MainWindow::showAbout);

  // Opening a menu ends the hover: the timer stops and the highlight goes;
  // all menus but "&Activities" also hide the caption and the title panel.
  for (QMenu* menu : {optionsMenu_, activities, plus, help}) {
    // The Utilities menu is not in this list, so opening it leaves the hover state alone.
    bool hidesCaption = menu != activities;
    connect(menu, &QMenu::aboutToShow, this, [this, hidesCaption] {
      timer1_.stop();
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
  background_->setObjectName("Background");
  background_->setMouseTracking(true);
  // Mouse moves over the empty background reach eventFilter, which ends any hover there.
  background_->installEventFilter(this);
  setCentralWidget(background_);

  bar_ = new Panel3D(background_, "Panel3D6");
  bar_->setAccessibleName("Button bar");
  bar_->setMouseTracking(true);
  bar_->installEventFilter(this);
  for (int i = 0; i < kBarButtonCount; ++i) {
    QString caption = QString::fromUtf8(kBarButtons[i].caption.data(), static_cast<int>(kBarButtons[i].caption.size()));
    auto* button = new PictureButton(QIcon(kPictures[i]), caption, bar_, QString("SSCommand1(%1)").arg(i));
    button->setIconSize(QSize(px(kBarButtonSize) - 4, px(kBarButtonSize) - 4));
    button->setToolTip({});  // the hover caption does this job, with its own timing
    connect(button, &PictureButton::hovered, this, [this, i] { hoverButton(i); });
    connect(button, &QPushButton::clicked, this, [this, i] { clickButton(i); });
    auto launch = launchForButton(i);
    // Buttons without a Launch (colour, exit) stay enabled; the others need a registered opener.
    button->setEnabled(!launch || static_cast<bool>(openerFor(*launch)));
    // The array position equals the bar index; highlightedButton_ stores that index plus one.
    buttons_[i] = button;
  }
}

void MainWindow::createTitlePanel() {
  titlePanel_ = new Panel3D(background_, "Panel3D7");
  titlePanel_->setAccessibleName("Quillora Version 2.2");
  titlePanel_->resize(px(kTitleWidth), px(kTitleHeight));
  auto* name = new Panel3D(titlePanel_, "SSPanel1");
  name->setCaption(QString("Quillora"));
  QFont big = name->font();
  big.setPointSize(24);
  big.setBold(true);
  name->setFont(big);
  name->setBevel(Panel3D::Bevel::Inset, 2);
  name->setGeometry(px(150), px(150), px(kTitleWidth - 300), px(1000));
  auto* version = new Panel3D(titlePanel_, "Panel3D3");
  version->setCaption(QString("Version 2.2"));
  version->setBevel(Panel3D::Bevel::Inset, 1);
  version->setGeometry(px(900), px(1260), px(kTitleWidth - 1800), px(360));
  for (Panel3D* panel : {titlePanel_, name, version}) {
    // A click on the title panel or either inner panel hides the title.
    connect(panel, &Panel3D::clicked, titlePanel_, &QWidget::hide);
  }
  // Stays hidden until the first activation, which shows it because titlePending_ is set.
  titlePanel_->hide();

  reminderPanel_ = new Panel3D(background_, "SSPanel2");
  reminderPanel_->setAccessibleName("Today's reminder");
  reminderPanel_->setMouseTracking(true);
  reminderPanel_->installEventFilter(this);
  reminderPanel_->hide();
}

void MainWindow::createCaptionAndHelpers() {
  caption_ = new QLabel(background_);
  caption_->setObjectName("Text1");
  caption_->setAccessibleName("Button caption");
  caption_->setFocusPolicy(Qt::NoFocus);
  caption_->setFrameShape(QFrame::Box);
  caption_->setAlignment(Qt::AlignCenter);
  caption_->setAutoFillBackground(true);
  caption_->setMouseTracking(true);
  // Filtered so that moving the mouse onto the caption hides it.
  caption_->installEventFilter(this);
  caption_->hide();

  // Holds the input focus off-screen so no bar button shows a focus mark.
  focusHolder_ = new QPushButton(background_);
  focusHolder_->setObjectName("FocusHolder");
  focusHolder_->setAccessibleName("Quillora main window");
  // Placed outside the window so it can hold focus without being seen.
  focusHolder_->setGeometry(-100, -100, 10, 10);
}

void MainWindow::runStartUpSequence() {
  // Keeps reactToWindowStateChange quiet while this sequence changes the window state; without it
  // the maximize or restore below would call switchDisplayMode and restart the sequence.
  applyingDisplayMode_ = true;
  auto& state = context_.state;
  // 1. Display mode: only the first three characters count.
  state.smallerDisplay = core::readSettingText(core::SettingRole::DisplayMode).substr(0, 3) == "Yes";
  QRect screen = screenArea_();
  if (state.smallerDisplay) {
    setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
  } else {
    // Without a window manager nobody honours "maximized": fill the screen
    // ourselves first, so the window is full size on every desktop.
    setGeometry(screen);
    // The geometry is set before maximizing, so the window fills the available area even when
    // "maximized" is not honoured.
    setWindowState(windowState() | Qt::WindowMaximized);
  }
  // 2. Let pending window events be processed (the maximize takes effect).
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  // 3. Screen-size check and the smaller window's size and place.
  if (state.smallerDisplay) {
    // Checked in twips: either dimension of the available area below the smaller window's size
    // triggers the warning.
    if (twips(screen.width()) < kSmallerWidth || twips(screen.height()) < kSmallerHeight) {
      context_.services.ask(core::MessageIcon::Question, core::MessageButtons::Ok, "Program Display Option",
                            kDisplayOptionText);
      // The flag is cleared because switchDisplayMode writes "No" and reruns this sequence from
      // the start, which sets the flag again; the return ends this pass.
      applyingDisplayMode_ = false;
      switchDisplayMode(false);
      return;
    }
    resize(px(kSmallerWidth), px(kSmallerHeight));
    // Centres the smaller window on the available area, using its new width and height.
    move(screen.left() + screen.width() / 2 - width() / 2, screen.top() + screen.height() / 2 - height() / 2);
  }
  // 4. The program-wide size.
  recordSize();
  // 5. Background colour.
  state.mainBackColor = core::mainBackgroundFromValue(
      core::readSettingValue(core::SettingRole::MainBackgroundColor), context_.services.buttonFaceColor());
  applyBackground();
  // 6. Button bar.
  setBarVisible(core::readSettingText(core::SettingRole::ButtonBarState) != "OFF");
  // 7. Answer sounds.
  auto sounds = core::readSettingTexts({core::SettingRole::CorrectSound, core::SettingRole::IncorrectSound});
  // The results come back in the order the roles were requested.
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
  // 10., 11.
  focusHolderTakesFocus();
  // The next activation or the first showing displays the title panel once.
  titlePending_ = true;
  // Cleared before the final layout, since later resizes should again switch modes.
  applyingDisplayMode_ = false;
  layOutBarButtons();
  placeTitlePanel();
}

// Runs on each activation and after every launch, re-applying colour, size and layout and
// restoring the normal pointer.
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
  // The base handler runs first, so the window is already active when onActivated lays it out.
  bool handled = QMainWindow::event(e);
  if (e->type() == QEvent::WindowActivate) onActivated();
  return handled;
}

void MainWindow::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  // The first showing counts as an activation even where no window manager
  // activates windows: the title panel appears and the pointer is normal.
  if (titlePending_) onActivated();
}

void MainWindow::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  layOutBarButtons();
  // A resize can come with a maximize or restore, so the mode check runs here as well as in
  // changeEvent.
  reactToWindowStateChange();
  recordSize();
  placeTitlePanel();
}

void MainWindow::changeEvent(QEvent* e) {
  QMainWindow::changeEvent(e);
  if (e->type() == QEvent::WindowStateChange) reactToWindowStateChange();
}

// A user who restores a maximized window gets the smaller display, and one
// who maximizes the smaller window gets the full-screen display.
void MainWindow::reactToWindowStateChange() {
  // Ignored while the start sequence itself changes the state, and before the window is shown.
  if (applyingDisplayMode_ || !isVisible()) return;
  bool maximized = windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
  bool minimized = windowState() & Qt::WindowMinimized;
  // Minimizing is excluded, so minimizing the full-screen window keeps the full-screen mode.
  if (!context_.state.smallerDisplay && !maximized && !minimized) {
    switchDisplayMode(true);
  } else if (context_.state.smallerDisplay && maximized) {
    switchDisplayMode(false);
  }
}

void MainWindow::recordSize() { recordMainFrame(*this, context_); }

void MainWindow::applyBackground() {
  QPalette palette = background_->palette();
  palette.setColor(QPalette::Window, toQColor(context_.state.mainBackColor));
  background_->setPalette(palette);
  // Without auto-fill the Window colour set above would not be painted.
  background_->setAutoFillBackground(true);
  background_->update();
}

void MainWindow::setBarVisible(bool visible) {
  bar_->setVisible(visible);
  // Exactly one of the Remove and Restore items is visible, matching the bar.
  removeBarItem_->setVisible(visible);
  restoreBarItem_->setVisible(!visible);
}

void MainWindow::layOutBarButtons() {
  // The bar is 90 twips narrower than the background but never narrower than one button plus 120
  // twips; for example, a background of 6000 twips gives a bar of 5910.
  int barWidth = std::max(twips(background_->width()) - 90, kBarButtonSize + 120);
  layout_ = layOutBar(barWidth);
  bar_->setGeometry(0, 0, px(barWidth), px(layout_.barHeight));
  for (int i = 0; i < kBarButtonCount; ++i) {
    const TwipRect& r = layout_.buttons[i];
    buttons_[i]->setGeometry(px(r.left), px(r.top), px(r.width), px(r.height));
  }
  // The reminder sits 120 twips below the bar's bottom edge, measured from the bar's geometry even
  // while the bar is hidden.
  reminderPanel_->move(px(120), bar_->geometry().bottom() + px(120));
}

void MainWindow::placeTitlePanel() {
  // Centred on the window, as the title panel's formula asks.
  QPoint centre(width() / 2 - titlePanel_->width() / 2, height() / 2 - titlePanel_->height() / 2);
  // The title panel is a child of the background, which sits below the menu bar, so the
  // window-centred point is mapped into background coordinates.
  titlePanel_->move(background_->mapFrom(this, centre));
}

void MainWindow::clearHighlight() {
  // highlightedButton_ is the bar index plus one, so 0 means none; a highlighted button 3 is
  // stored as 4.
  if (highlightedButton_ > 0) buttons_[highlightedButton_ - 1]->setHighlighted(false);
  highlightedButton_ = 0;
}

void MainWindow::hideCaptionAndStopTimer() {
  caption_->hide();
  timer1_.stop();
}

void MainWindow::focusHolderTakesFocus() { focusHolder_->setFocus(Qt::OtherFocusReason); }

void MainWindow::hoverButton(int index) {
  titlePanel_->hide();
  // Moving straight from one button to another removes the first highlight.
  if (highlightedButton_ > 0 && highlightedButton_ - 1 != index) clearHighlight();
  if (!buttons_[index]->isHighlighted()) {
    buttons_[index]->setHighlighted(true);
    highlightedButton_ = index + 1;
  }
  // The timer starts only when the same button reports a hover again, so the caption appears a
  // tick after the pointer settles; a different button stops the timer.
  if (index == lastHoveredButton_) {
    if (!timer1_.isActive()) timer1_.start();
  } else {
    timer1_.stop();
  }
  int barWidth = twips(bar_->width());
  // The caption box is computed in bar twips, then mapped into background coordinates because the
  // caption is a child of the background.
  TwipRect box = captionBox(layout_, index, barWidth);
  caption_->setText(QString::fromUtf8(kBarButtons[index].caption.data(),
                                      static_cast<int>(kBarButtons[index].caption.size())));
  QPoint topLeft = bar_->mapTo(background_, QPoint(px(box.left), px(box.top)));
  caption_->setGeometry(topLeft.x(), topLeft.y(), px(box.width), px(box.height));
  caption_->raise();
  // showHoverCaption does nothing while this is negative.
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
  if (index == kBackgroundColorButton) {
    chooseBackgroundColor();
  } else if (index == kExitButton) {
    close();
    // Returns at once, skipping the focus change on a window that is closing.
    return;
  } else {
    open(index);
  }
  // Focus goes back to the off-screen holder, so the clicked button keeps no focus mark.
  focusHolderTakesFocus();
}

void MainWindow::open(int button) {
  auto launch = launchForButton(button);
  if (!launch) return;
  WindowOpener opener = openerFor(*launch);
  if (!opener) return;
  titlePanel_->hide();
  hideCaptionAndStopTimer();
  context_.services.setPointer(core::Pointer::Busy);
  // Set before the opener runs, so the activity window reads which thoughts kind or matching level
  // to use.
  if (*launch == Launch::GeneralThoughts) context_.state.thoughtsKind = core::ThoughtsKind::General;
  if (*launch == Launch::HumorousThoughts) context_.state.thoughtsKind = core::ThoughtsKind::Humorous;
  if (*launch == Launch::MatchingLevel1) context_.state.matchingLevel = 1;
  if (*launch == Launch::MatchingLevel2) context_.state.matchingLevel = 2;
  // Afterwards onActivated lays out again and replaces the busy pointer with the normal one.
  opener(context_);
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
    } else if (watched == reminderPanel_) {
      // Unlike the background, this leaves the highlight and any visible caption as they are.
      timer1_.stop();
      titlePanel_->hide();
    }
  }
  // Mouse moves are only observed here, never consumed.
  return QMainWindow::eventFilter(watched, e);
}

void MainWindow::chooseBackgroundColor() {
  clearHighlight();
  auto choice = core::askNewOrDefaultColor(context_.services, "Background Color", context_.state.mainBackColor);
  // An empty choice means the dialog was cancelled: the colour and the setting are left unchanged.
  if (!choice) return;
  context_.state.mainBackColor = choice->color;
  applyBackground();
  if (choice->systemDefault) {
    // The system default is stored as the text "Def", not as a colour value.
    core::writeSettingValue(core::SettingRole::MainBackgroundColor, std::string("Def"));
  } else {
    core::writeSettingValue(core::SettingRole::MainBackgroundColor, static_cast<std::int32_t>(choice->color));
  }
}

void MainWindow::removeButtonDisplay() {
  setBarVisible(false);
  core::writeSettingText(core::SettingRole::ButtonBarState, "OFF");
}

void MainWindow::restoreButtonDisplay() {
  setBarVisible(true);
  // An empty text shows the bar at start, because anything but "OFF" does.
  core::writeSettingText(core::SettingRole::ButtonBarState, "");
}

void MainWindow::chooseFullScreenDisplay() {
  if (!context_.state.smallerDisplay) {
    // Clicking the current mode's item toggled its check off; this puts it back.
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
  smallerScreenItem_->setChecked(smaller);
  fullScreenItem_->setChecked(!smaller);
  core::writeSettingText(core::SettingRole::DisplayMode, smaller ? "Yes" : "No");
  // The whole start sequence reruns, resizing, recolouring and laying out the window for the new
  // mode.
  runStartUpSequence();
}

void MainWindow::showMenuInstructions() {
  core::TextListFile file;
  bool opened = file.open("HelpM.Fil");
  std::string text = opened ? file.readField() : std::string();
  // Files are closed whether or not the open succeeded, before any message box is shown.
  core::closeAllFiles();
  if (!opened) {
    context_.services.ask(core::MessageIcon::Exclamation, core::MessageButtons::Ok, "Menu Screen Instructions",
                          kInstructionsMissingText);
    return;
  }
  context_.services.ask(core::MessageIcon::Information, core::MessageButtons::Ok, "Menu Screen Instructions", text);
}

void MainWindow::showAbout() {
  caption_->hide();
  // Shown modally; the caption is hidden first so it does not stay over the window.
  AboutDialog about(context_, this);
  about.exec();
}

}  // namespace shell
