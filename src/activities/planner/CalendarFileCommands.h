#pragma once
// The planner's "E&xport to Calendar File..." and "&Import from Calendar
// File..." without their dialogs: the window supplies the file dialogs, the
// range choice and the import preview through CalendarFileDesk; messages go
// through core::Services.
#include <functional>
#include <optional>
#include <string>

#include "activities/planner/CalendarExport.h"
#include "activities/planner/CalendarImport.h"
#include "core/Services.h"

namespace planner {

inline constexpr const char* kExportTitle = "Export to Calendar File";
inline constexpr const char* kImportTitle = "Import from Calendar File";

class CalendarFileDesk {
 public:
  virtual ~CalendarFileDesk() = default;
  // Which part of the planner to export; `dayShown` is false while no day
  // is selected. No value when cancelled.
  virtual std::optional<ExportRange> chooseExportRange(const CalendarDate& shown, bool dayShown) = 0;
  // The file dialogs; no value when cancelled.
  virtual std::optional<std::string> chooseFileToWrite(const std::string& suggestedName) = 0;
  virtual std::optional<std::string> chooseFileToRead() = 0;
  // Runs work that may take long (reading a large file), showing `what` and
  // its progress while the window stays painted, and lets the user stop it.
  // False when the user stopped it; the work has ended either way. Here the
  // work simply runs.
  virtual bool runLongWork(const std::string& /*what*/, const std::function<void(WorkProgress&)>& work) {
    WorkProgress progress;
    work(progress);
    return true;
  }
  // Shows what the import will do; true when the user chose OK.
  virtual bool confirmImport(const ImportPlan& plan, const std::string& fileName) = 0;
  // A file was written or read: the next file dialog may start in its folder.
  virtual void fileUsed(const std::string& /*path*/) {}
};

// Chooses a range and a file and writes the calendar file, telling the user
// the outcome. `shown` is the calendar's date (day 0 while none is selected).
void exportToCalendarFile(core::Services& services, CalendarFileDesk& desk, const CalendarDate& shown);

// Chooses a file, reads it and plans the days (as long work the user may
// stop: then nothing more happens), shows the preview and, on OK, writes the
// new entries and tells the user what was added. The import covers `shownYear`
// and the next year.
void importFromCalendarFile(core::Services& services, CalendarFileDesk& desk, int shownYear);

}  // namespace planner
