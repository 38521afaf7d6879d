#include "activities/planner/CalendarFileDialogs.h"

#include <QDialogButtonBox>
#include <algorithm>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>

#include "activities/planner/PlannerTexts.h"
#include "shell/FixedWindow.h"
#include "shell/QtBridge.h"

namespace planner {
namespace {

const QString kFilter = "Calendar files (*.ics);;All files (*)";

// The folder of the file chosen last, while the program runs.
QString& rememberedFolder() {
  static QString folder;
  return folder;
}

QString startFolder() {
  if (!rememberedFolder().isEmpty() && QDir(rememberedFolder()).exists()) return rememberedFolder();
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

void remember(const QString& path) { rememberedFolder() = QFileInfo(path).absolutePath(); }

void prepareDialog(QDialog& dialog, const char* name, const QString& title) {
  dialog.setObjectName(name);
  dialog.setWindowTitle(title);
  dialog.setModal(true);
  dialog.setWindowFlags(shell::kFixedWindowFlags);
}

QDialogButtonBox* okCancel(QDialog& dialog) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  buttons->button(QDialogButtonBox::Ok)->setObjectName(calendarNames::kOkButton);
  buttons->button(QDialogButtonBox::Cancel)->setObjectName(calendarNames::kCancelButton);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  return buttons;
}

QTableWidget* table(QWidget* parent, const char* name, const QStringList& headings, const QString& accessibleName) {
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
  for (int column = 0; column < cells.size(); ++column) grid->setItem(row, column, new QTableWidgetItem(cells[column]));
}

QString q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

const CalendarFileQuestions& desktopFileQuestions() {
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
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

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

  for (QTableWidget* grid : {months, repeating, skipped}) {
    grid->resizeColumnsToContents();
    grid->setMinimumWidth(560);
    // As tall as its rows, up to eight of them; more scroll.
    const int rows = std::min(grid->rowCount(), 8);
    int height = grid->horizontalHeader()->sizeHint().height() + 2 * grid->frameWidth() + 2;
    for (int row = 0; row < rows; ++row) height += grid->rowHeight(row);
    grid->setFixedHeight(height);
  }
  QDialogButtonBox* buttons = okCancel(*this);
  buttons->button(QDialogButtonBox::Ok)->setEnabled(!plan.added().empty());
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

CalendarFileWindowDesk::CalendarFileWindowDesk(QWidget& parent, const CalendarFileQuestions& questions)
    : parent_(parent), questions_(questions) {}

QString CalendarFileWindowDesk::lastFolder() { return startFolder(); }

std::optional<ExportRange> CalendarFileWindowDesk::chooseExportRange(const CalendarDate& shown, bool dayShown) {
  ExportRangeDialog dialog(&parent_, shown, dayShown);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.range();
}

std::optional<std::string> CalendarFileWindowDesk::chooseFileToWrite(const std::string& suggestedName) {
  const QString start = QDir(startFolder()).filePath(q(suggestedName));
  QString path = questions_.fileToWrite(&parent_, kExportTitle, start);
  if (path.isEmpty()) return std::nullopt;
  if (QFileInfo(path).suffix().isEmpty()) path += ".ics";
  return path.toStdString();
}

std::optional<std::string> CalendarFileWindowDesk::chooseFileToRead() {
  const QString path = questions_.fileToRead(&parent_, kImportTitle, startFolder());
  if (path.isEmpty()) return std::nullopt;
  return path.toStdString();
}

void CalendarFileWindowDesk::fileUsed(const std::string& path) { remember(q(path)); }

bool CalendarFileWindowDesk::confirmImport(const ImportPlan& plan, const std::string& fileName) {
  ImportPreviewDialog dialog(&parent_, plan, q(fileName));
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace planner
