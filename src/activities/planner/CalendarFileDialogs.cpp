/*
 * Supplies the Qt side of the calendar file commands as fixed-size modal dialogs: the export range
 * choice, the import preview, the file dialogs and a progress window for long work.
 * CalendarFileWindowDesk answers each CalendarFileDesk question with one of these. It takes its
 * file dialogs from a CalendarFileQuestions, so they can be replaced. The folder of the last file
 * used is kept in a static for the program's run and is where each file dialog starts, falling
 * back to Documents and then to the home folder. runLongWork runs the work on a second thread and
 * shows the progress dialog only when the work lasts longer than progressDelayMs_.
 */
#include "activities/planner/CalendarFileDialogs.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpacerItem>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

#include "activities/planner/PlannerTexts.h"
#include "shell/FixedWindow.h"
#include "shell/QtBridge.h"

namespace planner {
namespace {

// Shared by both file dialogs; the first entry is the default, so .ics files are listed unless the
// user picks All files.
const QString kFilter = "Calendar files (*.ics);;All files (*)";

// The folder of the file chosen last, while the program runs.
QString& rememberedFolder() {
  // One function-local static shared by every desk; it is empty until the first file is used.
  static QString folder;
  return folder;
}

QString startFolder() {
  // A remembered folder that has since been removed is skipped, so the dialog does not open on a
  // missing path.
  if (!rememberedFolder().isEmpty() && QDir(rememberedFolder()).exists()) return rememberedFolder();
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

// Keeps only the file's folder, made absolute.
void remember(const QString& path) { rememberedFolder() = QFileInfo(path).absolutePath(); }

void prepareDialog(QDialog& dialog, const char* name, const QString& title) {
  dialog.setObjectName(name);
  dialog.setWindowTitle(title);
  dialog.setModal(true);
  dialog.setWindowFlags(shell::kFixedWindowFlags);
}

// How wide a dialog must be for the window manager to show its whole title:
// the title in a bold face (as most title bars draw it) and room for the
// title bar's icon and buttons.
int titleBarWidth(const QString& title) {
  QFont font = QApplication::font();
  font.setBold(true);
  // A fixed allowance, not measured from the platform; a title 300 pixels wide in bold asks for
  // 420.
  constexpr int kIconAndButtons = 120;
  return QFontMetrics(font).horizontalAdvance(title) + kIconAndButtons;
}

// Keeps a dialog whose layout fixes its size at least as wide as its title.
void keepTitleWhole(QDialog& dialog, QBoxLayout& layout) {
  const QMargins margins = layout.contentsMargins();
  // The spacer sits inside the layout's margins, so they are taken off; with 11-pixel side margins
  // a 420-pixel title width gives a 398-pixel spacer.
  const int width = titleBarWidth(dialog.windowTitle()) - margins.left() - margins.right();
  // The layout owns the spacer; it adds width only, with a height of 0.
  layout.addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum));
}

QDialogButtonBox* okCancel(QDialog& dialog) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  buttons->button(QDialogButtonBox::Ok)->setObjectName(calendarNames::kOkButton);
  buttons->button(QDialogButtonBox::Cancel)->setObjectName(calendarNames::kCancelButton);
  // OK accepts, while Cancel and Esc reject, so exec returns Accepted only on OK.
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  return buttons;
}

QTableWidget* table(QWidget* parent, const char* name, const QStringList& headings, const QString& accessibleName) {
  // Starts with no rows, which addRow appends; cells are read-only, selection takes whole rows,
  // and the row number header is hidden.
  auto* grid = new QTableWidget(0, headings.size(), parent);
  grid->setObjectName(name);
  grid->setAccessibleName(accessibleName);
  grid->setHorizontalHeaderLabels(headings);
  grid->verticalHeader()->hide();
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->horizontalHeader()->setStretchLastSection(true);
  return grid;
}

void addRow(QTableWidget* grid, const QStringList& cells) {
  const int row = grid->rowCount();
  grid->insertRow(row);
  for (int column = 0; column < cells.size(); ++column) {
    auto* item = new QTableWidgetItem(cells[column]);
    item->setToolTip(cells[column]);  // the whole text of a cell cut short
    grid->setItem(row, column, item);
  }
}

// Every column within the table's width, so none is pushed out of view by
// one long text: columns as wide as their texts, but none but the last wider
// than its share; the last takes the rest. Longer texts end in "...".
void fitColumns(QTableWidget* grid, int tableWidth) {
  // Horizontal scrolling is off, so columns are fitted by narrowing them, not by scrolling.
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->resizeColumnsToContents();
  const int columns = grid->columnCount();
  // Room for a vertical scroll bar is kept only above 8 rows, the most the preview's height limit
  // shows.
  const int scrollBar = grid->rowCount() > 8 ? grid->verticalScrollBar()->sizeHint().width() : 0;
  const int available = tableWidth - 2 * grid->frameWidth() - scrollBar;
  // Each column but the last may take up to twice an equal share; with 3 columns and 540 pixels
  // available, share = 540 * 2 / 5 = 216.
  const int share = available * 2 / (columns + 2);
  // The last column is left out: the stretch set in table() gives it the remaining width.
  for (int column = 0; column + 1 < columns; ++column) {
    grid->setColumnWidth(column, std::min(grid->columnWidth(column), share));
  }
}

