#pragma once
// The five-year cost chart: a grid of 21 rows by 6 columns. Row 0 holds the
// titles, column 0 the years 1900, 1905, ... 1995, and the other cells the
// prices of five everyday items read from the cost file. The file's values
// fill the grid column by column: values 1-20 are the gallon of gas for
// 1900-1995, 21-40 the gallon of milk, 41-60 the loaf of bread, 61-80 a new
// auto and 81-100 a new home.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace birthyear {

inline constexpr const char* kCostFileName = "Cost1.Fil";
inline constexpr int kChartRows = 21;
inline constexpr int kChartColumns = 6;
inline constexpr int kChartYears = kChartRows - 1;
inline constexpr int kChartValues = kChartYears * (kChartColumns - 1);  // 100
inline constexpr int kChartFirstYear = 1900;
inline constexpr int kChartYearStep = 5;

// Turns an amount into the desktop's currency text ("$1,234.50"). The
// window hands in the desktop's own format; tests and tools use usCurrency.
using CurrencyFormat = std::function<std::string(double)>;

// Whether a price cell's whole text, money and spaces, has room in its
// column. The window measures it in the chart's font; none means room always.
using CellRoom = std::function<bool(const std::string& cellText)>;

// The United States form: "$0.12", "$4,350.00", negatives in parentheses;
// for amounts that fit a price column.
std::string usCurrency(double amount);

// A field of the cost file as a number: optional blanks and sign, digits
// with at most one decimal point, an optional exponent. Anything else
// (blank, "n/a", "1,200") is not a number.
std::optional<double> costValue(std::string_view field);

// The largest amount, in whole cents, a price column has room for as money:
// "$999,999.99", or "($999,999.99)" below zero.
inline constexpr long long kLargestPriceCents = 99'999'999;

// Whether the amount rounds to whole cents within the largest price; false
// for a larger amount, an infinity or NaN.
bool fitsPriceColumn(double amount);

// The text of a price cell: the currency text of a number that fits a price
// column (and has room in it), else the field unchanged (so "n/a" and "1e300" show as written),
// followed by 7 spaces in columns 1-3 and 4 in columns 4-5.
std::string priceCellText(std::string_view field, int column, const CurrencyFormat& format,
                          const CellRoom& room = {});

struct CostChart {
  using Row = std::array<std::string, kChartColumns>;
  std::array<Row, kChartRows> cells{};
  int valuesRead = 0;  // price cells filled from the file (at most 100)

  // Titles and years, every price cell empty.
  static CostChart empty();
  // Where value k (1-based) of the file goes.
  static int columnOfValue(int k) { return (k - 1) / kChartYears + 1; }
  static int rowOfValue(int k) { return (k - 1) % kChartYears + 1; }

  const std::string& cell(int row, int column) const { return cells[row][column]; }
};

// Builds the chart and fills it from the cost file. A missing file leaves
// every price empty, a short one the cells it does not reach; values past
// the 100th are ignored.
CostChart buildCostChart(const CurrencyFormat& format, const std::string& fileName = kCostFileName,
                         const CellRoom& room = {});

}  // namespace birthyear
