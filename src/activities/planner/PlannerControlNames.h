#pragma once
// The Daily Planner window's control names (objectName), shared by the window
// and its tests. Arrays of controls are named with shell::arrayName.
namespace planner::names {

inline constexpr char kWindow[] = "Zcalandar";
inline constexpr char kMainPanel[] = "mainPanel";
inline constexpr char kInnerPanel[] = "innerPanel";
inline constexpr char kCalendar[] = "Calendar1";
inline constexpr char kDateCaption[] = "SSPanel4";
inline constexpr char kClock[] = "SSPanel5";
inline constexpr char kHeadings[] = "SSPanel2";
inline constexpr char kTimeField[] = "Text1";      // array 0-13
inline constexpr char kActivityField[] = "Text2";  // array 0-13
inline constexpr char kTimeList[] = "Combo1";
inline constexpr char kViewMonthButton[] = "Command4";
inline constexpr char kClearButton[] = "Command3";
inline constexpr char kPrintButton[] = "Command7";
inline constexpr char kSaveButton[] = "Command1";
inline constexpr char kExitButton[] = "Command2";

// The month view.
inline constexpr char kMonthPanel[] = "SSPanel3";
inline constexpr char kMonthGrid[] = "Grid1";
inline constexpr char kPrintMonthButton[] = "Command6";
inline constexpr char kCloseMonthButton[] = "Command5";

// The reminder panel's controls on the main window.
inline constexpr char kReminderPanel[] = "SSPanel2";
inline constexpr char kReminderDate[] = "Label2";
inline constexpr char kReminderNotice[] = "Label3";
inline constexpr char kReminderClock[] = "Label4";
inline constexpr char kReminderView[] = "Command2";
inline constexpr char kReminderClose[] = "Command3";

}  // namespace planner::names
