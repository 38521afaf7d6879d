#pragma once
// The planner's dialogs for calendar files: the desktop's file dialogs (with
// the last folder used remembered while the program runs), the choice of
// what to export, and the import preview.
#include <QDialog>
#include <QString>
#include <functional>

#include "activities/planner/CalendarFileCommands.h"

class QRadioButton;

namespace planner {

// The file dialogs themselves: each gets its parent, title and starting path
// and returns the chosen path, empty when cancelled. Tests put doubles here
// so that no real file dialog opens.
struct CalendarFileQuestions {
  std::function<QString(QWidget* parent, const QString& title, const QString& start)> fileToWrite;
  std::function<QString(QWidget* parent, const QString& title, const QString& folder)> fileToRead;
};

// The desktop's file dialogs (QFileDialog).
const CalendarFileQuestions& desktopFileQuestions();

// The control names of the dialogs, shared with the tests.
namespace calendarNames {
inline constexpr char kRangeDialog[] = "ExportRangeDialog";
inline constexpr char kRangeDay[] = "ExportRangeDay";
inline constexpr char kRangeMonth[] = "ExportRangeMonth";
inline constexpr char kRangeYear[] = "ExportRangeYear";
inline constexpr char kPreviewDialog[] = "ImportPreviewDialog";
inline constexpr char kPreviewHeadline[] = "ImportPreviewHeadline";
inline constexpr char kPreviewMonths[] = "ImportPreviewMonths";
inline constexpr char kPreviewRepeating[] = "ImportPreviewRepeating";
inline constexpr char kPreviewSkipped[] = "ImportPreviewSkipped";
inline constexpr char kProgressDialog[] = "ImportProgressDialog";
inline constexpr char kProgressBar[] = "ImportProgressBar";
inline constexpr char kOkButton[] = "OkButton";
inline constexpr char kCancelButton[] = "CancelButton";
}  // namespace calendarNames

// "What to export": the shown day, the shown month or the whole year.
class ExportRangeDialog : public QDialog {
  Q_OBJECT
 public:
  ExportRangeDialog(QWidget* parent, const CalendarDate& shown, bool dayShown);
  ExportRange range() const;

 private:
  QRadioButton* day_ = nullptr;
  QRadioButton* month_ = nullptr;
  QRadioButton* year_ = nullptr;
};

// What an import will add, per month, the repeating events and what cannot
// be added and why; OK writes, Cancel leaves everything as it was.
class ImportPreviewDialog : public QDialog {
  Q_OBJECT
 public:
  ImportPreviewDialog(QWidget* parent, const ImportPlan& plan, const QString& fileName);
};

// CalendarFileDesk for a window: the dialogs above over `parent`.
class CalendarFileWindowDesk : public CalendarFileDesk {
 public:
  CalendarFileWindowDesk(QWidget& parent, const CalendarFileQuestions& questions);

  std::optional<ExportRange> chooseExportRange(const CalendarDate& shown, bool dayShown) override;
  std::optional<std::string> chooseFileToWrite(const std::string& suggestedName) override;
  std::optional<std::string> chooseFileToRead() override;
  // The work runs on a thread of its own. Work that ends within
  // `progressDelayMs` is simply waited for; longer work gets a progress
  // window with Cancel over the planner, which stays painted meanwhile.
  bool runLongWork(const std::string& what, const std::function<void(WorkProgress&)>& work) override;
  bool confirmImport(const ImportPlan& plan, const std::string& fileName) override;
  void fileUsed(const std::string& path) override;

  void setProgressDelay(int milliseconds) { progressDelayMs_ = milliseconds; }

  // Where the next file dialog starts: the folder of the last file written
  // or read (a folder that failed is not offered again).
  static QString lastFolder();

 private:
  QWidget& parent_;
  const CalendarFileQuestions& questions_;
  int progressDelayMs_ = 400;
};

}  // namespace planner
