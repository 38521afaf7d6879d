#pragma once
// The Daily Planner window (Zcalandar): the month calendar, the day page of
// fourteen time and activity fields, the date caption, the clock, the
// commands, and the month view that covers the calendar and the page. It
// hands the calendar's moves, typing, keys and commands to PlannerGame and
// renders what the game publishes; it also serves the game as its font
// measure, and lends it the clipboard and the print flow.
#include <QDialog>
#include <array>
#include <memory>

#include "activities/planner/PlannerGame.h"
#include "shell/ActivityWindow.h"
#include "shell/Printing.h"
#include "shell/SystemClipboard.h"

class QAction;
class QCalendarWidget;
class QComboBox;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QTableWidget;
class QTimer;

namespace shell {
class Panel3D;
class PrinterServices;
}  // namespace shell

namespace planner {

class CalendarFileWindowDesk;
struct CalendarFileQuestions;

class PlannerWindow : public shell::ActivityWindow, private PlannerDesk {
  Q_OBJECT
 public:
  // `printer` is where printouts go; null for the program's printer.
  // `fileQuestions` asks for calendar files; null for the desktop's dialogs.
  explicit PlannerWindow(shell::WindowContext& context, shell::PrinterServices* printer = nullptr,
                         const CalendarFileQuestions* fileQuestions = nullptr);
  ~PlannerWindow() override;

  const PlannerGame& game() const { return game_; }
  QMenu* optionsMenu() const { return optionsMenu_; }

  // Esc: closes the month view while it is open, else leaves.
  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void renderView() override;

 private:
  void createPanels();
  void createDayPage();
  void createMonthView();
  void createButtons();
  void createMenus();
  void connectCalendar();

  void render(const PlannerView& view);
  void renderDayPage(const PlannerView& view);
  void renderMonthView(const PlannerView& view);
  void renderCalendar(const PlannerView& view);
  void moveFocus(const PlannerView& view);
  bool fieldEvent(int field, QEvent* event);
  void followFocus();
  void print(PrintoutKind kind);

  // PlannerDesk
  int textWidthTwips(const std::string& text) override;

  PlannerGame game_;
  shell::WindowPrintFlow printFlow_;
  shell::SystemClipboard clipboard_;
  std::unique_ptr<CalendarFileWindowDesk> calendarFiles_;
  int focusSeen_ = 0;
  bool rendering_ = false;

  QMenuBar* menuBar_ = nullptr;
  QWidget* client_ = nullptr;
  shell::Panel3D* mainPanel_ = nullptr;
  shell::Panel3D* innerPanel_ = nullptr;
  shell::Panel3D* dateCaption_ = nullptr;
  shell::Panel3D* clock_ = nullptr;
  shell::Panel3D* headings_ = nullptr;
  QCalendarWidget* calendar_ = nullptr;
  // Fields 0-13 are the time fields, 14-27 the activity fields.
  std::array<QLineEdit*, 2 * kSlotCount> fields_{};
  QComboBox* timeList_ = nullptr;
  QPushButton* viewMonthButton_ = nullptr;
  QPushButton* clearButton_ = nullptr;
  QPushButton* printButton_ = nullptr;
  QPushButton* saveButton_ = nullptr;
  QPushButton* exitButton_ = nullptr;
  shell::Panel3D* monthPanel_ = nullptr;
  QTableWidget* monthGrid_ = nullptr;
  QPushButton* printMonthButton_ = nullptr;
  QPushButton* closeMonthButton_ = nullptr;
  QTimer* clockTimer_ = nullptr;

  QMenu* optionsMenu_ = nullptr;
  QMenu* editMenu_ = nullptr;
  QAction* viewMonthItem_ = nullptr;
  QAction* clearItem_ = nullptr;
  QAction* copyOptionsItem_ = nullptr;
  QAction* saveItem_ = nullptr;
  QAction* copyEditItem_ = nullptr;
};

// Opens The Daily Planner modally over the main window and returns when it
// has closed: the Plus menu's "&The Daily Planner", the tenth bar button and
// the reminder panel's "&View" all open it this way.
void openPlannerWindow(shell::WindowContext& context);

}  // namespace planner
