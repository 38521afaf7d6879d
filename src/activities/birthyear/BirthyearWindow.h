#pragma once
// Bday, "Birthyear Information": maps the game's view onto the year box,
// the two note panels, the input panel, the cost chart, the buttons and the
// menus, and hands clicks, keys, typed text and menu choices to the game.
#include "activities/birthyear/BirthyearGame.h"
#include "shell/ActivityWindow.h"

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QTableWidget;
class QTextEdit;

namespace shell {
class Panel3D;
}

namespace birthyear {

class BirthyearWindow : public shell::ActivityWindow {
  Q_OBJECT
 public:
  explicit BirthyearWindow(shell::WindowContext& context);
  ~BirthyearWindow() override;

  const BirthyearGame& game() const { return game_; }
  QMenu* optionsMenu() const { return optionsMenu_; }

  // Esc: closes the chart, else the input panel, else acts as Exit.
  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void renderView() override;
  // The close box and Alt+F4: typed notes are not lost without a question.
  void closeEvent(QCloseEvent* event) override;

 private:
  void createPanels();
  void createYearBox();
  void createNotePanels();
  void createInputPanel();
  void createChart();
  void createButtons();
  void createMenus();

  void render(const BirthyearView& view);
  void showNote(QTextEdit& box, const std::string& text);
  void renderYearBox(const BirthyearView& view);
  void renderEditor(const BirthyearView& view);
  void renderChart(const BirthyearView& view);
  void renderFocus(const BirthyearView& view);
  // Whether a price cell's text fits its column in the chart's font.
  bool priceCellFits(const std::string& cellText) const;
  void textBoxEdited();
  bool yearBoxEvent(QEvent* event);
  bool textBoxKey(QEvent* event);
  void exit();

  BirthyearGame game_;
  core::Color buttonFace_;
  int focusSeen_ = 0;
  int chartRevisionShown_ = -1;
  bool renderingEditor_ = false;

  QMenuBar* menuBar_ = nullptr;
  QWidget* client_ = nullptr;
  shell::Panel3D* mainPanel_ = nullptr;
  shell::Panel3D* titlePanel_ = nullptr;
  QComboBox* yearBox_ = nullptr;
  shell::Panel3D* displayArea_ = nullptr;
  shell::Panel3D* seriousPanel_ = nullptr;
  QTextEdit* seriousText_ = nullptr;
  shell::Panel3D* lighterPanel_ = nullptr;
  QTextEdit* lighterText_ = nullptr;

  shell::Panel3D* inputPanel_ = nullptr;
  QLabel* inputYear_ = nullptr;
  QLabel* inputSide_ = nullptr;
  QLabel* length_ = nullptr;
  QTextEdit* textBox_ = nullptr;
  QPushButton* seriousButton_ = nullptr;
  QPushButton* lighterButton_ = nullptr;
  QPushButton* saveButton_ = nullptr;
  QPushButton* closeButton_ = nullptr;

  shell::Panel3D* chartPanel_ = nullptr;
  QTableWidget* chart_ = nullptr;

  QPushButton* inputEditButton_ = nullptr;
  QPushButton* chartButton_ = nullptr;
  QPushButton* exitButton_ = nullptr;

  QMenu* optionsMenu_ = nullptr;
  QAction* inputEditItem_ = nullptr;
  QAction* seriousItem_ = nullptr;
  QAction* lighterItem_ = nullptr;
  QAction* saveItem_ = nullptr;
  QAction* closeItem_ = nullptr;
  QAction* chartItem_ = nullptr;
  QAction* closeChartItem_ = nullptr;
  QAction* exitItem_ = nullptr;
};

// The desktop's way of writing an amount of money; the United States form
// where the desktop has no language set.
std::string desktopCurrency(double amount);

// Opens the window modally over the main window; returns when it has closed.
// Serves the Plus menu's "&Birthyear Information" and its bar button.
void openBirthyearWindow(shell::WindowContext& context);

}  // namespace birthyear
