/*
 * Declares the modal crossword window. The create steps build the widgets. renderView passes the
 * game's view through render into one helper per area: the grid, the clue lists, the clue line,
 * the information panel and the commands. eventFilter passes key, mouse-press and focus events
 * from the watched controls to the handle methods, which act on game_. Every widget pointer starts
 * null until a create step fills it. laidOut_ and shownCells_ sit beside the widgets they
 * describe, with the rendering_ flag alongside.
 */
#pragma once
// The crossword window: maps the game's view onto the grid of 144 cells, the
// two clue lists, the clue line with its entry box, the information panel
// and the buttons and menus, and hands clicks, keys and focus moves to the
// game.
#include <array>
#include <optional>

#include "activities/crossword/CrosswordGame.h"
#include "shell/ActivityWindow.h"
#include "shell/Printing.h"

class QAction;
class QButtonGroup;
class QLabel;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;

namespace shell {
class ChoiceGroup;
class Frame3D;
class Panel3D;
}  // namespace shell

namespace crossword {

class SmileyFace;

class CrosswordWindow : public shell::ActivityWindow {
  Q_OBJECT
 public:
  explicit CrosswordWindow(shell::WindowContext& context);
  ~CrosswordWindow() override;

  // Callers get read-only access to the game; the window's own handlers are the ones that change
  // game_.
  const CrosswordGame& game() const { return game_; }
  QMenu* optionsMenu() const { return optionsMenu_; }

 protected:
  // Under Qt's rule, a true result stops the event at the filter and false lets the watched widget
  // handle it as usual.
  bool eventFilter(QObject* watched, QEvent* event) override;
  void renderView() override;
  void changeEvent(QEvent* event) override;

 private:
  void createPuzzleArea();
  void createLists();
  void createInformation();
  void createFramesAndButtons();
  void createChoicePanel();
  void createOptionPanel();
  void createMenus();
  void watchControls();

  void render(const CrosswordView& view);
  void renderGrid(const CrosswordView& view);
  void placeCells(Level level);
  void renderLists(const CrosswordView& view);
  void renderClueLine(const CrosswordView& view);
  void renderInformation(const CrosswordView& view);
  void renderCommands(const CrosswordView& view);
  void applyTabStops(TabStops stops);
  QWidget* focusWidget(FocusTarget target) const;

  void printPuzzle();
  // These handlers return bool so that eventFilter can pass on whether the event was taken.
  bool handleListKey(Direction list, QKeyEvent* key);
  bool handleEntryKey(QKeyEvent* key);
  bool handleListPress(Direction list, QMouseEvent* mouse);
  void handleFocus(QObject* watched, QFocusEvent* focus, bool in);

  CrosswordGame game_;
  shell::WindowPrintFlow printFlow_;
  core::Color buttonFace_;
  int focusSeen_ = 0;
  bool rendering_ = false;
  std::optional<Level> laidOut_;
  // Index for index alongside cells_ and letters_, and every slot starts with no value.
  std::array<std::optional<CellView>, kMaxCells> shownCells_{};

  QMenuBar* menuBar_ = nullptr;
  QWidget* client_ = nullptr;
  shell::Panel3D* mainPanel_ = nullptr;
  shell::Panel3D* puzzlePanel_ = nullptr;
  QWidget* grid_ = nullptr;
  // One panel and one letter label per grid position, kMaxCells of each, all null at first.
  std::array<shell::Panel3D*, kMaxCells> cells_{};
  std::array<QLabel*, kMaxCells> letters_{};
  SmileyFace* smiley_ = nullptr;
  QLabel* clueLine_ = nullptr;
  QPushButton* entryBox_ = nullptr;

  QListWidget* acrossList_ = nullptr;
  QListWidget* downList_ = nullptr;

  shell::Panel3D* information_ = nullptr;
  // Three gauges and three result lines, each null until the information panel is created.
  std::array<shell::Panel3D*, 3> gauges_{};
  std::array<shell::Panel3D*, 3> resultLines_{};

  shell::Frame3D* subjectFrame_ = nullptr;
  QRadioButton* subjectOption_ = nullptr;
  QButtonGroup* subjectChoices_ = nullptr;
  QRadioButton* familyOption_ = nullptr;
  shell::Frame3D* levelFrame_ = nullptr;
  // One option per level, Level::One and Level::Two.
  std::array<QRadioButton*, 2> levelOptions_{};
  shell::ChoiceGroup* levelChoices_ = nullptr;

  QPushButton* checkButton_ = nullptr;
  QPushButton* wordHelpButton_ = nullptr;
  QPushButton* startButton_ = nullptr;
  QPushButton* exitButton_ = nullptr;

  shell::Panel3D* choicePanel_ = nullptr;
  QPushButton* usePuzzleButton_ = nullptr;
  QPushButton* nextPuzzleButton_ = nullptr;
  QPushButton* wordHelpOptButton_ = nullptr;
  QPushButton* exitActivityButton_ = nullptr;

  shell::Panel3D* optionPanel_ = nullptr;
  shell::Panel3D* helpsNumber_ = nullptr;
  QPushButton* increaseButton_ = nullptr;
  QPushButton* decreaseButton_ = nullptr;
  QPushButton* optionOkButton_ = nullptr;

  QMenu* optionsMenu_ = nullptr;
  QMenu* levelMenu_ = nullptr;
  QAction* checkItem_ = nullptr;
  QAction* wordHelpOptionItem_ = nullptr;
  QAction* wordHelpItem_ = nullptr;
  QAction* usePuzzleItem_ = nullptr;
  QAction* nextPuzzleItem_ = nullptr;
  QAction* startItem_ = nullptr;
  QAction* nextItem_ = nullptr;
  QAction* viewWordsItem_ = nullptr;
  QAction* makePuzzleItem_ = nullptr;
  QAction* printPuzzleItem_ = nullptr;
};

// Opens the window modally over the main window; returns when it has closed.
void openCrosswordWindow(shell::WindowContext& context);

}  // namespace crossword
