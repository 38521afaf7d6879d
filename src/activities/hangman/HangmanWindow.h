#pragma once
// The Hangman window: maps the game's view onto its panels, buttons and
// menus, and hands clicks, typed letters and menu choices to the game.
#include <array>
#include <vector>

#include "activities/hangman/HangmanGame.h"
#include "shell/ActivityWindow.h"

class QAction;
class QMenu;
class QMenuBar;
class QPushButton;

namespace shell {
class ChoiceGroup;
class Frame3D;
class Panel3D;
}  // namespace shell

namespace hangman {

class DrawingPanel;

class HangmanWindow : public shell::ActivityWindow {
  Q_OBJECT
 public:
  explicit HangmanWindow(shell::WindowContext& context);
  ~HangmanWindow() override;

  const HangmanGame& game() const { return game_; }
  QMenu* optionsMenu() const { return optionsMenu_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void renderView() override;

 private:
  void createPanels();
  void createLetters();
  void createOptions();
  void createButtons();
  void createMenus();

  void render(const HangmanView& view);
  void renderLetterButtons(const HangmanView& view);

  HangmanGame game_;
  int focusSeen_ = 0;
  core::Color buttonFace_;

  QMenuBar* menuBar_ = nullptr;
  QWidget* client_ = nullptr;
  shell::Panel3D* mainPanel_ = nullptr;
  DrawingPanel* drawing_ = nullptr;
  shell::Panel3D* message_ = nullptr;
  shell::Panel3D* letterPanel_ = nullptr;
  shell::Panel3D* levelPanel_ = nullptr;
  shell::Panel3D* wordsCorrect_ = nullptr;
  shell::Panel3D* wordsWrong_ = nullptr;
  std::vector<shell::Panel3D*> innerPanels_;
  shell::Panel3D* letterButtonPanel_ = nullptr;
  std::array<QPushButton*, kLetterCount> letterButtons_{};
  std::array<shell::Panel3D*, kLetterBoxCount> letterBoxes_{};
  shell::Frame3D* levelFrame_ = nullptr;
  shell::Frame3D* displayFrame_ = nullptr;
  shell::ChoiceGroup* levelChoices_ = nullptr;
  shell::ChoiceGroup* displayChoices_ = nullptr;
  QPushButton* startButton_ = nullptr;
  QPushButton* exitButton_ = nullptr;

  QMenu* optionsMenu_ = nullptr;
  QMenu* levelMenu_ = nullptr;
  QMenu* displayMenu_ = nullptr;
  QAction* startItem_ = nullptr;
  QAction* nextItem_ = nullptr;
};

// Opens the window modally over the main window; returns when it has closed.
void openHangmanWindow(shell::WindowContext& context);

}  // namespace hangman
