#pragma once
// The base of every activity window. It owns what all of them do alike:
// running the game's operations one at a time, holding a close asked for
// during one until it has ended, holding countdown timers while the
// window's own dialogs are open, the right-button Options pop-up, the
// smaller-screen rule that the main window follows the activity window, and
// the normal pointer once the window is active. A window derives from it,
// builds its controls, hands its game to start(), and renders the game's
// view in renderView().
#include <QDialog>
#include <QPointer>
#include <functional>
#include <vector>

#include "shell/WindowContext.h"

class QMenu;
class QMenuBar;
class QTimer;

namespace core {
class Activity;
}

namespace shell {

class ActivityWindow : public QDialog {
  Q_OBJECT
 public:
  // Whether the title-bar close box asks the activity's exit questions, as
  // Exit and Esc always do.
  enum class CloseBox { Asks, LeavesAtOnce };

  // The window opens over `parent`, or over the main window when none is given.
  ActivityWindow(WindowContext& context, CloseBox closeBox, QWidget* parent = nullptr);
  ~ActivityWindow() override;

  // False when the game could not open (its message was shown): the window
  // is then never shown.
  bool opened() const { return opened_; }
  bool operationRunning() const;

  // Esc and Exit: the exit questions, then close (held during an operation).
  void reject() override;

 protected:
  // Opens the game; call once, from the derived constructor, once the
  // controls exist and the view is subscribed.
  void start(core::Activity& game);

  // One user command as one operation. Ignored while another operation runs
  // or the window is closing; a close asked for meanwhile is carried out
  // when it has ended. The view is rendered afterwards.
  void run(const std::function<void()>& command);
  // A dialog of the window's own (help, sound, colour): like run(), and the
  // countdown timers are held while it is open, so time runs only while the
  // player can act.
  void runDialog(const std::function<void()>& dialog);
  // A timer that counts the player's time and stops while dialogs are open.
  void holdDuringDialogs(QTimer& timer);
  // The right-button pop-up of the window's "&Options" menu.
  void useOptionsMenu(QMenu& menu);
  // When the main window moves under this one in the smaller-screen mode:
  // before its dialogs, on closing and when the Options menu opens (the
  // default); the same but for the Options menu; or never, for a window
  // that stands centred over the main window as a dialog does.
  enum class MainWindowFollows { Always, NotOnOptionsMenu, Never };
  void setMainWindowFollows(MainWindowFollows follows) { mainWindowFollows_ = follows; }

  // The frame of a window laid out by position: the menu bar on top and,
  // below it, the client area that holds the window's panels.
  struct MenuBarAndClient {
    QMenuBar* menuBar;
    QWidget* client;
  };
  MenuBarAndClient addMenuBarAndClient();
  // Sizes the window around its main panel and the menu bar, then places it
  // over the main window, shifted up and left by the given twips.
  void fitAroundAndPlace(QWidget& mainPanel, const QMenuBar& menuBar, int upTwips, int leftTwips);

  // The shared dialogs, each run as a dialog of this window (runDialog).
  void openInstructions(const content::InstructionPage& page);
  // Whether the sound window starts with the incorrect cue the program has
  // picked, or with none picked (the program's value is put back afterwards).
  enum class IncorrectCue { AsPicked, NonePicked };
  void openSoundSettings(IncorrectCue incorrectCue = IncorrectCue::AsPicked);
  void openHelpText(int page);

  // Renders the game's whole view; also called after each command, which
  // puts back a choice the game refused.
  virtual void renderView() = 0;

  WindowContext& context() { return context_; }

  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  // Once the window manager has framed the window (or framed it anew).
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  enum class CloseRequest { None, CloseBox, Exit };
  using DialogMember = std::function<void(WindowContext&)> SharedDialogTable::*;
  void openShared(DialogMember replacement, void (*real)(WindowContext&));
  void requestClose(CloseRequest request);
  void closeWhenIdle();
  void followHere();

  WindowContext& context_;
  CloseBox closeBox_;
  MainWindowFollows mainWindowFollows_ = MainWindowFollows::Always;
  core::Activity* game_ = nullptr;
  bool opened_ = false;
  int runDepth_ = 0;
  CloseRequest pendingClose_ = CloseRequest::None;
  bool closing_ = false;
  std::vector<QPointer<QTimer>> heldTimers_;
};

// Opens an activity window modally over the main window and returns when it
// has closed; a window whose game could not open is not shown at all.
template <class Window>
void openActivityWindow(WindowContext& context) {
  Window window(context);
  if (window.opened()) window.exec();
}

}  // namespace shell
