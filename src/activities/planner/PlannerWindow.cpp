#include "activities/planner/PlannerWindow.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>

#include "activities/planner/CalendarFileDialogs.h"
#include "activities/planner/PlannerControlNames.h"
#include "activities/planner/PlannerTexts.h"
#include "content/HelpTexts.h"
#include "shell/PrinterServices.h"
#include "shell/Printing.h"
#include "shell/QtBridge.h"
#include "shell/widgets/ControlName.h"
#include "shell/widgets/Panel3D.h"
#include "shell/widgets/WidgetLooks.h"

namespace planner {
namespace {

using shell::Panel3D;
using shell::px;

// Where the main panel places itself over the main window (twips).
constexpr int kPlacementUp = 300;
constexpr int kPlacementLeftShift = 60;

// The month grid's columns (twips).
constexpr int kDayColumnTwips = 800;
constexpr int kTimeColumnTwips = 960;
constexpr int kActivityColumnTwips = 3700;

// The day page, in pixels inside the inner panel.
constexpr int kFirstRowTop = 232;
constexpr int kRowPitch = 30;
constexpr int kFieldHeight = 26;
constexpr int kTimeFieldWidth = 74;
constexpr int kActivityFieldWidth = 262;
constexpr int kColumnLefts[2] = {8, 376};
constexpr int kTimeListButtonWidth = 22;  // how far the time list reaches past its field
constexpr int kTimeActivityGap = kTimeListButtonWidth + 2;

constexpr int kTimeFields = kSlotCount;
constexpr char kFieldProperty[] = "plannerField";

FieldRef fieldRef(int field) {
  return field < kTimeFields ? FieldRef{FieldKind::Time, field} : FieldRef{FieldKind::Activity, field - kTimeFields};
}
int fieldIndex(FieldRef field) { return field.kind == FieldKind::Time ? field.index : kTimeFields + field.index; }

QRect fieldGeometry(int field) {
  const FieldRef ref = fieldRef(field);
  const int column = ref.index / kSlotsPerColumn;
  const int row = ref.index % kSlotsPerColumn;
  const int top = kFirstRowTop + row * kRowPitch;
  const int left = kColumnLefts[column];
  if (ref.kind == FieldKind::Time) return {left, top, kTimeFieldWidth, kFieldHeight};
  return {left + kTimeFieldWidth + kTimeActivityGap, top, kActivityFieldWidth, kFieldHeight};
}

// The colour a widget's children see as their background.
void setWindowColor(QWidget* w, core::Color color) {
  QPalette palette = w->palette();
  if (palette.color(QPalette::Window) == shell::toQColor(color)) return;
  palette.setColor(QPalette::Window, shell::toQColor(color));
  w->setPalette(palette);
}

// The application's plain font, set explicitly so that it does not take a
// bold caption font from its parent.
QFont plainFont() {
  QFont f = QApplication::font();
  f.setBold(false);
  f.setPointSizeF(f.pointSizeF());
  return f;
}

bool isEnterKey(const QKeyEvent* key) { return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter; }

}  // namespace

PlannerWindow::PlannerWindow(shell::WindowContext& context, shell::PrinterServices* printer,
                             const CalendarFileQuestions* fileQuestions)
    : ActivityWindow(context, CloseBox::Asks),
      game_(context.services, context.state, *this),
      printFlow_(context, printer),
      calendarFiles_(std::make_unique<CalendarFileWindowDesk>(
          *this, fileQuestions != nullptr ? *fileQuestions : desktopFileQuestions())) {
  setObjectName(names::kWindow);
  setWindowTitle(kTitle);

  createPanels();
  createDayPage();
  createMonthView();
  createButtons();
  createMenus();
  connectCalendar();
  useOptionsMenu(*optionsMenu_);
  // The window sees every key first: Esc anywhere closes the month view or leaves.
  qApp->installEventFilter(this);

  clockTimer_ = new QTimer(this);
  clockTimer_->setInterval(1000);
  connect(clockTimer_, &QTimer::timeout, this, [this] { run([this] { game_.tickClock(); }); });
  clockTimer_->start();

  fitAroundAndPlace(*mainPanel_, *menuBar_, kPlacementUp, kPlacementLeftShift);

  game_.subscribe([this](const PlannerView& view) { render(view); });
  start(game_);
}

PlannerWindow::~PlannerWindow() {
  qApp->removeEventFilter(this);
  game_.subscribe(nullptr);
}

// ---- building the window ----

void PlannerWindow::createPanels() {
  const MenuBarAndClient bars = addMenuBarAndClient();
  menuBar_ = bars.menuBar;
  client_ = bars.client;

  mainPanel_ = new Panel3D(client_, names::kMainPanel, {0, 0, 760, 566});
  mainPanel_->setAccessibleName("The Daily Planner");
  dateCaption_ = new Panel3D(mainPanel_, names::kDateCaption, {8, 8, 360, 32});
  dateCaption_->setBevel(Panel3D::Bevel::Inset, 2);
  dateCaption_->setAccessibleName("Selected date");
  shell::setBold(dateCaption_, 12);
  clock_ = new Panel3D(mainPanel_, names::kClock, {592, 8, 160, 32});
  clock_->setBevel(Panel3D::Bevel::Inset, 2);
  clock_->setAccessibleName("Clock");
  shell::setBold(clock_, 12);

  innerPanel_ = new Panel3D(mainPanel_, names::kInnerPanel, {8, 48, 744, 454});
  innerPanel_->setAccessibleName("Day page");
  calendar_ = new QCalendarWidget(innerPanel_);
  calendar_->setObjectName(names::kCalendar);
  calendar_->setAccessibleName("Calendar");
  calendar_->setGeometry(212, 6, 320, 190);
  // Only years that give a year file of four digits.
  calendar_->setDateRange(QDate(kFirstYear, 1, 1), QDate(kLastYear, 12, 31));
  calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);

