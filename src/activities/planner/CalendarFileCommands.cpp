/*
 * Runs the export and import commands end to end, asking the CalendarFileDesk for choices and long
 * work and reporting each outcome in a core::Services message box. Export gathers the range's
 * events, and stops with a message when the year file cannot be read or nothing is found.
 * Otherwise it writes iCalendar text stamped with the current time. Import reads the file and
 * builds an ImportPlan inside the desk's long work, and returns silently when stopped. It reports
 * a problem or an empty file, and writes only after the user confirms a plan that adds something.
 * The pointer is set to Busy before slow steps, and tell resets it to Normal before each message.
 */
#include "activities/planner/CalendarFileCommands.h"

#include <ctime>
#include <filesystem>

#include "activities/planner/IcalFormat.h"
#include "activities/planner/SlotEvent.h"

namespace planner {
namespace {

using core::Answer;
using core::MessageButtons;
using core::MessageIcon;

std::string fileNameOf(const std::string& path) { return std::filesystem::path(path).filename().string(); }

void tell(core::Services& services, MessageIcon icon, const std::string& title, const std::string& text) {
  services.setPointer(core::Pointer::Normal);
  services.ask(icon, MessageButtons::Ok, title, text, Answer::Ok);
}

// slotMoment turns the date and minute of day (9:30 gives 570) into a count taken as seconds, and
// now.second is added; the result stamps the written file.
long long utcSeconds(const core::ClockTime& now) {
  return static_cast<long long>(slotMoment({now.year, now.month, now.day}, now.hour * 60 + now.minute)) + now.second;
}

}  // namespace

void exportToCalendarFile(core::Services& services, CalendarFileDesk& desk, const CalendarDate& shown) {
  // The day choice is offered only when a day is selected; day 0 means none.
  const std::optional<ExportRange> range = desk.chooseExportRange(shown, shown.day > 0);
  if (!range) return;
  std::string problem;
  const std::vector<ExportEvent> events = eventsToExport(shown, *range, &problem);
  if (!problem.empty()) {
    tell(services, MessageIcon::Exclamation, kExportTitle,
         "The planner's file for " + std::to_string(shown.year) + " cannot be read: " + problem + ".");
    return;
  }
  // An empty range is reported instead of writing an empty file, and no file dialog is shown.
  if (events.empty()) {
    tell(services, MessageIcon::Information, kExportTitle,
         "There are no entries to export for " + rangeText(shown, *range) + ".");
    return;
  }
  const std::optional<std::string> path = desk.chooseFileToWrite(suggestedFileName(shown, *range));
  if (!path) return;
  services.setPointer(core::Pointer::Busy);
  const std::string failure = writeCalendarFile(*path, writeIcalText(events, utcSeconds(services.now())));
  if (!failure.empty()) {
    tell(services, MessageIcon::Exclamation, kExportTitle,
         "The calendar file could not be written: " + *path + "\r" + failure +
             ".\rChoose a folder you can write to, and export again.");
    return;
  }
  // Only a successful write remembers the folder; a failure has returned before this.
  desk.fileUsed(*path);
  const std::size_t count = events.size();
  tell(services, MessageIcon::Information, kExportTitle,
       "Exported " + std::to_string(count) + (count == 1 ? " entry" : " entries") + " of " +
           rangeText(shown, *range) + " to " + fileNameOf(*path) + ".");
}

void importFromCalendarFile(core::Services& services, CalendarFileDesk& desk, int shownYear) {
  const std::optional<std::string> path = desk.chooseFileToRead();
  if (!path) return;
  const std::string name = fileNameOf(*path);
  services.setPointer(core::Pointer::Busy);
  FoundCalendar found;
  std::optional<ImportPlan> planned;
  // The plan is built only when reading gave events and no problem, so planned stays empty
  // otherwise.
  const bool finished = desk.runLongWork("Reading " + name + "...", [&](WorkProgress& progress) {
    found = readCalendarFile(*path, shownYear, shownYear + 1, &progress);
    if (found.stopped || !found.problem.empty() || found.events.empty()) return;
    planned.emplace(found, shownYear, &progress);
  });
  // Tested first, so a stop during reading or planning shows no message and writes nothing.
  if (!finished || found.stopped || (planned && planned->stopped())) {
    services.setPointer(core::Pointer::Normal);
    return;  // stopped by the user: nothing was written
  }
  if (!found.problem.empty()) {
    tell(services, MessageIcon::Exclamation, kImportTitle,
         "The file " + name + " cannot be imported: " + found.problem + ".\rNothing was added to the planner.");
    return;
  }
  // The folder is remembered once the file was read, even when it holds no events.
  desk.fileUsed(*path);
  if (found.events.empty()) {
    tell(services, MessageIcon::Information, kImportTitle,
         "The file " + name + " holds no events.\rNothing was added to the planner.");
    return;
  }
  // planned holds a value here: the work finished unstopped, with no problem and with events,
  // which are the conditions under which it was built.
  ImportPlan& plan = *planned;
  services.setPointer(core::Pointer::Normal);
  if (!desk.confirmImport(plan, name)) return;
  // A plan that adds nothing writes nothing and says nothing more; the preview disables OK in that
  // case anyway.
  if (plan.added().empty()) return;
  services.setPointer(core::Pointer::Busy);
  const ImportPlan::Outcome outcome = plan.write();
  // A write that did not complete is reported with the exclamation icon.
  tell(services, outcome.complete ? MessageIcon::Information : MessageIcon::Exclamation, kImportTitle,
       importSummary(plan, outcome));
}

}  // namespace planner
