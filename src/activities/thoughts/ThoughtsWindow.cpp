/*
 * Builds the thoughts window's widgets and keeps them in step with ThoughtsGame. The game
 * publishes a ThoughtsView, and render copies every field of it onto the panels, buttons, menu
 * actions and search panel. Clicks, menu choices and search-box keys go back to the game through
 * run, or through runDialog for choices that open a dialog. The nested Platform gives the game the
 * font dialog and the text measures that only Qt has; measuring is done on a hidden label set up
 * like the thought label. Widgets are created and laid out before the game is subscribed and
 * started, so a view published by start finds every widget in place.
 */
#include "activities/thoughts/ThoughtsWindow.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "activities/thoughts/ThoughtsControlNames.h"
#include "activities/thoughts/ThoughtsInstructionsWindow.h"
#include "shell/PrinterFontDialog.h"
#include "shell/PrinterServices.h"
#include "shell/Printing.h"
#include "shell/QtBridge.h"
#include "shell/SharedDialogs.h"
#include "shell/WindowPlacement.h"
#include "shell/widgets/Controls3D.h"
#include "shell/widgets/Panel3D.h"
#include "shell/widgets/WidgetLooks.h"

namespace thoughts {
namespace {

using shell::Panel3D;
using shell::px;

// Where the upper panel sits over the main window (twips up from the middle).
constexpr int kGeneralUp = 600;
constexpr int kHumorousUp = 1600;
// The layout around the panels (twips).
constexpr int kPanelInset = 150;  // outer panel edge to display panel
constexpr int kLowerGap = 500;
constexpr int kButtonGap = 300;
constexpr int kStartIndent = 630;
// Start sits kStartIndent in from the upper panel's left edge, and each following button sits
// kButtonStep further, so Search or Rest starts at 2530 twips and Print at 4430.
constexpr int kButtonStep = 1900;
constexpr int kHumorousExitStep = 2515;
constexpr int kButtonWidth = 1215;
constexpr int kRestButtonWidth = 2300;
constexpr int kButtonHeight = 495;
constexpr int kSearchAbove = 150;
constexpr int kSearchLeft = 300;
constexpr int kWindowMargin = 8;
// Room kept between a thought and the display panel's edge (pixels), and the
// smallest type a long thought is shrunk to (points).
constexpr int kThoughtMargin = 6;
constexpr double kSmallestThoughtPoints = 7;  // pixels around the content when there is no main window to cover

// Loaded by a relative file name, so it is looked up against the process's working directory.
constexpr const char* kHumorousIconFile = "2.ico";

// A point size of zero or below falls back to kDefaultFontSize, so Qt always gets a usable size.
QFont qtFont(const DisplayFont& font) {
  QFont f(QString::fromStdString(font.name));
  f.setPointSizeF(font.pointSize > 0 ? font.pointSize : kDefaultFontSize);
  f.setBold(font.bold);
  f.setItalic(font.italic);
  f.setUnderline(font.underline);
  return f;
}

// Field-by-field copies between the display font and the print font that the printer font dialog
// works with; both carry the same five fields in the same order.
core::PrintFont toPrintFont(const DisplayFont& font) {
  return {font.name, font.pointSize, font.bold, font.italic, font.underline};
}

DisplayFont fromPrintFont(const core::PrintFont& font) {
  return {font.name, font.pointSize, font.bold, font.italic, font.underline};
}


}  // namespace

// ---- what the game needs from Qt ----

class ThoughtsWindow::Platform : public ThoughtsPlatform {
 public:
  // Holds only a reference to the window, which owns this object through platform_.
  explicit Platform(ThoughtsWindow& window) : window_(window) {}

  // Returns nullopt when the dialog is cancelled; otherwise it returns the chosen font, converted
  // back to a DisplayFont, and the chosen colour.
  std::optional<FontChoice> chooseDisplayFont(const FontChoice& initial) override {
    // The printer font dialog: the system font dialog with a colour choice.
    shell::PrinterFontDialog dialog({toPrintFont(initial.font), initial.color}, &window_);
    dialog.setWindowTitle("Display Font");
    dialog.setAccessibleName("Display Font");
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    shell::PrintFontChoice chosen = dialog.choice();
    return FontChoice{fromPrintFont(chosen.font), chosen.color};
  }

  TextExtent measureThought(const std::string& text, const DisplayFont& font) override {
    return window_.measureThought(text, font);
  }