  headings_ = new Panel3D(innerPanel_, names::kHeadings, {4, 202, 736, 26});
  headings_->setBevel(Panel3D::Bevel::Raised, 1);
  headings_->setAccessibleName("Headings");
  for (int column = 0; column < 2; ++column) {
    const QRect time = fieldGeometry(column * kSlotsPerColumn);
    const QRect activity = fieldGeometry(kTimeFields + column * kSlotsPerColumn);
    auto* timeHeading = new QLabel("Time", headings_);
    timeHeading->setGeometry(time.left() - 4, 2, time.width(), 22);
    auto* activityHeading = new QLabel("Appointment/Activity", headings_);
    activityHeading->setGeometry(activity.left() - 4, 2, activity.width(), 22);
    for (QLabel* heading : {timeHeading, activityHeading}) {
      heading->setAlignment(Qt::AlignCenter);
      shell::setBold(heading);
    }
  }
}

void PlannerWindow::createDayPage() {
  // The time list lies under the focused time field; its drop-down button
  // shows at the field's right.
  timeList_ = new QComboBox(innerPanel_);
  timeList_->setObjectName(names::kTimeList);
  timeList_->setAccessibleName("Time list");
  for (const std::string& time : timeListEntries()) timeList_->addItem(QString::fromStdString(time));
  timeList_->hide();
  connect(timeList_, &QComboBox::activated, this, [this](int index) {
    const std::string time = timeList_->itemText(index).toStdString();
    run([this, time] { game_.chooseTime(time); });
  });

  for (int field = 0; field < 2 * kSlotCount; ++field) {
    const FieldRef ref = fieldRef(field);
    const bool isTime = ref.kind == FieldKind::Time;
    auto* edit = new QLineEdit(innerPanel_);
    edit->setObjectName(shell::arrayName(isTime ? names::kTimeField : names::kActivityField, ref.index));
    edit->setAccessibleName(QString("%1 %2").arg(isTime ? "Time" : "Appointment or activity").arg(ref.index + 1));
    edit->setGeometry(fieldGeometry(field));
    edit->setMaxLength(isTime ? kTimeEntryLimit : kActivityEntryLimit);
    if (isTime) edit->setAlignment(Qt::AlignCenter);
    // The right button pops up the Options menu here too, not an edit menu.
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    // Its events reach eventFilter(), which sees every event of the window.
    edit->setProperty(kFieldProperty, field);
    connect(edit, &QLineEdit::textEdited, this, [this, ref](const QString& text) {
      const std::string typed = text.toStdString();
      run([this, ref, typed] { game_.editField(ref, typed); });
    });
    fields_[static_cast<std::size_t>(field)] = edit;
  }
}

