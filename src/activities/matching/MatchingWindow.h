#pragma once
// The Matching Game window for Level 1 (20 cards in four rows with the
// control strip below) or Level 2 (36 cards around a central control panel):
// maps the game's view onto cards, panels, options and menus, and hands
// clicks, Alt + card keys and menu choices to the game.
#include <QImage>
#include <array>
#include <map>

#include "activities/matching/MatchingGame.h"
#include "shell/ActivityWindow.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QTableWidget;

namespace shell {
class ChoiceGroup;
class Frame3D;
class Option3D;
class Panel3D;
}  // namespace shell

namespace matching {

class MatchingWindow : public shell::ActivityWindow {
  Q_OBJECT
 public:
  MatchingWindow(shell::WindowContext& context, int level);
  ~MatchingWindow() override;

  const MatchingGame& game() const { return game_; }
  QMenu* optionsMenu() const { return optionsMenu_; }

  // Esc closes an open report first, and the window only after that.
  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void renderView() override;

 private:
  struct Card {
    shell::Panel3D* face = nullptr;
    QPushButton* back = nullptr;
    QLabel* picture = nullptr;
    QLabel* matchedWord = nullptr;
  };

  void createBoard();
  void createControlPanel();
  void createPlayerBoxes();
  void createOptions();
  void fitOptionCaptions();
  void createButtons();
  void createReport();
  void createMenus();
  void layOut();

  void render(const MatchingView& view);
  void renderCard(int index, const CardView& card, const MatchingView& view);
  void renderPlayers(const MatchingView& view);
  void renderOptions(const MatchingView& view);
  void renderReport(const MatchingView& view);
  const QImage& picture(int number);
  void openFamilyNames();

  const int level_;
  MatchingGame game_;
  core::Color buttonFace_;
  int focusSeen_ = 0;
  std::map<int, QImage> pictures_;

  QMenuBar* menuBar_ = nullptr;
  QWidget* client_ = nullptr;
  shell::Panel3D* board_ = nullptr;
  std::array<Card, kMaxCards> cards_{};
  shell::Panel3D* controlPanel_ = nullptr;
  shell::Panel3D* prompt_ = nullptr;
  shell::Panel3D* playersBox_ = nullptr;
  std::array<shell::Panel3D*, kPlayerBoxes> playerBoxes_{};
  std::array<shell::Panel3D*, kPlayerBoxes> playerValues_{};
  shell::Panel3D* accuracyBox_ = nullptr;
  shell::Panel3D* accuracyBar_ = nullptr;
  shell::Panel3D* exchangePanel_ = nullptr;
  shell::Panel3D* filesPanel_ = nullptr;
  shell::Panel3D* playersPanel_ = nullptr;
  shell::Frame3D* playersFrame_ = nullptr;
  shell::Frame3D* exchangeFrame_ = nullptr;
  shell::Frame3D* filesFrame_ = nullptr;
  std::array<shell::Option3D*, 4> playerOptions_{};
  std::array<shell::Option3D*, 3> exchangeOptions_{};
  std::array<shell::Option3D*, 3> fileOptions_{};
  shell::ChoiceGroup* playerChoices_ = nullptr;
  shell::ChoiceGroup* exchangeChoices_ = nullptr;
  shell::ChoiceGroup* fileChoices_ = nullptr;
  shell::Panel3D* smilePanel_ = nullptr;
  QPushButton* reportButton_ = nullptr;
  QPushButton* startButton_ = nullptr;
  QPushButton* exitButton_ = nullptr;
  shell::Panel3D* reportPanel_ = nullptr;
  QTableWidget* reportGrid_ = nullptr;
  QPushButton* reportClose_ = nullptr;

  QMenu* optionsMenu_ = nullptr;
  QMenu* exchangeMenu_ = nullptr;
  QMenu* filesMenu_ = nullptr;
  QMenu* playersMenu_ = nullptr;
  QAction* familyItem_ = nullptr;
  QAction* reportItem_ = nullptr;
  QAction* startItem_ = nullptr;
};

// Opens the Matching Game at level 1 or 2 modally over the main window, and
// returns when it has closed.
void openMatchingWindow(shell::WindowContext& context, int level);

}  // namespace matching
