#pragma once
// The Word Scrambler window: shows the game's view in panels, buttons and
// menus and turns clicks, keys, menu choices and the countdown's ticks into
// the game's operations.
#include <QTimer>
#include <array>

#include "activities/scrambler/ScramblerGame.h"
#include "shell/ActivityWindow.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QProgressBar;
class QPushButton;

namespace shell {
class Check3D;
class ChoiceGroup;
class Frame3D;
class Option3D;
class Panel3D;
}  // namespace shell

namespace scrambler {

class AttemptBox;
class CountdownDigits;

class ScramblerWindow : public shell::ActivityWindow {
  Q_OBJECT
 public:
  explicit ScramblerWindow(shell::WindowContext& context);
  ~ScramblerWindow() override;

  const ScramblerGame& game() const { return game_; }
  QTimer& countdownTimer() { return countdownTimer_; }
  QMenu& optionsMenu() { return *optionsMenu_; }

 protected:
  void renderView() override;
  void showEvent(QShowEvent* event) override;

 private:
  void createMenus();
  void createContentPanel();
  void createAttemptArea();
  void createBottomBar();
  void createPlayersBox(QWidget* bar);
  void createChoices();
  void connectControls();
  void loadPicture();
  void applyFixedColors();

  void renderScoreBoxes(const ScramblerView& v);
  void renderOptions(const ScramblerView& v);
  void renderCountdown(const ScramblerView& v);
  void applyFocus(FocusTarget target);
  void placeGaugeText();
  void showInstructions();

  ScramblerGame game_;
  QTimer countdownTimer_;
  int seenCountdownRestarts_ = 0;
  int focusSeen_ = 0;

  QMenuBar* menuBar_ = nullptr;
  QMenu* optionsMenu_ = nullptr;
  QMenu* playersMenu_ = nullptr;
  QMenu* turnRuleMenu_ = nullptr;
  QMenu* levelMenu_ = nullptr;
  QAction* checkItem_ = nullptr;
  QAction* timerItem_ = nullptr;
  QAction* helpDisplayItem_ = nullptr;
  QAction* viewPanelsItem_ = nullptr;
  QAction* startItem_ = nullptr;
  QAction* nextItem_ = nullptr;
  shell::ChoiceGroup* playerChoices_ = nullptr;
  shell::ChoiceGroup* levelChoices_ = nullptr;
  shell::ChoiceGroup* turnRuleChoices_ = nullptr;
  shell::ChoiceGroup* timerChoices_ = nullptr;

  QWidget* area_ = nullptr;  // below the menu bar; the content panel is placed in it
  shell::Panel3D* contentPanel_ = nullptr;
  QLabel* backgroundPicture_ = nullptr;
  shell::Panel3D* scrambledWord_ = nullptr;
  shell::Panel3D* firstRow_ = nullptr;
  shell::Panel3D* secondRow_ = nullptr;
  AttemptBox* firstAttempt_ = nullptr;
  AttemptBox* secondAttempt_ = nullptr;
  shell::Panel3D* guideBox_ = nullptr;
  shell::Panel3D* typePointer_ = nullptr;
  shell::Panel3D* smileFrame_ = nullptr;
  QLabel* smile_ = nullptr;
  shell::Panel3D* gaugeBox_ = nullptr;
  QProgressBar* wordsUsedGauge_ = nullptr;
  shell::Panel3D* gaugeText_ = nullptr;
  shell::Panel3D* helpLine_ = nullptr;
  shell::Panel3D* infoLine_ = nullptr;
  shell::Panel3D* bottomBar_ = nullptr;
  shell::Frame3D* timerFrame_ = nullptr;
  shell::Frame3D* levelFrame_ = nullptr;
  shell::Frame3D* playersFrame_ = nullptr;
  shell::Frame3D* turnRuleFrame_ = nullptr;
  std::array<shell::Option3D*, 2> timerOptions_{};
  std::array<shell::Option3D*, 6> levelOptions_{};
  std::array<shell::Option3D*, 4> playerOptions_{};
  std::array<shell::Option3D*, 2> turnRuleOptions_{};
  shell::Panel3D* countdownBar_ = nullptr;
  CountdownDigits* countdownDigits_ = nullptr;
  shell::Panel3D* buttonBox_ = nullptr;
  QPushButton* checkButton_ = nullptr;
  QPushButton* startButton_ = nullptr;
  QPushButton* exitButton_ = nullptr;
  shell::Check3D* helpDisplayBox_ = nullptr;
  shell::Check3D* viewPanelsBox_ = nullptr;
  shell::Panel3D* playersBox_ = nullptr;
  std::array<shell::Panel3D*, 4> scoreBoxes_{};
  std::array<shell::Panel3D*, 4> scoreTexts_{};
  shell::Panel3D* accuracyBar_ = nullptr;
};

// Opens the Word Scrambler modally over the main window; returns when it has closed.
void openWordScrambler(shell::WindowContext& context);

}  // namespace scrambler
