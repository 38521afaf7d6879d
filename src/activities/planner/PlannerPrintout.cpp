#include "activities/planner/PlannerPrintout.h"

#include <algorithm>
#include <cctype>

#include "activities/planner/PlannerTexts.h"

namespace planner {
namespace {

constexpr const char* kFallbackFont = "Times New Roman";
constexpr const char* kLastFallbackFont = "Courier";
constexpr double kHeadingGap = 10;     // pixels above and below the column headings
constexpr double kPageNumberGap = 5;   // pixels between the page number and the bottom
constexpr double kGridInset = 2;       // the grid's border lies this far inside the page
constexpr std::size_t kDayLabelField = 25;

bool sameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

core::PrintFont sized(core::PrintFont font, double pointSize, bool underline = false) {
  font.pointSize = std::max(1.0, pointSize);
  font.underline = underline;
  return font;
}

// The print font without underline: only the day's headings are underlined.
core::PrintFont bodyFont(const core::PrintSettings& print) {
  const core::PrintFont font = core::printFontOf(print);
  return sized(font, font.pointSize);
}

// Places texts down the pages of one document and starts new pages.
class PageWriter {
 public:
  PageWriter(core::PrintMetrics& metrics, const core::PrintSettings& print)
      : metrics_(metrics),
        width_(metrics.printableWidth()),
        height_(metrics.printableHeight()),
        font_(bodyFont(print)),
        color_(print.color),
        pages_(1) {
    lineStep_ = metrics_.textHeight("P", font_) + 10;
  }

  double width() const { return width_; }
  double y() const { return y_; }
  const core::PrintFont& font() const { return font_; }
  double bottomLimit() const { return height_ - lineStep_; }
  double lineHeight(const core::PrintFont& font) { return metrics_.textHeight("P", font); }
  bool newPageStarted() const { return pages_.size() > 1; }
  std::vector<core::PrintPage> takePages() { return std::move(pages_); }

  void down(double pixels) { y_ += pixels; }
  // Whether one more line of the body font would reach the bottom limit.
  bool pageFull() { return y_ + lineHeight(font_) >= bottomLimit(); }

  void at(double x, const std::string& text, const core::PrintFont& font) {
    pages_.back().texts.push_back({x, y_, text, font, color_});
  }
  void centredAt(double x, const std::string& text, const core::PrintFont& font) {
    at(x - metrics_.textWidth(text, font) / 2, text, font);
  }
  void endLine(const core::PrintFont& font) { y_ += lineHeight(font); }

  // "Page - n" at the foot of page n (counted from 1), in black.
  void pageNumber(std::size_t n) {
    const std::string text = "Page - " + std::to_string(n);
    const double top = height_ - metrics_.textHeight(text, font_) - kPageNumberGap;
    pages_[n - 1].texts.push_back({width_ / 2 - metrics_.textWidth(text, font_) / 2, top, text, font_, core::kBlack});
  }
  void pageNumber() { pageNumber(pages_.size()); }
  std::size_t pageCount() const { return pages_.size(); }
  void line(double x1, double y1, double x2, double y2) {
    pages_.back().lines.push_back({x1, y1, x2, y2, core::kBlack});
  }
  void newPage() {
    pages_.emplace_back();
    y_ = 0;
  }