  // QFontInfo gives the family Qt actually resolved for the window's font, which can differ from
  // the family that was asked for.
  std::string windowFontName() override { return QFontInfo(window_.font()).family().toStdString(); }

  bool hasFont(const std::string& name) override { return QFontDatabase::hasFamily(QString::fromStdString(name)); }


 private:
  ThoughtsWindow& window_;
};

// ---- building the window ----

ThoughtsWindow::ThoughtsWindow(shell::WindowContext& context, ThoughtsKind kind, shell::PrinterServices* printer)
    : ActivityWindow(context, CloseBox::LeavesAtOnce),
      platform_(std::make_unique<Platform>(*this)),
      printFlow_(std::make_unique<shell::WindowPrintFlow>(context, printer)),
      game_(std::make_unique<ThoughtsGame>(context.services, context.state, *platform_, kind)),
      buttonFace_(context.services.buttonFaceColor()) {
  setObjectName(names::kWindow);
  if (game_->kind() == ThoughtsKind::Humorous) setWindowIcon(QIcon(kHumorousIconFile));

  // Menus need the menu bar made in createPanels, and the popup exists only after createMenus.
  // layOut comes last because it reads the widgets' sizes and the menu bar's height.
  createPanels();
  createButtons();
  createSearchPanel();
  createMenus();
  useOptionsMenu(*popupMenu_);
  layOut();

  // Subscribed before start, so the view the game publishes on starting is rendered. The game gets
  // *platform_ in its constructor; this works because platform_ is declared, and so built, before
  // game_.
  game_->subscribe([this](const ThoughtsView& view) { render(view); });
  start(*game_);
}

// Drops the callback first, so the game, which is destroyed after this body, cannot call render on
// a window being torn down.
ThoughtsWindow::~ThoughtsWindow() { game_->subscribe(nullptr); }

void ThoughtsWindow::createPanels() {
  // Every later widget is a child of client_ or of a panel inside it.
  const MenuBarAndClient bars = addMenuBarAndClient();
  menuBar_ = bars.menuBar;
  client_ = bars.client;

  const bool general = game_->kind() == ThoughtsKind::General;
  // The general window frames its panel in the system button face colour, the humorous window in
  // kHumorousFramePanelColor.
  const core::Color frame = general ? buttonFace_ : kHumorousFramePanelColor;
  upperOuter_ = new Panel3D(client_, names::kUpperOuterPanel);
  upperOuter_->setBackColor(frame);
  display_ = new Panel3D(upperOuter_, names::kDisplayPanel);
  display_->setBevel(Panel3D::Bevel::Inset, 2);
  shell::setBold(display_);
  // This is the font of the display panel's own caption, the message. The thought label gets its
  // own font in renderThought.
  QFont messageFont = display_->font();
  messageFont.setPointSize(14);
  display_->setFont(messageFont);
  display_->setAccessibleName("Thought");

  // The thought is a separate label over the display panel, so renderThought can wrap, shrink and
  // centre it apart from the message caption.
  thought_ = new QLabel(display_);
  thought_->setObjectName(names::kThoughtLabel);
  thought_->setAlignment(Qt::AlignCenter);
  thought_->hide();
  // measure_ has the same parent and alignment as thought_ and is never shown; measureThought
  // sizes texts on it without touching what is on screen.
  measure_ = new QLabel(display_);
  measure_->setObjectName("thoughtMeasure");
  measure_->setAlignment(Qt::AlignCenter);
  measure_->hide();

  lowerOuter_ = new Panel3D(client_, names::kLowerOuterPanel);
  lowerOuter_->setBackColor(kHumorousFramePanelColor);
  restPanel_ = new Panel3D(lowerOuter_, names::kRestPanel);
  restPanel_->setBevel(Panel3D::Bevel::Inset, 2);
  restPanel_->setAccessibleName("The Rest of the Story");
  // A long punch line wraps and takes smaller type, as the thought does.
  restPanel_->setCaptionFits(true);
  lowerOuter_->setVisible(!general);
}

void ThoughtsWindow::createButtons() {
  auto button = [this](const char* caption, const char* name) {
    auto* b = new QPushButton(caption, client_);
    b->setObjectName(name);
    b->setAccessibleName(shell::withoutAccessKeys(caption));
    // Enter on a focused button presses it, as Space does.
    b->setAutoDefault(true);
    shell::setBold(b);
    return b;
  };
  startButton_ = button(kStartCaption, names::kStartButton);
  // Start is the default button: Enter presses it whenever no other autoDefault button has the
  // focus.
  startButton_->setDefault(true);
  // One button has two jobs, Search in the general window and The Rest of the Story in the
  // humorous one; the click handler checks the kind again on every click.
  command4_ = button(game_->kind() == ThoughtsKind::General ? kSearchButtonCaption : kRestCaption, names::kSearchButton);
  printButton_ = button("&Print", names::kPrintButton);
  exitButton_ = button("E&xit", names::kExitButton);

  connect(startButton_, &QPushButton::clicked, this, [this] { run([this] { game_->startNext(); }); });
  connect(command4_, &QPushButton::clicked, this, [this] {
    run([this] {
      if (game_->kind() == ThoughtsKind::General) {
        game_->searchButton();
      } else {
        game_->showRest();
      }
    });
  });
  // Printing opens a dialog, so it goes through runDialog and is lent the window's print flow.
  connect(printButton_, &QPushButton::clicked, this, [this] { runDialog([this] { game_->print(*printFlow_); }); });
  // Exit always leaves, also while the search panel is open.
  connect(exitButton_, &QPushButton::clicked, this, [this] { ActivityWindow::reject(); });
}

void ThoughtsWindow::createSearchPanel() {
  searchPanel_ = new Panel3D(client_, names::kSearchPanel);
  searchPanel_->setBackColor(buttonFace_);
  searchPanel_->setAccessibleName("Search");
  searchPanel_->hide();

  searchBox_ = new QLineEdit(searchPanel_);
  searchBox_->setObjectName(names::kSearchBox);
  searchBox_->setAccessibleName("Search text");
  // The window filters the search box's events to catch focus arriving and Enter; see eventFilter.
  searchBox_->installEventFilter(this);
  searchStepButton_ = new QPushButton(kNewCaption, searchPanel_);
  searchStepButton_->setObjectName(names::kSearchStepButton);
  searchStepButton_->setAutoDefault(true);
  closeSearchButton_ = new QPushButton("&Close", searchPanel_);
  closeSearchButton_->setObjectName(names::kCloseSearchButton);
  closeSearchButton_->setAccessibleName("Close");
  closeSearchButton_->setAutoDefault(true);
  for (auto* b : {searchStepButton_, closeSearchButton_}) shell::setBold(b);

  // textEdited fires only when the user edits the text, not on setText, so render updating the box
  // does not send the text back to the game.
  connect(searchBox_, &QLineEdit::textEdited, this,
          [this](const QString& text) { run([this, text] { game_->editSearchBox(text.toStdString()); }); });
  connect(searchStepButton_, &QPushButton::clicked, this, [this] { run([this] { game_->searchStepButton(); }); });
  connect(closeSearchButton_, &QPushButton::clicked, this, [this] { run([this] { game_->closeSearch(); }); });
}

void ThoughtsWindow::createMenus() {
  optionsMenu_ = menuBar_->addMenu("&Options");
  // Start and Next both call startNext; render shows one or the other according to the view.
  startItem_ = optionsMenu_->addAction(kStartCaption, this, [this] { run([this] { game_->startNext(); }); });
  nextItem_ = optionsMenu_->addAction(kNextCaption, this, [this] { run([this] { game_->startNext(); }); });
  searchItem_ = optionsMenu_->addAction(kSearchCaption, this, [this] { run([this] { game_->searchMenu(); }); });
  searchItem_->setCheckable(true);
  restItem_ = optionsMenu_->addAction(kRestCaption, this, [this] { run([this] { game_->showRest(); }); });
  printItem_ = optionsMenu_->addAction("&Print", this, [this] { runDialog([this] { game_->print(*printFlow_); }); });
  displayFontItem_ =
      optionsMenu_->addAction("&Display Font", this, [this] { runDialog([this] { game_->chooseDisplayFont(); }); });
  // Panel Color (general) and Upper Panel Color (humorous) both choose the upper panel's colour;
  // render shows the one that fits the kind.
  panelColorItem_ =
      optionsMenu_->addAction("Panel C&olor", this, [this] { runDialog([this] { game_->chooseUpperPanelColor(); }); });
  upperColorItem_ = optionsMenu_->addAction("&Upper Panel Color", this,
                                            [this] { runDialog([this] { game_->chooseUpperPanelColor(); }); });
  lowerColorItem_ = optionsMenu_->addAction("&Lower Panel Color", this,
                                            [this] { runDialog([this] { game_->chooseLowerPanelColor(); }); });
  optionsMenu_->addSeparator();
  optionsMenu_->addAction("E&xit", this, [this] { ActivityWindow::reject(); });

  editMenu_ = menuBar_->addMenu("&Edit");
  copyItem_ = editMenu_->addAction("&Copy", this, [this] { run([this] { game_->copy(clipboard_); }); });

  menuBar_->addAction("&Help", this, [this] { openHelp(); });

  // The right-button pop-up: the Options menu, and Copy while it is available.
  popupMenu_ = new QMenu(this);
  popupMenu_->setObjectName("optionsPopup");
  // The pop-up shares the Options menu's QAction objects, so render's visibility and enable
  // changes show in both menus. Only the pop-up's Copy is a separate action, shown according to
  // popupCopyVisible.
  popupMenu_->addActions(optionsMenu_->actions());
  popupCopyItem_ = popupMenu_->addAction("&Copy", this, [this] { run([this] { game_->copy(clipboard_); }); });
}

void ThoughtsWindow::layOut() {
  const bool general = game_->kind() == ThoughtsKind::General;
  // Sizes are kept in twips and turned into pixels by px. The bare numbers in the search panel and
  // kWindowMargin are already pixels.
  const PanelSize outer = general ? kGeneralOuterPanel : kHumorousOuterPanel;
  for (Panel3D* panel : {upperOuter_, lowerOuter_}) panel->resize(px(outer.width), px(outer.height));
  // Both display panels sit kPanelInset in from each edge of their outer panel, so each is 300
  // twips narrower and shorter than its outer panel.
  for (Panel3D* panel : {display_, restPanel_}) {
    panel->setGeometry(px(kPanelInset), px(kPanelInset), px(outer.width - 2 * kPanelInset),
                       px(outer.height - 2 * kPanelInset));
  }
  for (QPushButton* b : {startButton_, printButton_, exitButton_}) b->resize(px(kButtonWidth), px(kButtonHeight));
  command4_->resize(px(general ? kButtonWidth : kRestButtonWidth), px(kButtonHeight));
  // The search panel is three button steps plus the left overhang wide (6000 twips, less 6
  // pixels). It is the button height plus kSearchAbove above and below tall (795 twips).
  searchPanel_->resize(px(3 * kButtonStep + kSearchLeft) - 6, px(2 * kSearchAbove + kButtonHeight));
  const int inner = searchPanel_->height();
  // The box and both buttons are centred vertically in the panel; the buttons follow the 200-pixel
  // box with 8-pixel gaps.
  searchBox_->setGeometry(8, (inner - 27) / 2, 200, 27);
  searchStepButton_->setGeometry(216, (inner - px(kButtonHeight)) / 2, px(kButtonWidth), px(kButtonHeight));
  closeSearchButton_->setGeometry(216 + px(kButtonWidth) + 8, (inner - px(kButtonHeight)) / 2, px(kButtonWidth),
                                  px(kButtonHeight));

  // Everything hangs off the upper panel: the lower panel below it, then the
  // button row, with the search panel over the row.
  auto arrange = [this, general] {
    const QPoint origin = upperOuter_->pos();
    int bottom = upperOuter_->geometry().bottom() + 1;
    if (!general) {
      lowerOuter_->move(origin.x(), bottom + px(kLowerGap));
      bottom = lowerOuter_->geometry().bottom() + 1;
    }
    const int row = bottom + px(kButtonGap);
    // Each button from the panel's edge, so rounding to pixels does not add up.
    const int exitStep = general ? kStartIndent + 3 * kButtonStep : kStartIndent + kButtonStep + kHumorousExitStep;
    startButton_->move(origin.x() + px(kStartIndent), row);
    command4_->move(origin.x() + px(kStartIndent + kButtonStep), row);
    printButton_->move(origin.x() + px(kStartIndent + 2 * kButtonStep), row);
    exitButton_->move(origin.x() + px(exitStep), row);
    // The search panel runs from 330 to just short of 6330 twips, so it covers Start, Search and
    // Print but stops where the general Exit button begins.
    searchPanel_->move(origin.x() + px(kStartIndent - kSearchLeft), row - px(kSearchAbove));
    searchPanel_->raise();
  };
  // The upper panel is placed at the margin first to measure the whole extent. The window is then
  // sized to hold the panels, Exit and the search panel, plus the margin and the menu bar's
  // height.
  upperOuter_->move(kWindowMargin, kWindowMargin);
  arrange();
  QRect used = upperOuter_->geometry() | exitButton_->geometry() | searchPanel_->geometry();
  if (!general) used |= lowerOuter_->geometry();
  resize(used.right() + 1 + kWindowMargin, used.bottom() + 1 + kWindowMargin + menuBar_->sizeHint().height());
  shell::placeOverMain(*this, *upperOuter_, context(), general ? kGeneralUp : kHumorousUp, 0);
  // arrange runs a second time, so the lower panel, buttons and search panel follow the upper
  // panel to wherever placeOverMain has left it.
  arrange();
}

// ---- measuring ----

TextExtent ThoughtsWindow::measureThought(const std::string& text, const DisplayFont& font) {
  // Uses the same qtFont and displayText as the thought label, so adjustSize gives the size the
  // label would take unwrapped; width and height are returned in twips.
  const QFont f = qtFont(font);
  measure_->setFont(f);
  measure_->setText(shell::displayText(text));
  measure_->adjustSize();
  // A smoothly scalable font reports the requested size unchanged.
  double size = font.pointSize;
  // A font drawn from fixed sizes takes the nearest size it has.
  const QFontInfo info(f);
  if (!QFontDatabase::isSmoothlyScalable(info.family(), info.styleName())) size = info.pointSizeF();
  return {shell::twips(measure_->width()), shell::twips(measure_->height()), size};
}

PanelSize ThoughtsWindow::displayPanelSize() const {
  // This is the whole display panel widget as layOut sized it, converted to twips.
  return {shell::twips(display_->width()), shell::twips(display_->height())};
}

// ---- showing the game ----

void ThoughtsWindow::renderView() { render(game_->view()); }

// Every field is applied on each call, so the widgets match the latest view whatever changed in
// it.
void ThoughtsWindow::render(const ThoughtsView& view) {
  setWindowTitle(QString::fromStdString(view.windowCaption));

  display_->setBackColor(view.upperPanelColor);
  display_->setCaption(view.message);
  display_->setForeColor(view.messageColor);
  renderThought(view);

  lowerOuter_->setVisible(view.lowerPanelVisible);
  restPanel_->setBackColor(view.lowerPanelColor);
  restPanel_->setForeColor(view.restColor);
  restPanel_->setFont(qtFont(view.thoughtFont));
  restPanel_->setCaption(view.rest);

  startButton_->setText(QString::fromStdString(view.startCaption));
  startButton_->setEnabled(view.startEnabled);
  command4_->setText(QString::fromStdString(view.command4Caption));
  command4_->setEnabled(view.command4Enabled);
  // ClickFocus takes the button out of the Tab order while a mouse click still works.
  command4_->setFocusPolicy(view.command4TabStop ? Qt::StrongFocus : Qt::ClickFocus);
  printButton_->setVisible(view.printButtonVisible);
  printButton_->setEnabled(view.printEnabled);

  startItem_->setVisible(view.startItemVisible);
  startItem_->setEnabled(view.startItemEnabled);
  nextItem_->setVisible(view.nextItemVisible);
  nextItem_->setEnabled(view.nextItemEnabled);
  searchItem_->setVisible(view.searchItemVisible);
  searchItem_->setChecked(view.searchItemChecked);
  restItem_->setVisible(view.restItemVisible);
  restItem_->setEnabled(view.restItemEnabled);
  printItem_->setVisible(view.printItemVisible);
  printItem_->setEnabled(view.printItemEnabled);
  displayFontItem_->setVisible(view.displayFontItemVisible);
  panelColorItem_->setVisible(view.panelColorItemVisible);
  upperColorItem_->setVisible(view.upperLowerColorItemsVisible);
  lowerColorItem_->setVisible(view.upperLowerColorItemsVisible);
  editMenu_->menuAction()->setEnabled(view.editMenuEnabled);
  copyItem_->setEnabled(view.copyItemEnabled);
  popupCopyItem_->setVisible(view.popupCopyVisible());

  searchPanel_->setVisible(view.searchPanelVisible);
  const QString boxText = QString::fromStdString(view.searchBoxText);
  // setText moves the cursor to the end and clears the box's undo history, so it runs only when
  // the text really differs, which leaves the user's typing undisturbed.
  if (searchBox_->text() != boxText) searchBox_->setText(boxText);
  searchStepButton_->setText(QString::fromStdString(view.searchStepCaption));

  // The focus moves only for a request whose serial differs from the last one handled, so
  // rendering the same view again does not pull the focus back.
  if (view.focus.serial != focusSeen_) {
    focusSeen_ = view.focus.serial;
    moveFocus(view.focus.target);
  }
}

void ThoughtsWindow::renderThought(const ThoughtsView& view) {
  QFont font = qtFont(view.thoughtFont);
  thought_->setFont(font);
  shell::setTextColor(thought_, view.thoughtColor, {QPalette::WindowText});
  thought_->setText(shell::displayText(view.thought));
  // The natural unwrapped size comes first. If it fits inside the display panel less
  // kThoughtMargin on each side, the label keeps that size and is only centred.
  thought_->setWordWrap(false);
  thought_->adjustSize();
  // A thought too large for the panel wraps and takes smaller type, so it
  // stays inside the panel's bevel; what still does not fit is cut there.
  const QRect inner = display_->rect().adjusted(kThoughtMargin, kThoughtMargin, -kThoughtMargin, -kThoughtMargin);
  if (thought_->width() > inner.width() || thought_->height() > inner.height()) {
    thought_->setWordWrap(true);
    // The font shrinks by half a point while the wrapped text at the inner width is too tall. It
    // stops at the first size that fits or at kSmallestThoughtPoints; from 12 points that is at
    // most ten steps, ending at 7.
    while (thought_->heightForWidth(inner.width()) > inner.height() && font.pointSizeF() > kSmallestThoughtPoints) {
      font.setPointSizeF(font.pointSizeF() - 0.5);
      thought_->setFont(font);
    }
    // The label takes the full inner width, and capping its height at the inner height is what
    // cuts off the text that still does not fit.
    thought_->resize(inner.width(), std::min(inner.height(), thought_->heightForWidth(inner.width())));
  }
  // Centring in the whole panel gives the same place as centring in the inner rectangle, because
  // the margins are equal on every side.
  thought_->move((display_->width() - thought_->width()) / 2, (display_->height() - thought_->height()) / 2);
  thought_->setVisible(view.thoughtVisible);
}

void ThoughtsWindow::moveFocus(FocusTarget target) {
  switch (target) {
    case FocusTarget::StartButton: startButton_->setFocus(); break;
    case FocusTarget::RestButton: command4_->setFocus(); break;
    case FocusTarget::SearchStepButton: searchStepButton_->setFocus(); break;
    case FocusTarget::SearchBox: searchBox_->setFocus(); break;
  }
}

// ---- keys, focus and dialogs ----

void ThoughtsWindow::reject() {
  // The Exit button and the Exit menu item call ActivityWindow::reject directly, so they skip this
  // check.
  if (game_->view().escapeClosesSearch()) {
    run([this] { game_->closeSearch(); });
    return;
  }
  ActivityWindow::reject();
}

bool ThoughtsWindow::eventFilter(QObject* watched, QEvent* event) {
  // Events for any other object go straight to the base filter.
  if (watched != searchBox_) return ActivityWindow::eventFilter(watched, event);
  // Focus arriving in the box is reported to the game, and the event still goes on to the base
  // filter below.
  if (event->type() == QEvent::FocusIn) run([this] { game_->searchBoxFocused(); });
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // Taken here, so the button the search step leaves the focus on is
      // not pressed by the same key.
      run([this] { game_->searchBoxEnter(); });
      // Returning true keeps the key from the line edit and the dialog, so neither returnPressed
      // nor the default button acts on it.
      return true;
    }
  }
  return ActivityWindow::eventFilter(watched, event);
}

void ThoughtsWindow::openHelp() {
  runDialog([this] { openThoughtsInstructions(context(), this); });
}

void openThoughtsWindow(shell::WindowContext& context, ThoughtsKind kind) {
  // The window lives on the stack for the length of exec; when opened() is false it is destroyed
  // without being shown.
  ThoughtsWindow window(context, kind);
  if (window.opened()) window.exec();
}

}  // namespace thoughts