void PlannerWindow::createMonthView() {
  monthPanel_ = new Panel3D(mainPanel_, names::kMonthPanel, innerPanel_->geometry());
  monthPanel_->setCaptionAlignment(Qt::AlignTop | Qt::AlignHCenter);
  monthPanel_->setAccessibleName("Month view");
  shell::setBold(monthPanel_, 12);
  monthPanel_->hide();

  monthGrid_ = new QTableWidget(0, 3, monthPanel_);
  monthGrid_->setObjectName(names::kMonthGrid);
  monthGrid_->setAccessibleName("Month listing");
  // The grid's own text is in the window's plain font, not the caption's.
  monthGrid_->setFont(plainFont());
  monthGrid_->horizontalHeader()->setFont(plainFont());
  monthGrid_->setHorizontalHeaderLabels({"Day", "Time", "Appointment/Activity"});
  monthGrid_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  monthGrid_->verticalHeader()->hide();
  monthGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  monthGrid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  // The columns' designed widths, widened where the font in use needs more
  // room for a label, a time or a whole activity.
  const QFontMetrics metrics(monthGrid_->font());
  const int widths[3] = {std::max(px(kDayColumnTwips), metrics.horizontalAdvance(" 30th") + 16),
                         std::max(px(kTimeColumnTwips), metrics.horizontalAdvance("10:30 AM") + 16),
                         std::max(px(kActivityColumnTwips), metrics.averageCharWidth() * kActivityEntryLimit + 16)};
  int gridWidth = 2 * monthGrid_->frameWidth() + monthGrid_->verticalScrollBar()->sizeHint().width();
  for (int column = 0; column < 3; ++column) {
    monthGrid_->setColumnWidth(column, widths[column]);
    gridWidth += widths[column];
  }
  gridWidth = std::min(gridWidth, monthPanel_->width() - 16);
  monthGrid_->setGeometry((monthPanel_->width() - gridWidth) / 2, 36, gridWidth, 360);

  printMonthButton_ = new QPushButton("Print &Month", monthPanel_);
  printMonthButton_->setObjectName(names::kPrintMonthButton);
  printMonthButton_->setGeometry(monthGrid_->x(), 404, 180, 34);
  QFont buttonFont = plainFont();
  buttonFont.setBold(true);
  printMonthButton_->setFont(buttonFont);
  connect(printMonthButton_, &QPushButton::clicked, this, [this] { print(PrintoutKind::Month); });
  closeMonthButton_ = new QPushButton("&Close", monthPanel_);
  closeMonthButton_->setObjectName(names::kCloseMonthButton);
  closeMonthButton_->setGeometry(monthGrid_->geometry().right() - 179, 404, 180, 34);
  closeMonthButton_->setFont(buttonFont);
  connect(closeMonthButton_, &QPushButton::clicked, this, [this] { run([this] { game_.closeMonthView(); }); });
}

void PlannerWindow::createButtons() {
  struct ButtonSpec {
    QPushButton** button;
    const char* caption;
    const char* name;
    std::function<void()> action;
  };
  const std::vector<ButtonSpec> specs = {
      {&viewMonthButton_, "&View Entire Month", names::kViewMonthButton, [this] { run([this] { game_.toggleMonthView(); }); }},
      {&clearButton_, "Clear &Entries", names::kClearButton, [this] { run([this] { game_.clearEntries(); }); }},
      {&printButton_, "&Print", names::kPrintButton, [this] { print(PrintoutKind::Day); }},
      {&saveButton_, "&Save", names::kSaveButton, [this] { run([this] { game_.save(); }); }},
      {&exitButton_, "E&xit", names::kExitButton, [this] { ActivityWindow::reject(); }},
  };
  const int width = 140;
  for (std::size_t i = 0; i < specs.size(); ++i) {
    auto* button = new QPushButton(specs[i].caption, mainPanel_);
    button->setObjectName(specs[i].name);
    button->setGeometry(8 + static_cast<int>(i) * (width + 11), 516, width, 38);
    button->setAutoDefault(true);
    shell::setBold(button);
    connect(button, &QPushButton::clicked, this, specs[i].action);
    *specs[i].button = button;
  }
}