QString q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

const CalendarFileQuestions& desktopFileQuestions() {
  // Built once on first use; the returned reference stays valid for the program's run.
  static const CalendarFileQuestions questions{
      [](QWidget* parent, const QString& title, const QString& start) {
        return QFileDialog::getSaveFileName(parent, title, start, kFilter);
      },
      [](QWidget* parent, const QString& title, const QString& folder) {
        return QFileDialog::getOpenFileName(parent, title, folder, kFilter);
      },
  };
  return questions;
}

ExportRangeDialog::ExportRangeDialog(QWidget* parent, const CalendarDate& shown, bool dayShown) : QDialog(parent) {
  prepareDialog(*this, calendarNames::kRangeDialog, kExportTitle);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Which entries do you want to export?", this));
  // The day option names the day only when one is shown; without a day it is disabled and month is
  // checked instead.
  day_ = new QRadioButton("The shown &day" + (dayShown ? " (" + q(rangeText(shown, ExportRange::Day)) + ")" : QString()), this);
  month_ = new QRadioButton("The shown &month (" + q(rangeText(shown, ExportRange::Month)) + ")", this);
  year_ = new QRadioButton("The whole &year (" + q(rangeText(shown, ExportRange::Year)) + ")", this);
  day_->setObjectName(calendarNames::kRangeDay);
  month_->setObjectName(calendarNames::kRangeMonth);
  year_->setObjectName(calendarNames::kRangeYear);
  day_->setEnabled(dayShown);
  (dayShown ? day_ : month_)->setChecked(true);
  for (QRadioButton* option : {day_, month_, year_}) layout->addWidget(option);
  layout->addWidget(okCancel(*this));
  keepTitleWhole(*this, *layout);
  // SetFixedSize makes the dialog exactly its layout's size hint, so the spacer from
  // keepTitleWhole sets its least width.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Month is the answer whenever neither day nor year is checked.
ExportRange ExportRangeDialog::range() const {
  if (day_->isChecked()) return ExportRange::Day;
  return year_->isChecked() ? ExportRange::Year : ExportRange::Month;
}

ImportPreviewDialog::ImportPreviewDialog(QWidget* parent, const ImportPlan& plan, const QString& fileName)
    : QDialog(parent) {
  prepareDialog(*this, calendarNames::kPreviewDialog, kImportTitle);
  auto* layout = new QVBoxLayout(this);
  auto* headline = new QLabel(shell::displayText(previewHeadline(plan, fileName.toStdString())), this);
  headline->setObjectName(calendarNames::kPreviewHeadline);
  headline->setWordWrap(true);
  layout->addWidget(headline);

  auto* months = table(this, calendarNames::kPreviewMonths, {"Month", "Entries to add"}, "Entries to add per month");
  for (const MonthCount& month : plan.perMonth()) {
    addRow(months, {q(monthCaption(month.year, month.month)), QString::number(month.entries)});
  }
  // Tables with no rows are hidden, so the preview shows only the sections that have something to
  // say.
  months->setVisible(months->rowCount() > 0);
  layout->addWidget(months);

  auto* repeating = table(this, calendarNames::kPreviewRepeating, {"Repeating event", "Repeats", "Dates"},
                          "Repeating events");
  for (const RepeatingEvent& event : plan.repeating()) {
    addRow(repeating, {q(event.summary), q(event.repeats), QString::number(event.dates)});
  }
  repeating->setVisible(repeating->rowCount() > 0);
  layout->addWidget(repeating);

  auto* skipped = table(this, calendarNames::kPreviewSkipped, {"Cannot be added", "When", "Why"},
                        "Events that cannot be added");
  for (const SkippedEntry& entry : plan.skipped()) addRow(skipped, {q(entry.summary), q(entry.when), q(entry.reason)});
  skipped->setVisible(skipped->rowCount() > 0);
  layout->addWidget(skipped);

  // One fixed width for all three tables, which fitColumns also measures against.
  constexpr int kTableWidth = 560;
  for (QTableWidget* grid : {months, repeating, skipped}) {
    grid->setFixedWidth(kTableWidth);
    fitColumns(grid, kTableWidth);
    // As tall as its rows, up to eight of them; more scroll.
    const int rows = std::min(grid->rowCount(), 8);
    // Header, both frame edges and 2 more pixels, then up to 8 rows; a 25-pixel header, 1-pixel
    // frame and three 30-pixel rows give 25 + 2 + 2 + 90 = 119.
    int height = grid->horizontalHeader()->sizeHint().height() + 2 * grid->frameWidth() + 2;
    for (int row = 0; row < rows; ++row) height += grid->rowHeight(row);
    grid->setFixedHeight(height);
  }
  QDialogButtonBox* buttons = okCancel(*this);
  // OK stays disabled when nothing would be added; Cancel still closes the preview.
  buttons->button(QDialogButtonBox::Ok)->setEnabled(!plan.added().empty());
  layout->addWidget(buttons);
  keepTitleWhole(*this, *layout);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Both references are kept, so the parent window and the questions must outlive the desk.
CalendarFileWindowDesk::CalendarFileWindowDesk(QWidget& parent, const CalendarFileQuestions& questions)
    : parent_(parent), questions_(questions) {}

QString CalendarFileWindowDesk::lastFolder() { return startFolder(); }

std::optional<ExportRange> CalendarFileWindowDesk::chooseExportRange(const CalendarDate& shown, bool dayShown) {
  ExportRangeDialog dialog(&parent_, shown, dayShown);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.range();
}

std::optional<std::string> CalendarFileWindowDesk::chooseFileToWrite(const std::string& suggestedName) {
  // The folder joined with the suggested name, so the save dialog proposes that name in that
  // folder.
  const QString start = QDir(startFolder()).filePath(q(suggestedName));
  QString path = questions_.fileToWrite(&parent_, kExportTitle, start);
  if (path.isEmpty()) return std::nullopt;
  // A name typed without an extension gets .ics ("Trip" becomes "Trip.ics"); a name with any other
  // extension is kept as typed.
  if (QFileInfo(path).suffix().isEmpty()) path += ".ics";
  return path.toStdString();
}

std::optional<std::string> CalendarFileWindowDesk::chooseFileToRead() {
  const QString path = questions_.fileToRead(&parent_, kImportTitle, startFolder());
  if (path.isEmpty()) return std::nullopt;
  return path.toStdString();
}

void CalendarFileWindowDesk::fileUsed(const std::string& path) { remember(q(path)); }

bool CalendarFileWindowDesk::runLongWork(const std::string& what, const std::function<void(WorkProgress&)>& work) {
  WorkProgress progress;
  // Carries an exception thrown by the work from the worker thread back to this one.
  std::exception_ptr failure;
  QDialog dialog(&parent_);
  prepareDialog(dialog, calendarNames::kProgressDialog, kImportTitle);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(new QLabel(q(what), &dialog));
  auto* bar = new QProgressBar(&dialog);
  bar->setObjectName(calendarNames::kProgressBar);
  bar->setAccessibleName("Progress");
  bar->setRange(0, WorkProgress::kWhole);
  layout->addWidget(bar);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, &dialog);
  buttons->button(QDialogButtonBox::Cancel)->setObjectName(calendarNames::kCancelButton);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  keepTitleWhole(dialog, *layout);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // Set only on this thread, by the rejected handler below.
  bool stopped = false;
  // Cancel, Esc and the close box all stop the work.
  QObject::connect(&dialog, &QDialog::rejected, &dialog, [&] {
    stopped = true;
    // The work ends early only if it checks this request.
    progress.requestStop();
  });

  std::mutex doneLock;
  std::condition_variable doneSignal;
  bool done = false;  // guarded by doneLock
  // The worker uses these locals by reference; the join below, before they go out of scope, keeps
  // them alive for it.
  std::thread worker([&] {
    try {
      work(progress);
    } catch (...) {
      // Rethrown after the join, on the caller's thread.
      failure = std::current_exception();
    }
    {
      const std::lock_guard<std::mutex> lock(doneLock);
      // Set under the lock and then notified, so the wait below ends as soon as the work does.
      done = true;
    }
    doneSignal.notify_one();
    // Closes the progress window on the window's thread; dropped when the
    // dialog is gone by then (the work was short, or cancelled).
    QMetaObject::invokeMethod(
        &dialog, [&] { dialog.accept(); }, Qt::QueuedConnection);
  });
  // Short work is simply waited for: no progress window flashes up.
  bool finishedSoon = false;
  {
    std::unique_lock<std::mutex> lock(doneLock);
    // Waits at most progressDelayMs_ milliseconds; the predicate also covers a notify sent before
    // the wait began, and spurious wakeups.
    finishedSoon = doneSignal.wait_for(lock, std::chrono::milliseconds(progressDelayMs_), [&] { return done; });
  }
  if (!finishedSoon) {
    // The bar is polled every 100 ms on this thread, so the worker never touches the widget.
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, bar, [&] { bar->setValue(progress.reached()); });
    ticker.start(100);
    // Set once at the start, so the bar does not show 0 during the first 100 ms.
    bar->setValue(progress.reached());
    dialog.exec();  // ends when the work has finished, or on Cancel; the window stays painted
  }
  // Joined in every case, also after Cancel, which waits for the work to notice the stop; if the
  // work ended between the wait and exec, its queued accept closes the dialog at once.
  worker.join();
  if (failure) std::rethrow_exception(failure);
  // False once Cancel was pressed, even when the work finished anyway.
  return !stopped;
}

bool CalendarFileWindowDesk::confirmImport(const ImportPlan& plan, const std::string& fileName) {
  ImportPreviewDialog dialog(&parent_, plan, q(fileName));
  // Only OK accepts, and OK is disabled when the plan adds nothing.
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace planner
