/*
 * Builds the start-up reminder inside a panel the main window owns, and drives it. The constructor
 * lays out the date, clock and notice labels and the two buttons, then starts a one-second timer
 * that refreshes the clock. runCheck() fills in today's date and asks the StartupReminder whether
 * to show and raise the panel; once the reminder reports done, later calls return at once. "View"
 * runs the given function before hiding the panel, so the panel stays up until that function
 * returns.
 */
#include "activities/planner/ReminderPanel.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "activities/planner/PlannerControlNames.h"
#include "activities/planner/PlannerTexts.h"
#include "core/Services.h"
#include "shell/widgets/Panel3D.h"

namespace planner {
namespace {

// Mouse tracking makes each label receive mouse moves even when no button is held.
QLabel* makeLabel(QWidget* parent, const char* name, const QRect& geometry) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setGeometry(geometry);
  label->setMouseTracking(true);
  return label;
}

}  // namespace

// The object is parented to the panel, so it is destroyed with the panel and must not outlive it.
ReminderPanel::ReminderPanel(shell::Panel3D& panel, core::Services& services, std::function<void()> openPlanner)
    : QObject(&panel), panel_(panel), services_(services), openPlanner_(std::move(openPlanner)) {
  panel_.resize(420, 140);
  panel_.setAccessibleName("Today's reminder");
  panel_.setCaption(QString(kReminderCaption));
  panel_.setCaptionAlignment(Qt::AlignTop | Qt::AlignHCenter);
  // Children take the panel's font, so every label starts bold; the notice is set back to plain
  // below.
  QFont bold = panel_.font();
  bold.setBold(true);
  panel_.setFont(bold);

  date_ = makeLabel(&panel_, names::kReminderDate, {12, 26, 240, 22});
  date_->setAccessibleName("Today's date");
  clock_ = makeLabel(&panel_, names::kReminderClock, {288, 26, 120, 22});
  clock_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  clock_->setAccessibleName("Time");
  QLabel* notice = makeLabel(&panel_, names::kReminderNotice, {12, 52, 396, 40});
  notice->setText(kReminderNotice);
  notice->setWordWrap(true);
  notice->setAccessibleName(kReminderNotice);
  QFont plain = notice->font();
  plain.setBold(false);
  notice->setFont(plain);

  viewButton_ = new QPushButton("&View", &panel_);
  viewButton_->setObjectName(names::kReminderView);
  viewButton_->setGeometry(96, 100, 100, 30);
  connect(viewButton_, &QPushButton::clicked, this, &ReminderPanel::view);
  auto* closeButton = new QPushButton("&Close", &panel_);
  closeButton->setObjectName(names::kReminderClose);
  closeButton->setGeometry(224, 100, 100, 30);
  connect(closeButton, &QPushButton::clicked, &panel_, &QWidget::hide);

  timer_ = new QTimer(this);
  timer_->setInterval(1000);
  connect(timer_, &QTimer::timeout, this, &ReminderPanel::showTime);
  timer_->start();
  // Shows the time at once, so the clock is not blank for the first second before the timer's
  // first tick.
  showTime();
}

void ReminderPanel::runCheck() {
  // After the check is done, the date label is no longer refreshed either.
  if (reminder_.done()) return;
  const core::ClockTime today = services_.now();
  date_->setText(QString::fromStdString(dateCaption({today.year, today.month, today.day})));
  if (reminder_.check(today)) {
    panel_.show();
    panel_.raise();
  }
}

void ReminderPanel::showTime() { clock_->setText(QString::fromStdString(clockText(services_.now()))); }

void ReminderPanel::view() {
  // An empty function is skipped, and the panel still hides.
  if (openPlanner_) openPlanner_();
  panel_.hide();
}

}  // namespace planner
