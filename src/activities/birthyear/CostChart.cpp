#include "activities/birthyear/CostChart.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "core/TextListFile.h"

namespace birthyear {
namespace {

constexpr const char* kTitles[kChartColumns] = {"Year",         "Gallon of Gas", "Gallon of Milk",
                                                "Loaf of Bread", "A New Auto",    "A New Home"};

std::string_view trimmedBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Digits with at most one point and at least one digit, then an optional
// exponent with at least one digit.
bool looksNumeric(std::string_view s) {
  std::size_t i = 0;
  int digits = 0;
  bool point = false;
  for (; i < s.size(); ++i) {
    if (isDigit(s[i])) {
      ++digits;
    } else if (s[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (digits == 0) return false;
  if (i == s.size()) return true;
  if (s[i] != 'e' && s[i] != 'E') return false;
  ++i;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  if (i == s.size()) return false;
  for (; i < s.size(); ++i) {
    if (!isDigit(s[i])) return false;
  }
  return true;
}

}  // namespace

std::string usCurrency(double amount) {
  const bool negative = amount < 0;
  // Whole cents, rounded half away from zero.
  const auto cents = static_cast<std::int64_t>(std::llround(std::fabs(amount) * 100.0));
  std::string whole = std::to_string(cents / 100);
  std::string grouped;
  for (std::size_t i = 0; i < whole.size(); ++i) {
    if (i > 0 && (whole.size() - i) % 3 == 0) grouped += ',';
    grouped += whole[i];
  }
  const int rest = static_cast<int>(cents % 100);
  std::string text = "$" + grouped + "." + (rest < 10 ? "0" : "") + std::to_string(rest);
  return negative && cents != 0 ? "(" + text + ")" : text;
}

std::optional<double> costValue(std::string_view field) {
  std::string_view s = trimmedBlanks(field);
  bool negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  if (!looksNumeric(s)) return std::nullopt;
  double value = 0;
  auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (error != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) return std::nullopt;
  return negative ? -value : value;
}

bool fitsPriceColumn(double amount) {
  // Compared before rounding, so no amount too large for a whole number is rounded.
  const double cents = std::fabs(amount) * 100.0;
  return std::isfinite(cents) && cents < static_cast<double>(kLargestPriceCents) + 0.5;
}

std::string priceCellText(std::string_view field, int column, const CurrencyFormat& format, const CellRoom& room) {
  const std::string spaces(column <= 3 ? 7 : 4, ' ');
  if (auto value = costValue(field); value && fitsPriceColumn(*value)) {
    std::string money = format(*value) + spaces;
    if (!room || room(money)) return money;
  }
  return std::string(field) + spaces;
}

CostChart CostChart::empty() {
  CostChart chart;
  for (int c = 0; c < kChartColumns; ++c) chart.cells[0][c] = kTitles[c];
  for (int r = 1; r < kChartRows; ++r) chart.cells[r][0] = std::to_string(kChartFirstYear + kChartYearStep * (r - 1));
  return chart;
}

CostChart buildCostChart(const CurrencyFormat& format, const std::string& fileName, const CellRoom& room) {
  CostChart chart = CostChart::empty();
  core::TextListFile file;
  if (file.open(fileName)) {
    while (chart.valuesRead < kChartValues && !file.atEnd()) {
      const int k = ++chart.valuesRead;
      const int column = CostChart::columnOfValue(k);
      chart.cells[CostChart::rowOfValue(k)][column] = priceCellText(file.readField(), column, format, room);
    }
  }
  core::closeAllFiles();
  return chart;
}

}  // namespace birthyear