void PlannerWindow::createMenus() {
  optionsMenu_ = menuBar_->addMenu("&Options");
  optionsMenu_->addAction("Panel C&olor", this, [this] { runDialog([this] { game_.choosePanelColor(); }); });
  optionsMenu_->addAction("&Text Color", this, [this] { runDialog([this] { game_.chooseTextColor(); }); });
  optionsMenu_->addSeparator();
  viewMonthItem_ = optionsMenu_->addAction("&View Entire Month", this, [this] { run([this] { game_.toggleMonthView(); }); });
  viewMonthItem_->setCheckable(true);
  clearItem_ = optionsMenu_->addAction("Clear &Entries", this, [this] { run([this] { game_.clearEntries(); }); });
  copyOptionsItem_ = optionsMenu_->addAction("&Copy", this, [this] { run([this] { game_.copy(clipboard_); }); });
  copyOptionsItem_->setVisible(false);
  optionsMenu_->addSeparator();
  optionsMenu_->addAction("&Print", this, [this] {
    print(game_.view().monthViewOpen ? PrintoutKind::Month : PrintoutKind::Day);
  });
  saveItem_ = optionsMenu_->addAction("&Save", this, [this] { run([this] { game_.save(); }); });
  optionsMenu_->addSeparator();
  optionsMenu_->addAction("E&xport to Calendar File...", this, [this] {
    runDialog([this] {
      game_.workOnYearFiles(
          [this] { exportToCalendarFile(context().services, *calendarFiles_, game_.view().calendar); });
    });
  });
  optionsMenu_->addAction("&Import from Calendar File...", this, [this] {
    runDialog([this] {
      game_.workOnYearFiles(
          [this] { importFromCalendarFile(context().services, *calendarFiles_, game_.view().calendar.year); });
    });
  });
  optionsMenu_->addSeparator();
  optionsMenu_->addAction("E&xit", this, [this] { ActivityWindow::reject(); });

  // "&Copy" shows in the Options menu only when it pops up under the mouse,
  // and only while the Edit menu's "&Copy" can be used.
  connect(optionsMenu_, &QMenu::aboutToShow, this, [this] {
    const bool fromMenuBar = menuBar_->activeAction() == optionsMenu_->menuAction();
    copyOptionsItem_->setVisible(!fromMenuBar && copyEditItem_->isEnabled());
  });
  connect(optionsMenu_, &QMenu::aboutToHide, this, [this] {
    // Hidden after the chosen item has run.
    QTimer::singleShot(0, this, [this] { copyOptionsItem_->setVisible(false); });
  });

  editMenu_ = menuBar_->addMenu("&Edit");
  copyEditItem_ = editMenu_->addAction("&Copy", this, [this] { run([this] { game_.copy(clipboard_); }); });

  menuBar_->addAction("&Help", this, [this] { openHelpText(content::kPlannerHelp); });
}

void PlannerWindow::connectCalendar() {
  // A click on the day already selected: the page is loaded again (after the
  // save question). A click on another day arrives as a change of selection.
  connect(calendar_, &QCalendarWidget::clicked, this, [this](QDate date) {
    const CalendarDate picked{date.year(), date.month(), date.day()};
    if (picked == game_.view().calendar) run([this, picked] { game_.pickDate(picked); });
  });
  connect(calendar_, &QCalendarWidget::selectionChanged, this, [this] {
    if (rendering_) return;
    const QDate date = calendar_->selectedDate();
    const CalendarDate picked{date.year(), date.month(), date.day()};
    if (picked != game_.view().calendar) run([this, picked] { game_.pickDate(picked); });
  });
  connect(calendar_, &QCalendarWidget::currentPageChanged, this, [this](int year, int month) {
    if (rendering_) return;
    const CalendarDate& shown = game_.view().calendar;
    if (year == shown.year && month == shown.month) return;
    const QDate selected = calendar_->selectedDate();
    const int day = selected.year() == year && selected.month() == month ? selected.day() : 0;
    run([this, year, month, day] { game_.showMonthPage(year, month, day); });
  });
}

