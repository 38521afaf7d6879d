#include "activities/thoughts/ThoughtsSettings.h"

#include <charconv>
#include <system_error>
#include <utility>


namespace thoughts {
namespace {

const std::vector<core::SettingRecord> kGeneralRecords = {kGeneralPanelColorSetting, kGeneralTextColorSetting,
                                                          kGeneralFontNameSetting,   kGeneralFontSizeSetting,
                                                          kGeneralFontBoldSetting,   kGeneralFontItalicSetting};
const std::vector<core::SettingRecord> kHumorousRecords = {kHumorousUpperPanelColorSetting,
                                                           kHumorousLowerPanelColorSetting};

bool booleanOr(const std::string& text, bool fallback) {
  if (text == "True") return true;
  if (text == "False") return false;
  return fallback;
}

const char* settingName(const core::SettingRecord& setting) {
  const std::pair<const core::SettingRecord*, const char*> names[] = {
      {&kGeneralPanelColorSetting, "the panel color"},
      {&kGeneralTextColorSetting, "the text color"},
      {&kGeneralFontNameSetting, "the font name"},
      {&kGeneralFontSizeSetting, "the font size"},
      {&kGeneralFontBoldSetting, "bold"},
      {&kGeneralFontItalicSetting, "italic"},
      {&kHumorousUpperPanelColorSetting, "the upper panel color"},
      {&kHumorousLowerPanelColorSetting, "the lower panel color"}};
  for (const auto& [record, name] : names) {
    if (*record == setting) return name;
  }
  return "a setting";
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
    auto texts = core::readSettingTexts(kHumorousRecords);
    settings.upperPanel = core::panelColorFromText(texts[0], kHumorousPanelColor, buttonFace);
    settings.lowerPanel = core::panelColorFromText(texts[1], kHumorousPanelColor, buttonFace);
    return settings;
  }
  auto texts = core::readSettingTexts(kGeneralRecords);
  settings.upperPanel = core::panelColorFromText(texts[0], core::kWhite, buttonFace);
  settings.textColor = core::parseColorNumber(texts[1]).value_or(core::kBlack);
  if (!texts[2].empty() && fontExists(texts[2])) settings.font.name = texts[2];
  settings.font.pointSize = parseFontSize(texts[3]).value_or(kDefaultFontSize);
  settings.font.bold = booleanOr(texts[4], design.bold);
  settings.font.italic = booleanOr(texts[5], design.italic);
  return settings;
}

std::vector<std::pair<core::SettingRecord, std::string>> displaySettingRecords(ThoughtsKind kind,
                                                                             const DisplaySettings& settings,
                                                                             bool defaultColorChosen) {
  if (kind == ThoughtsKind::Humorous) {
    return {{kHumorousUpperPanelColorSetting, core::panelColorText(settings.upperPanel, defaultColorChosen)},
            {kHumorousLowerPanelColorSetting, core::panelColorText(settings.lowerPanel, defaultColorChosen)}};
  }
  return {{kGeneralPanelColorSetting, core::panelColorText(settings.upperPanel, defaultColorChosen)},
          {kGeneralTextColorSetting, std::to_string(settings.textColor)},
          {kGeneralFontNameSetting, settings.font.name},
          {kGeneralFontSizeSetting, fontSizeText(settings.font.pointSize)},
          {kGeneralFontBoldSetting, settings.font.bold ? "True" : "False"},
          {kGeneralFontItalicSetting, settings.font.italic ? "True" : "False"}};
}

std::vector<std::string> writeDisplaySettings(const std::vector<std::pair<core::SettingRecord, std::string>>& records) {
  std::vector<std::string> notSaved;
  if (core::writeSettingTexts(records)) return notSaved;
  // Something was refused: read the records back to name what is missing.
  std::vector<core::SettingRecord> written;
  for (const auto& record : records) written.push_back(record.first);
  auto stored = core::readSettingTexts(written);
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (stored[i] != core::trimTrailingBlanks(records[i].second)) notSaved.push_back(settingName(records[i].first));
  }
  // A write reported failed yet reads back right: say so rather than nothing.
  if (notSaved.empty()) notSaved.push_back("the display settings");
  return notSaved;
}

}  // namespace thoughts
