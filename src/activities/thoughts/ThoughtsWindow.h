#pragma once
// The General Thoughts and Humorous Thoughts window, where the family reads,
// searches, copies and prints a thought for the day: maps the game's view onto
// the display panels, buttons, menus and search panel, and hands clicks,
// keys and menu choices to the game. It also gives the game what only Qt
// has: the font dialog and the thought label's measures, and lends it the
// clipboard and the print flow for copying and printing.
#include <memory>

#include "activities/thoughts/ThoughtsGame.h"
#include "shell/ActivityWindow.h"
#include "shell/SystemClipboard.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;

namespace shell {
class Panel3D;
class PrinterServices;
class WindowPrintFlow;
}  // namespace shell

namespace thoughts {

class ThoughtsWindow : public shell::ActivityWindow {
  Q_OBJECT
 public:
  // Prints go to `printer`, or to the program's printer when none is given.
  ThoughtsWindow(shell::WindowContext& context, ThoughtsKind kind, shell::PrinterServices* printer = nullptr);
  ~ThoughtsWindow() override;

  const ThoughtsGame& game() const { return *game_; }
  QMenu* optionsMenu() const { return optionsMenu_; }
  QMenu* popupMenu() const { return popupMenu_; }

  // The thought label's size (twips) for a text in a font, as it would be
  // shown, and the size the font really takes.
  TextExtent measureThought(const std::string& text, const DisplayFont& font);
  // The display panel's inside (twips).
  PanelSize displayPanelSize() const;

  // Esc: closes the search panel while it is open, else leaves the window.
  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void renderView() override;

 private:
  class Platform;

  void createPanels();
  void createButtons();
  void createSearchPanel();
  void createMenus();
  void layOut();

  void render(const ThoughtsView& view);
  void renderThought(const ThoughtsView& view);
  void moveFocus(FocusTarget target);
  void openHelp();

  std::unique_ptr<Platform> platform_;
  std::unique_ptr<shell::WindowPrintFlow> printFlow_;
  shell::SystemClipboard clipboard_;
  std::unique_ptr<ThoughtsGame> game_;
  int focusSeen_ = 0;
  core::Color buttonFace_;

  QMenuBar* menuBar_ = nullptr;
  QWidget* client_ = nullptr;
  shell::Panel3D* upperOuter_ = nullptr;
  shell::Panel3D* display_ = nullptr;
  QLabel* thought_ = nullptr;
  QLabel* measure_ = nullptr;  // never shown: sizes a text as the thought label would
  shell::Panel3D* lowerOuter_ = nullptr;
  shell::Panel3D* restPanel_ = nullptr;
  QPushButton* startButton_ = nullptr;
  QPushButton* command4_ = nullptr;
  QPushButton* printButton_ = nullptr;
  QPushButton* exitButton_ = nullptr;
  shell::Panel3D* searchPanel_ = nullptr;
  QLineEdit* searchBox_ = nullptr;
  QPushButton* searchStepButton_ = nullptr;
  QPushButton* closeSearchButton_ = nullptr;

  QMenu* optionsMenu_ = nullptr;
  QMenu* editMenu_ = nullptr;
  QMenu* popupMenu_ = nullptr;
  QAction* startItem_ = nullptr;
  QAction* nextItem_ = nullptr;
  QAction* searchItem_ = nullptr;
  QAction* restItem_ = nullptr;
  QAction* printItem_ = nullptr;
  QAction* displayFontItem_ = nullptr;
  QAction* panelColorItem_ = nullptr;
  QAction* upperColorItem_ = nullptr;
  QAction* lowerColorItem_ = nullptr;
  QAction* copyItem_ = nullptr;
  QAction* popupCopyItem_ = nullptr;
};

// Opens the window of the given kind modally over the main window; returns
// when it has closed. Serves both the "General Thoughts" and the "Humorous
// Thoughts" launch.
void openThoughtsWindow(shell::WindowContext& context, ThoughtsKind kind);

}  // namespace thoughts
