#include "activities/thoughts/ThoughtsSettings.h"

#include <charconv>
#include <system_error>

namespace thoughts {
namespace {

using R = core::SettingRole;

const std::vector<R> kGeneralRoles = {R::GeneralThoughtsPanelColor, R::GeneralThoughtsTextColor,
                                      R::GeneralThoughtsFontName,   R::GeneralThoughtsFontSize,
                                      R::GeneralThoughtsFontBold,   R::GeneralThoughtsFontItalic};
const std::vector<R> kHumorousRoles = {R::HumorousUpperPanelColor, R::HumorousLowerPanelColor};

bool booleanOr(const std::string& text, bool fallback) {
  if (text == "True") return true;
  if (text == "False") return false;
  return fallback;
}

const char* settingName(R role) {
  switch (role) {
    case R::GeneralThoughtsPanelColor: return "the panel color";
    case R::GeneralThoughtsTextColor: return "the text color";
    case R::GeneralThoughtsFontName: return "the font name";
    case R::GeneralThoughtsFontSize: return "the font size";
    case R::GeneralThoughtsFontBold: return "bold";
    case R::GeneralThoughtsFontItalic: return "italic";
    case R::HumorousUpperPanelColor: return "the upper panel color";
    case R::HumorousLowerPanelColor: return "the lower panel color";
    default: return "a setting";
  }
}

}  // namespace

DisplayFont designFont(ThoughtsKind kind, const std::string& windowFontName) {
  DisplayFont font;
  font.name = windowFontName;
  font.pointSize = kind == ThoughtsKind::General ? kDefaultFontSize : kHumorousFontSize;
  font.bold = true;
  return font;
}

std::string fontSizeText(double points) {
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, points);
  return ec == std::errc() ? std::string(buffer, end) : std::string("14");
}

std::optional<double> parseFontSize(const std::string& text) {
  std::size_t start = text.find_first_not_of(' ');
  if (start == std::string::npos) return std::nullopt;
  const char* first = text.data() + start;
  const char* last = text.data() + text.size();
  double value = 0;
  auto [end, ec] = std::from_chars(first, last, value, std::chars_format::fixed);
  if (ec != std::errc() || end != last) return std::nullopt;
  if (!(value >= kSmallestFontSize && value <= kLargestFontSize)) return std::nullopt;
  return value;
}

DisplaySettings readDisplaySettings(ThoughtsKind kind, core::Color buttonFace, const std::string& windowFontName,
                                    const std::function<bool(const std::string&)>& fontExists) {
  DisplaySettings settings;
  const DisplayFont design = designFont(kind, windowFontName);
  settings.font = design;
  if (kind == ThoughtsKind::Humorous) {
    auto texts = core::readSettingTexts(kHumorousRoles);
    settings.upperPanel = core::panelColorFromText(texts[0], kHumorousPanelColor, buttonFace);
    settings.lowerPanel = core::panelColorFromText(texts[1], kHumorousPanelColor, buttonFace);
    return settings;
  }
  auto texts = core::readSettingTexts(kGeneralRoles);
  settings.upperPanel = core::panelColorFromText(texts[0], core::kWhite, buttonFace);
  settings.textColor = core::parseColorNumber(texts[1]).value_or(core::kBlack);
  if (!texts[2].empty() && fontExists(texts[2])) settings.font.name = texts[2];
  settings.font.pointSize = parseFontSize(texts[3]).value_or(kDefaultFontSize);
  settings.font.bold = booleanOr(texts[4], design.bold);
  settings.font.italic = booleanOr(texts[5], design.italic);
  return settings;
}

std::vector<std::pair<core::SettingRole, std::string>> displaySettingRecords(ThoughtsKind kind,
                                                                             const DisplaySettings& settings,
                                                                             bool defaultColorChosen) {
  if (kind == ThoughtsKind::Humorous) {
    return {{R::HumorousUpperPanelColor, core::panelColorText(settings.upperPanel, defaultColorChosen)},
            {R::HumorousLowerPanelColor, core::panelColorText(settings.lowerPanel, defaultColorChosen)}};
  }
  return {{R::GeneralThoughtsPanelColor, core::panelColorText(settings.upperPanel, defaultColorChosen)},
          {R::GeneralThoughtsTextColor, std::to_string(settings.textColor)},
          {R::GeneralThoughtsFontName, settings.font.name},
          {R::GeneralThoughtsFontSize, fontSizeText(settings.font.pointSize)},
          {R::GeneralThoughtsFontBold, settings.font.bold ? "True" : "False"},
          {R::GeneralThoughtsFontItalic, settings.font.italic ? "True" : "False"}};
}

std::vector<std::string> writeDisplaySettings(const std::vector<std::pair<core::SettingRole, std::string>>& records) {
  std::vector<std::string> notSaved;
  if (core::writeSettingTexts(records)) return notSaved;
  // Something was refused: read the records back to name what is missing.
  std::vector<R> roles;
  for (const auto& record : records) roles.push_back(record.first);
  auto stored = core::readSettingTexts(roles);
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (stored[i] != core::trimTrailingBlanks(records[i].second)) notSaved.push_back(settingName(records[i].first));
  }
  // A write reported failed yet reads back right: say so rather than nothing.
  if (notSaved.empty()) notSaved.push_back("the display settings");
  return notSaved;
}

}  // namespace thoughts
