#pragma once
// The Hangman window: maps the game's view onto its panels, buttons and
// menus, and hands clicks, typed letters and menu choices to the game.
#include <QDialog>
#include <array>
#include <functional>
#include <memory>

#include "activities/hangman/HangmanGame.h"
#include "shell/WindowContext.h"

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;

namespace shell {
class Panel3D;
class Frame3D;
}  // namespace shell

namespace hangman {

class DrawingPanel;

// The shared dialogs the window opens; tests replace them.
struct HangmanDialogs {
  std::function<void(shell::WindowContext&)> instructions;
  std::function<void(shell::WindowContext&)> soundSettings;
};
HangmanDialogs sharedHangmanDialogs();

class HangmanWindow : public QDialog {
  Q_OBJECT
 public:
  explicit HangmanWindow(shell::WindowContext& context, HangmanDialogs dialogs = sharedHangmanDialogs());
  ~HangmanWindow() override;

  const HangmanGame& game() const { return game_; }
  QMenu* optionsMenu() const { return optionsMenu_; }

  // Esc and the Exit button and menu item: the save question, then close.
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void createPanels();
  void createLetters();
  void createOptions();
  void createButtons();
  void createMenus();

  void render(const HangmanView& view);
  // Runs one game action; a close asked for meanwhile happens afterwards.
  void act(const std::function<void()>& action);
  void exitWindow();
  void finishClosing();
  void openHelp();
  void openSound();

  shell::WindowContext& context_;
  HangmanDialogs dialogs_;
  HangmanGame game_;

  int actionDepth_ = 0;
  enum class PendingClose { None, CloseBox, Exit };
  PendingClose pendingClose_ = PendingClose::None;
  bool closing_ = false;
  int focusRequestsSeen_ = 0;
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
  std::array<QRadioButton*, 6> levelOptions_{};
  std::array<QRadioButton*, 2> displayOptions_{};
  QPushButton* startButton_ = nullptr;
  QPushButton* exitButton_ = nullptr;

  QMenu* optionsMenu_ = nullptr;
  QMenu* levelMenu_ = nullptr;
  QMenu* displayMenu_ = nullptr;
  std::array<QAction*, 6> levelItems_{};
  std::array<QAction*, 2> displayItems_{};
  QAction* startItem_ = nullptr;
  QAction* nextItem_ = nullptr;
};

// Opens the window modally over the main window; returns when it has closed.
void openHangmanWindow(shell::WindowContext& context);

}  // namespace hangman