// ---- showing the planner ----

void PlannerWindow::renderView() { render(game_.view()); }

void PlannerWindow::render(const PlannerView& view) {
  rendering_ = true;
  shell::setBackground(this, view.windowColor);
  for (Panel3D* panel : {mainPanel_, dateCaption_, clock_}) {
    panel->setBackColor(view.panelColor);
    setWindowColor(panel, view.panelColor);
  }
  for (Panel3D* panel : {innerPanel_, headings_, monthPanel_}) {
    panel->setBackColor(view.systemColor);
    setWindowColor(panel, view.systemColor);
  }
  shell::setBackground(calendar_, view.systemColor);
  dateCaption_->setCaption(view.dateCaption);
  clock_->setCaption(view.clock);

  renderCalendar(view);
  renderDayPage(view);
  renderMonthView(view);

  viewMonthButton_->setEnabled(view.viewMonthButtonEnabled);
  saveButton_->setEnabled(view.saveButtonEnabled);
  clearButton_->setEnabled(view.clearButtonEnabled);
  viewMonthItem_->setEnabled(view.viewMonthItemEnabled);
  viewMonthItem_->setChecked(view.monthViewOpen);
  saveItem_->setEnabled(view.saveItemEnabled);
  clearItem_->setEnabled(view.clearItemEnabled);
  copyEditItem_->setEnabled(view.copyItemsEnabled);
  copyOptionsItem_->setEnabled(view.copyItemsEnabled);
  rendering_ = false;

  moveFocus(view);
}

void PlannerWindow::renderCalendar(const PlannerView& view) {
  QSignalBlocker quiet(calendar_);
  calendar_->setEnabled(!view.monthViewOpen);
  const CalendarDate& date = view.calendar;
  if (date.day > 0) calendar_->setSelectedDate(QDate(date.year, date.month, date.day));
  calendar_->setCurrentPage(date.year, date.month);
}

void PlannerWindow::renderDayPage(const PlannerView& view) {
  for (int field = 0; field < 2 * kSlotCount; ++field) {
    QLineEdit* edit = fields_[static_cast<std::size_t>(field)];
    const FieldRef ref = fieldRef(field);
    const std::string& text = ref.kind == FieldKind::Time ? view.times[ref.index] : view.activities[ref.index];
    const QString shown = QString::fromStdString(text);
    if (edit->text() != shown) {
      // A text from a hand-made record may be longer than typing allows; it
      // is shown whole.
      const int limit = ref.kind == FieldKind::Time ? kTimeEntryLimit : kActivityEntryLimit;
      edit->setMaxLength(std::max(limit, static_cast<int>(shown.size())));
      // A refused key leaves the cursor where it was before the key; a text
      // put in the field shows from its first character.
      const bool typing = edit->hasFocus();
      const int cursor = edit->cursorPosition() - (edit->text().size() - shown.size());
      edit->setText(shown);
      edit->setCursorPosition(typing ? std::max(0, static_cast<int>(cursor)) : 0);
    }
    // Under the month view the page cannot be reached, by Tab either.
    edit->setEnabled(view.fieldsEnabled && !view.monthViewOpen);
    QPalette palette = edit->palette();
    const QColor back = shell::toQColor(view.highlighted == ref ? kFocusedField : kEntryBackground);
    const QColor fore = shell::toQColor(view.textColor);
    if (palette.color(QPalette::Base) != back || palette.color(QPalette::Text) != fore) {
      palette.setColor(QPalette::Base, back);
      palette.setColor(QPalette::Text, fore);
      edit->setPalette(palette);
    }
  }

  const bool listShown = view.timeListRow >= 0 && !view.monthViewOpen;
  if (listShown) {
    QLineEdit* owner = fields_[static_cast<std::size_t>(view.timeListRow)];
    QRect box = owner->geometry();
    box.setWidth(box.width() + kTimeListButtonWidth);
    timeList_->setGeometry(box);
    const int entry = timeList_->findText(owner->text());
    if (timeList_->currentIndex() != entry) timeList_->setCurrentIndex(entry);
    timeList_->raise();
    owner->raise();
  }
  timeList_->setVisible(listShown);
}

