#pragma once
// The Knowledge Tic-Tac-Toe window: maps the game's view onto the board,
// the question and answer panels, the option frames and the menus, and hands
// clicks, keys and menu choices to the game.
#include <array>

#include "activities/tictactoe/TicTacToeGame.h"
#include "shell/ActivityWindow.h"

class QAction;
class QMenu;
class QMenuBar;
class QPushButton;

namespace shell {
class ChoiceGroup;
class Frame3D;
class Option3D;
class Panel3D;
}  // namespace shell

namespace tictactoe {

class TicTacToeWindow : public shell::ActivityWindow {
  Q_OBJECT
 public:
  explicit TicTacToeWindow(shell::WindowContext& context);
  ~TicTacToeWindow() override;

  const TicTacToeGame& game() const { return game_; }
  QMenu* optionsMenu() const { return optionsMenu_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void renderView() override;

 private:
  void createBoard();
  void createQuestionPanels();
  void createOptions();
  void createButtons();
  void createMenus();

  void render(const TicTacToeView& view);
  void renderOptionCaptions(const TicTacToeView& view);

  TicTacToeGame game_;
  int focusSeen_ = 0;

  QMenuBar* menuBar_ = nullptr;
  QWidget* client_ = nullptr;
  shell::Panel3D* mainPanel_ = nullptr;
  std::array<shell::Panel3D*, kSquareCount> squares_{};
  shell::Panel3D* turn_ = nullptr;
  shell::Panel3D* winsX_ = nullptr;
  shell::Panel3D* winsO_ = nullptr;
  shell::Panel3D* winsCat_ = nullptr;
  shell::Panel3D* question_ = nullptr;
  shell::Panel3D* longQuestion_ = nullptr;
  std::array<shell::Panel3D*, 4> answers_{};
  shell::Panel3D* reveal_ = nullptr;
  shell::Panel3D* information_ = nullptr;

  shell::Frame3D* difficultyFrame_ = nullptr;
  shell::Frame3D* levelFrame_ = nullptr;
  shell::Frame3D* topicsFrame_ = nullptr;
  std::array<shell::Option3D*, 2> difficultyOptions_{};
  std::array<shell::Option3D*, 5> levelOptions_{};
  std::array<shell::Option3D*, 2> topicsOptions_{};
  shell::ChoiceGroup* difficultyChoices_ = nullptr;
  shell::ChoiceGroup* levelChoices_ = nullptr;
  shell::ChoiceGroup* topicsChoices_ = nullptr;

  QPushButton* startButton_ = nullptr;
  QPushButton* exitButton_ = nullptr;
  QPushButton* yesButton_ = nullptr;
  QPushButton* noButton_ = nullptr;

  QMenu* optionsMenu_ = nullptr;
  QMenu* difficultyMenu_ = nullptr;
  QMenu* levelMenu_ = nullptr;
  QAction* startItem_ = nullptr;
  QAction* yesItem_ = nullptr;
  QAction* noItem_ = nullptr;
};

// Opens the window modally over the main window; returns when it has closed.
// It serves the Knowledge Tic-Tac-Toe menu item and bar button.
void openTicTacToeWindow(shell::WindowContext& context);

}  // namespace tictactoe
