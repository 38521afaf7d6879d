#pragma once
// The start-up reminder on the main window: the main window's panel SSPanel2
// filled with today's date (Label2), the clock (Label4), the notice (Label3)
// and the buttons "&View" (Command2) and "&Close" (Command3).
//
// The planner's launch row offers it as the main window's start-up notice:
//   - the main window gives it its panel once, when it builds its controls,
//     with a function that opens the planner as the menu item does (the panel
//     keeps its place; the main window moves it);
//   - runCheck() is the check the main window runs in its start-up sequence.
//     The first call reads today's planner day and shows the panel when the
//     day holds an activity; the calls after a change of display mode do
//     nothing, so the panel never comes back once it has gone.
// The clock ticks every second, whether the panel shows or not. "&View" opens
// the planner through the function given (as the menu item does) and hides
// the panel when the planner has closed; "&Close" hides it. The right-button
// pop-up of the main window's Options menu covers the panel's controls like
// any other child of the main window.
#include <QObject>
#include <functional>

#include "activities/planner/PlannerReminder.h"

class QLabel;
class QPushButton;
class QTimer;

namespace core {
class Services;
}
namespace shell {
class Panel3D;
}

namespace planner {

class ReminderPanel : public QObject {
  Q_OBJECT
 public:
  ReminderPanel(shell::Panel3D& panel, core::Services& services, std::function<void()> openPlanner);

  void runCheck();
  // The clock label's tick (also run by the panel's own one-second timer).
  void showTime();

  bool checkDone() const { return reminder_.done(); }

 private:
  void view();

  shell::Panel3D& panel_;
  core::Services& services_;
  std::function<void()> openPlanner_;
  StartupReminder reminder_;
  QLabel* date_ = nullptr;
  QLabel* clock_ = nullptr;
  QPushButton* viewButton_ = nullptr;
  QTimer* timer_ = nullptr;
};

}  // namespace planner