void PlannerWindow::renderMonthView(const PlannerView& view) {
  monthPanel_->setVisible(view.monthViewOpen);
  if (!view.monthViewOpen) return;
  monthPanel_->raise();
  monthPanel_->setCaption(view.monthCaption);
  // An empty month leaves one empty row under the headings.
  const int rows = std::max<int>(1, static_cast<int>(view.monthRows.size()));
  monthGrid_->setRowCount(rows);
  const QColor fore = shell::toQColor(view.textColor);
  for (int row = 0; row < rows; ++row) {
    const MonthRow shown = row < static_cast<int>(view.monthRows.size()) ? view.monthRows[row] : MonthRow{};
    const std::string* cells[3] = {&shown.dayLabel, &shown.time, &shown.activity};
    for (int column = 0; column < 3; ++column) {
      auto* item = new QTableWidgetItem(QString::fromStdString(*cells[column]));
      item->setTextAlignment(column < 2 ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
      item->setForeground(fore);
      monthGrid_->setItem(row, column, item);
    }
  }
}

void PlannerWindow::moveFocus(const PlannerView& view) {
  if (view.focus.serial == focusSeen_) return;
  focusSeen_ = view.focus.serial;
  switch (view.focus.target.place) {
    case FocusPlace::ExitButton: exitButton_->setFocus(); break;
    case FocusPlace::MonthGrid: monthGrid_->setFocus(); break;
    case FocusPlace::Field: fields_[static_cast<std::size_t>(fieldIndex(view.focus.target.field))]->setFocus(); break;
  }
}

// ---- printing, the clipboard and the font ----

void PlannerWindow::print(PrintoutKind kind) {
  const std::string fieldFont = fields_[0]->font().family().toStdString();
  runDialog([&] { game_.print(kind, fieldFont, printFlow_); });
}

int PlannerWindow::textWidthTwips(const std::string& text) {
  return shell::twips(QFontMetrics(fields_[0]->font()).horizontalAdvance(QString::fromStdString(text)));
}

// ---- keys, clicks and focus ----

void PlannerWindow::reject() {
  if (game_.view().monthViewOpen && !operationRunning()) {
    run([this] { game_.closeMonthView(); });
    return;
  }
  ActivityWindow::reject();
}

bool PlannerWindow::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr || widget->window() != this) return false;
  const QVariant field = widget->property(kFieldProperty);
  if (field.isValid()) return fieldEvent(field.toInt(), event);
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    reject();
    return true;
  }
  return false;
}

bool PlannerWindow::fieldEvent(int field, QEvent* event) {
  const FieldRef ref = fieldRef(field);
  switch (event->type()) {
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Escape) {
        reject();
        return true;
      }
      if (!isEnterKey(key)) return false;
      // Enter types nothing and presses no button: it moves on.
      run([this, ref] { game_.enterPressed(ref); });
      return true;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut:
      followFocus();
      return false;
    case QEvent::MouseButtonPress:
      if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        run([this, ref] { game_.fieldClicked(ref); });
        // The click is spent on the message when the fields were turned off.
        return !game_.view().fieldsEnabled;
      }
      return false;
    default:
      return false;
  }
}

// The yellow field follows the keyboard focus. Focus that moves while an
// operation runs (a message box taking it and giving it back, the game
// sending it on) is followed once the operation has ended.
void PlannerWindow::followFocus() {
  if (operationRunning()) {
    QTimer::singleShot(0, this, [this] {
      if (!operationRunning()) followFocus();
    });
    return;
  }
  const QVariant focused = QApplication::focusWidget() != nullptr && QApplication::focusWidget()->window() == this
                               ? QApplication::focusWidget()->property(kFieldProperty)
                               : QVariant();
  const std::optional<FieldRef>& highlighted = game_.view().highlighted;
  if (focused.isValid()) {
    const FieldRef ref = fieldRef(focused.toInt());
    if (highlighted != ref) run([this, ref] { game_.fieldFocused(ref); });
  } else if (highlighted) {
    const FieldRef ref = *highlighted;
    run([this, ref] { game_.fieldLeft(ref); });
  }
}

void openPlannerWindow(shell::WindowContext& context) { shell::openActivityWindow<PlannerWindow>(context); }

}  // namespace planner
