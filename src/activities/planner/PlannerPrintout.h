#pragma once
// The planner's two printouts, laid out on pages in printer pixels with the
// printer's measures: the day page (two columns of times and activities) and
// the month listing (day, time, activity, optionally with grid lines). Which
// font, size and colour they use comes from the print variables, which
// preparePrintSettings() fills before the print options window opens.
#include <functional>
#include <string>
#include <vector>

#include "activities/planner/PlannerFile.h"
#include "core/PrintPage.h"
#include "core/ProgramState.h"

namespace planner {

enum class PrintoutKind { Month, Day };

inline constexpr int kGridLinesChosen = 3;
inline constexpr int kMonthPrintSize = 14;
inline constexpr int kDayPrintSize = 12;

// The family the printer uses for `wanted`, as it reports it.
using PrinterFontReport = std::function<std::string(const std::string& wanted)>;

// The print font: the day page's font, with the two old bitmap families
// replaced by Times New Roman; when the printer does not have it, Times New
// Roman, then Courier. The result is the name the printer reports.
std::string choosePrintFont(const std::string& fieldFontName, const PrinterFontReport& printerReports);

// Sets the print variables for a planner printout: font, size, colour (the planner text colour in effect), the fitting text and no
// underline.
void preparePrintSettings(core::PrintSettings& print, PrintoutKind kind, const std::string& fontName,
                          core::Color textColor);

// The day page of `date`: a title, the column headings, and one line for
// each row of the page that holds anything, rows closing up.
std::vector<core::PrintPage> layOutDayPrintout(core::PrintMetrics& metrics, const core::PrintSettings& print,
                                               const CalendarDate& date, const SlotTexts& times,
                                               const SlotTexts& activities);

// The month listing of `month` of `year`, as of `today`; grid lines on every
// page when the print variables ask for them.
std::vector<core::PrintPage> layOutMonthPrintout(core::PrintMetrics& metrics, const core::PrintSettings& print,
                                                 int year, int month, const std::vector<MonthRow>& rows,
                                                 const core::ClockTime& today);

}  // namespace planner