 private:
  core::PrintMetrics& metrics_;
  double width_;
  double height_;
  core::PrintFont font_;
  core::Color color_;
  double lineStep_ = 0;
  double y_ = 0;
  std::vector<core::PrintPage> pages_;
};

void dayHeader(PageWriter& page, const CalendarDate& date) {
  const double w = page.width();
  const double size = page.font().pointSize;
  const core::PrintFont title = sized(page.font(), size + 2);
  page.centredAt(w / 2, "Appointments/Activities For " + dateCaption(date), title);
  page.endLine(title);
  page.endLine(sized(page.font(), size - 2));
  page.down(kHeadingGap);
  const core::PrintFont headings = sized(page.font(), size, true);
  page.centredAt(w / 20, "Time", headings);
  page.centredAt(w / 3.55, "Appointment/Activity", headings);
  page.centredAt(w / 1.85, "Time", headings);
  page.centredAt(w / 1.3, "Appointment/Activity", headings);
  page.endLine(headings);
  page.down(kHeadingGap);
}

struct MonthHeights {
  double y1 = 0;
  double y2 = 0;
};

MonthHeights monthHeader(PageWriter& page, int year, int month, const core::ClockTime& today) {
  const double w = page.width();
  const double size = page.font().pointSize;
  const core::PrintFont title = sized(page.font(), size + 2);
  page.centredAt(w / 2, "Monthly Calendar For " + monthCaption(year, month), title);
  page.endLine(title);
  const core::PrintFont small = sized(page.font(), size - 2);
  page.centredAt(w / 2, asOfLine(today), small);
  page.endLine(small);
  page.down(kHeadingGap);
  MonthHeights heights;
  heights.y1 = page.y();
  page.centredAt(w / 17, "Day", page.font());
  page.centredAt(w / 5, "Time", page.font());
  page.centredAt(w / 1.6, "Appointment/Activity", page.font());
  page.endLine(page.font());
  page.down(kHeadingGap);
  heights.y2 = page.y();
  return heights;
}

void gridLines(PageWriter& page, double pageHeightBottom, const MonthHeights& heights) {
  const double w = page.width();
  const double b = pageHeightBottom;
  page.line(kGridInset, kGridInset, w - kGridInset, kGridInset);
  page.line(kGridInset, kGridInset, kGridInset, b);
  page.line(w - kGridInset, kGridInset, w - kGridInset, b);
  for (double y : {b, heights.y1, heights.y2}) page.line(kGridInset, y, w - kGridInset, y);
  page.line(w / 8.5, heights.y1, w / 8.5, b);
  page.line(w / 3.5, heights.y1, w / 3.5, b);
}

}  // namespace

std::string choosePrintFont(const std::string& fieldFontName, const PrinterFontReport& printerReports) {
  std::string wanted = fieldFontName;
  if (sameName(wanted, "MS Sans Serif") || sameName(wanted, "MS Serif")) wanted = kFallbackFont;
  for (const std::string& candidate : {wanted, std::string(kFallbackFont)}) {
    if (candidate.empty()) continue;
    const std::string reported = printerReports(candidate);
    if (sameName(reported, candidate)) return reported;
  }
  return printerReports(kLastFallbackFont);
}

void preparePrintSettings(core::PrintSettings& print, PrintoutKind kind, const std::string& fontName,
                          core::Color textColor) {
  const bool month = kind == PrintoutKind::Month;
  print.fontName = fontName;
  print.fontSize = std::to_string(month ? kMonthPrintSize : kDayPrintSize);
  print.color = textColor;
  print.fitText = std::string(month ? 40 : 60, 'N');
  print.fontUnderline = false;
  print.confirmed = false;
}

std::vector<core::PrintPage> layOutDayPrintout(core::PrintMetrics& metrics, const core::PrintSettings& print,
                                               const CalendarDate& date, const SlotTexts& times,
                                               const SlotTexts& activities) {
  PageWriter page(metrics, print);
  const double w = page.width();
  dayHeader(page, date);
  bool rowOnPage = false;
  for (int i = 0; i < kSlotsPerColumn; ++i) {
    const int j = i + kSlotsPerColumn;
    if (times[i].empty() && activities[i].empty() && times[j].empty() && activities[j].empty()) continue;
    // A page is only started for a row that is there to go on it.
    if (rowOnPage && page.pageFull()) {
      page.newPage();
      dayHeader(page, date);
      rowOnPage = false;
    }
    page.centredAt(w / 20, times[i], page.font());
    page.at(w / 9, activities[i], page.font());
    page.centredAt(w / 1.85, times[j], page.font());
    page.at(w / 1.65, activities[j], page.font());
    page.endLine(page.font());
    rowOnPage = true;
  }
  if (page.newPageStarted()) {
    // A day that needed a second page is numbered on every page, as the
    // month printout is.
    for (std::size_t n = 1; n <= page.pageCount(); ++n) page.pageNumber(n);
  }
  return page.takePages();
}

std::vector<core::PrintPage> layOutMonthPrintout(core::PrintMetrics& metrics, const core::PrintSettings& print,
                                                 int year, int month, const std::vector<MonthRow>& rows,
                                                 const core::ClockTime& today) {
  PageWriter page(metrics, print);
  const bool grid = print.options == kGridLinesChosen;
  const double w = page.width();
  MonthHeights heights = monthHeader(page, year, month, today);
  bool rowOnPage = false;
  for (const MonthRow& row : rows) {
    if (rowOnPage && page.pageFull()) {
      page.pageNumber();
      if (grid) gridLines(page, page.bottomLimit(), heights);
      page.newPage();
      heights = monthHeader(page, year, month, today);
      rowOnPage = false;
    }
    std::string label = row.dayLabel;
    const std::size_t count = characterCount(label);
    if (count < kDayLabelField) label.append(kDayLabelField - count, ' ');
    page.at(w / 30, label, page.font());
    page.centredAt(w / 5, row.time, page.font());
    page.at(w / 3.3, row.activity, page.font());
    page.endLine(page.font());
    rowOnPage = true;
  }
  if (page.newPageStarted()) page.pageNumber();
  if (grid) gridLines(page, page.bottomLimit(), heights);
  return page.takePages();
}

}  // namespace planner
