#include "shell/ActivityWindow.h"

#include <QCloseEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include "core/ActivityGame.h"
#include "core/OpenDataFile.h"
#include "shell/FixedWindow.h"
#include "shell/OptionsPopup.h"
#include "shell/SharedDialogs.h"
#include "shell/StaysRestored.h"
#include "shell/WindowPlacement.h"

namespace shell {

namespace {
// The widget that holds the window's panels, placed by position: the one
// widget of the window's layout (the menu bar is not one of its items), or
// what it scrolls, or the window itself.
QWidget& contentArea(QWidget& window) {
  if (QLayout* layout = window.layout()) {
    layout->activate();
    for (int i = 0; i < layout->count(); ++i) {
      QWidget* widget = layout->itemAt(i)->widget();
      if (auto* scroll = qobject_cast<QScrollArea*>(widget); scroll != nullptr && scroll->widget() != nullptr) {
        return *scroll->widget();
      }
      if (widget != nullptr) return *widget;
    }
  }
  return window;
}
}  // namespace

ActivityWindow::ActivityWindow(WindowContext& context, CloseBox closeBox, QWidget* parent)
    : QDialog(parent != nullptr ? parent : context.mainWindow), context_(context), closeBox_(closeBox) {
  setWindowFlags(kFixedWindowFlags);
  setModal(true);
  staysRestored(*this);
}

ActivityWindow::~ActivityWindow() {
  for (const auto& timer : heldTimers_) {
    if (timer) timer->stop();
  }
}

bool ActivityWindow::operationRunning() const {
  return runDepth_ > 0 || (game_ != nullptr && game_->operationRunning());
}

void ActivityWindow::start(core::Activity& game) {
  game_ = &game;
  ++runDepth_;
  opened_ = game.open();
  --runDepth_;
  // The loading message has been shown; the pointer must not stay busy.
  if (!opened_) context_.services.setPointer(core::Pointer::Normal);
}

void ActivityWindow::run(const std::function<void()>& command) {
  if (closing_ || operationRunning()) return;
  ++runDepth_;
  command();
  --runDepth_;
  if (pendingClose_ != CloseRequest::None) {
    closeWhenIdle();
    return;
  }
  renderView();
}

void ActivityWindow::runDialog(const std::function<void()>& dialog) {
  std::vector<QPointer<QTimer>> stopped;
  for (const auto& timer : heldTimers_) {
    if (timer && timer->isActive()) {
      timer->stop();
      stopped.push_back(timer);
    }
  }
  run([this, &dialog] {
    followHere();
    dialog();
  });
  // renderView() stops a timer the game no longer wants running.
  for (const auto& timer : stopped) {
    if (timer && !closing_) timer->start();
  }
  if (!closing_) renderView();
}

void ActivityWindow::holdDuringDialogs(QTimer& timer) { heldTimers_.emplace_back(&timer); }

void ActivityWindow::useOptionsMenu(QMenu& menu) {
  installOptionsPopup(*this, menu);
  connect(&menu, &QMenu::aboutToShow, this, [this] {
    if (mainWindowFollows_ == MainWindowFollows::Always) followActivityWindow(*this, context_);
  });
}

void ActivityWindow::followHere() {
  if (mainWindowFollows_ != MainWindowFollows::Never) followActivityWindow(*this, context_);
}

ActivityWindow::MenuBarAndClient ActivityWindow::addMenuBarAndClient() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* menuBar = new QMenuBar(this);
  layout->setMenuBar(menuBar);
  auto* client = new QWidget(this);
  layout->addWidget(client);
  return {menuBar, client};
}

void ActivityWindow::fitAroundAndPlace(QWidget& mainPanel, const QMenuBar& menuBar, int upTwips, int leftTwips) {
  // Room for the panel and the menu bar, with 16 pixels to spare each way.
  resize(mainPanel.width() + 16, mainPanel.height() + menuBar.sizeHint().height() + 16);
  placeOverMain(*this, mainPanel, context(), upTwips, leftTwips);
}

void ActivityWindow::openShared(DialogMember replacement, void (*real)(WindowContext&)) {
  const SharedDialogTable* table = context_.dialogs;
  if (table != nullptr && table->*replacement) {
    (table->*replacement)(context_);
  } else {
    real(context_);
  }
}

void ActivityWindow::openInstructions(const content::InstructionPage& page) {
  runDialog([this, &page] {
    context_.services.setPointer(core::Pointer::Busy);
    const SharedDialogTable* table = context_.dialogs;
    if (table != nullptr && table->instructions) {
      table->instructions(context_, page);
    } else {
      shell::openInstructions(context_, page);
    }
  });
}

void ActivityWindow::openSoundSettings(IncorrectCue incorrectCue) {
  runDialog([this, incorrectCue] {
    if (incorrectCue == IncorrectCue::AsPicked) {
      openShared(&SharedDialogTable::soundSettings, shell::openSoundSettings);
      return;
    }
    bool& picked = context_.state.incorrectPreviewPicked;
    const bool programPicked = picked;
    picked = false;
    openShared(&SharedDialogTable::soundSettings, shell::openSoundSettings);
    picked = programPicked;
  });
}

void ActivityWindow::openHelpText(int page) {
  runDialog([this, page] {
    context_.services.setPointer(core::Pointer::Busy);
    context_.state.helpPage = static_cast<std::int16_t>(page);
    openShared(&SharedDialogTable::helpText, shell::openHelpText);
  });
}

void ActivityWindow::reject() { requestClose(CloseRequest::Exit); }

void ActivityWindow::closeEvent(QCloseEvent* event) {
  // Closing happens through done(), once the exit questions are answered.
  event->ignore();
  requestClose(CloseRequest::CloseBox);
}

void ActivityWindow::requestClose(CloseRequest request) {
  if (closing_) return;
  // Exit asks its questions even when the close box asked first.
  if (request == CloseRequest::Exit || pendingClose_ == CloseRequest::None) pendingClose_ = request;
  // Never destroyed in the middle of a pause, a sound or an animation.
  if (operationRunning()) return;
  closeWhenIdle();
}

void ActivityWindow::closeWhenIdle() {
  const CloseRequest request = pendingClose_;
  pendingClose_ = CloseRequest::None;
  if (request == CloseRequest::None || closing_) return;
  closing_ = true;
  for (const auto& timer : heldTimers_) {
    if (timer) timer->stop();
  }
  followHere();
  const bool asks = request == CloseRequest::Exit || closeBox_ == CloseBox::Asks;
  if (asks && game_ != nullptr) {
    ++runDepth_;
    const bool leave = game_->confirmExit();
    --runDepth_;
    if (!leave) {
      closing_ = false;
      renderView();
      return;
    }
  }
  core::closeAllFiles();
  done(QDialog::Rejected);
}

void ActivityWindow::showEvent(QShowEvent* event) {
  // Every control within reach whatever the display mode, and no resizing.
  fitAroundContent(*this, contentArea(*this), context_);
  QDialog::showEvent(event);
  context_.services.setPointer(core::Pointer::Normal);
}

// The main window must not show round the window: in the smaller display
// its frame, thicker than a fixed window's, would show as a strip. Checked
// again whenever the window moves, changes size or becomes active.
void ActivityWindow::moveEvent(QMoveEvent* event) {
  QDialog::moveEvent(event);
  coverMainWindowFrame(*this, context_);
}

void ActivityWindow::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  coverMainWindowFrame(*this, context_);
}

void ActivityWindow::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    context_.services.setPointer(core::Pointer::Normal);
    // The window manager has framed the window by the time it activates it.
    coverMainWindowFrame(*this, context_);
  }
}

}  // namespace shell
