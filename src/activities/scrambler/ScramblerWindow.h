#pragma once
// Form6, "Word Scrambler Activity": shows the game's view in panels,
// buttons and menus and turns clicks, keys and menu choices into the game's
// operations. While an operation runs (a sound, a message, the pointer
// slide), a close request waits until it has ended.
#include <QDialog>
#include <QTimer>
#include <array>
#include <memory>

#include "activities/scrambler/ScramblerGame.h"
#include "core/PanelColorPrompt.h"
#include "shell/WindowContext.h"

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QMenuBar;
class QProgressBar;
class QPushButton;

namespace shell {
class Check3D;
class Frame3D;
class Option3D;
class Panel3D;
}  // namespace shell

namespace scrambler {

class AttemptBox;

class Form6 : public QDialog {
  Q_OBJECT
 public:
  explicit Form6(shell::WindowContext& context);
  ~Form6() override;

  bool loadFailed() const { return game_.view().loadFailed; }
  const ScramblerGame& game() const { return game_; }
  // Timer1: the one-second countdown tick.
  QTimer& countdownTimer() { return timer1_; }
  QMenu& optionsMenu() { return *optionsMenu_; }

  // Menu "&Help": the instructions window Form18, modally.
  void showInstructions();
  void chooseSound();
  void choosePanelColor();

 public slots:
  void reject() override;  // Esc and Exit: close, unless an operation is under way

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void createMenus();
  void createContentPanel();
  void createAttemptArea();
  void createBottomBar();
  void createPlayersBox(QWidget* bar);
  void connectControls();
  void loadPicture();
  void applyColors();

  void render();
  void renderScoreBoxes(const ScramblerView& v);
  void renderOptions(const ScramblerView& v);
  void renderCountdown(const ScramblerView& v);
  void applyFocus();
  void placeGaugeText();

  // Runs a game command as one operation: a close request meanwhile waits.
  template <class Command>
  void run(Command&& command, bool moveFocus = true);
  // Runs a modal dialog of the window with the countdown held.
  template <class Dialog>
  void withCountdownHeld(Dialog&& dialog);
  void requestClose();

  shell::WindowContext& context_;
  ScramblerGame game_;
  core::PanelColorPrompt colorPrompt_;
  QTimer timer1_;
  int seenCountdownRestarts_ = 0;
  int operationDepth_ = 0;
  bool closePending_ = false;
  bool closing_ = false;
  int pointerHomeTop_ = 0;

  QMenuBar* menuBar_ = nullptr;
  QMenu* optionsMenu_ = nullptr;
  std::array<QAction*, 4> playerItems_{};
  std::array<QAction*, 2> turnRuleItems_{};
  std::array<QAction*, 6> levelItems_{};
  QMenu* playersMenu_ = nullptr;
  QMenu* turnRuleMenu_ = nullptr;
  QMenu* levelMenu_ = nullptr;
  QAction* checkItem_ = nullptr;
  QAction* timerItem_ = nullptr;
  QAction* helpDisplayItem_ = nullptr;
  QAction* viewPanelsItem_ = nullptr;
  QAction* startItem_ = nullptr;
  QAction* nextItem_ = nullptr;

  QWidget* area_ = nullptr;  // below the menu bar; the content panel is placed in it
  shell::Panel3D* panel3D4_ = nullptr;
  QLabel* image2_ = nullptr;
  shell::Panel3D* panel3D1_ = nullptr;
  shell::Panel3D* panel3D15_ = nullptr;
  shell::Panel3D* panel3D16_ = nullptr;
  AttemptBox* command3D1_ = nullptr;
  AttemptBox* command3D2_ = nullptr;
  shell::Panel3D* panel3D19_ = nullptr;
  shell::Panel3D* panel3D20_ = nullptr;
  shell::Panel3D* panel3D7_ = nullptr;
  QLabel* image1_ = nullptr;
  shell::Panel3D* panel3D17_ = nullptr;
  QProgressBar* gauge1_ = nullptr;
  shell::Panel3D* panel3D21_ = nullptr;
  shell::Panel3D* panel3D2_ = nullptr;
  shell::Panel3D* panel3D3_ = nullptr;
  shell::Panel3D* panel3D5_ = nullptr;
  shell::Frame3D* timerFrame_ = nullptr;
  shell::Frame3D* levelFrame_ = nullptr;
  shell::Frame3D* playersFrame_ = nullptr;
  shell::Frame3D* frame1_ = nullptr;
  std::array<shell::Option3D*, 2> option3D2_{};
  std::array<shell::Option3D*, 6> option3D3_{};
  std::array<shell::Option3D*, 4> option3D1_{};
  std::array<shell::Option3D*, 2> option3D4_{};
  shell::Panel3D* panel3D13_ = nullptr;
  QLabel* label3_ = nullptr;
  shell::Panel3D* buttonsPanel_ = nullptr;  // Panel3D6(0)
  QPushButton* command1_ = nullptr;
  QPushButton* command2_ = nullptr;
  QPushButton* command3_ = nullptr;
  shell::Check3D* check3D1_ = nullptr;
  shell::Check3D* check3D2_ = nullptr;
  shell::Panel3D* playersBox_ = nullptr;  // Panel3D6(4)
  std::array<shell::Panel3D*, 4> panel3D10_{};
  std::array<shell::Panel3D*, 4> panel3D8_{};
  shell::Panel3D* panel3D18_ = nullptr;
};

// Opens the Word Scrambler modally over the main window; returns when it has closed.
void openWordScrambler(shell::WindowContext& context);

}  // namespace scrambler
