#include "core/SettingsStore.h"

#include <algorithm>

namespace core {
namespace {

using R = SettingRole;
using K = SettingKind;

const std::vector<SettingRecord> kSettings = {
    {R::MainBackgroundColor, "MainBackgroundColor", "HINV3.Fil", 10, 3, K::TaggedColor, kPureBlue},
    {R::ScramblerPanelColor, "ScramblerPanelColor", "GColor1.Fil", 20, 36, K::PanelColor, kDarkCyan},
    {R::MatchingPanelColor, "MatchingPanelColor", "GColor1.Fil", 20, 38, K::PanelColor, kDarkCyan},
    {R::ButtonBarState, "ButtonBarState", "GColor1.Fil", 20, 55, K::Text, std::nullopt},
    {R::GeneralThoughtsPanelColor, "GeneralThoughtsPanelColor", "GColor2.Fil", 20, 1, K::PanelColor, kWhite},
    {R::GeneralThoughtsTextColor, "GeneralThoughtsTextColor", "GColor2.Fil", 20, 2, K::TextColor, kBlack},
    {R::GeneralThoughtsFontName, "GeneralThoughtsFontName", "GColor2.Fil", 20, 3, K::Text, std::nullopt},
    {R::GeneralThoughtsFontSize, "GeneralThoughtsFontSize", "GColor2.Fil", 20, 4, K::Number, std::nullopt},
    {R::BirthyearPanelColor, "BirthyearPanelColor", "GColor2.Fil", 20, 5, K::PanelColor, kLightGrey},
    {R::BirthyearTextColor, "BirthyearTextColor", "GColor2.Fil", 20, 6, K::TextColor, kBlack},
    {R::HumorousUpperPanelColor, "HumorousUpperPanelColor", "GColor2.Fil", 20, 7, K::PanelColor, kPaleYellow},
    {R::HumorousLowerPanelColor, "HumorousLowerPanelColor", "GColor2.Fil", 20, 8, K::PanelColor, kPaleYellow},
    {R::HangmanPanelColor, "HangmanPanelColor", "GColor2.Fil", 20, 12, K::PanelColor, kLightGrey},
    {R::TicTacToePanelColor, "TicTacToePanelColor", "GColor2.Fil", 20, 19, K::PanelColor, kDarkCyan},
    {R::PlannerPanelColor, "PlannerPanelColor", "GColor2.Fil", 20, 20, K::PanelColor, kLightGrey},
    {R::PlannerTextColor, "PlannerTextColor", "GColor2.Fil", 20, 21, K::TextColor, std::nullopt},
    {R::GeneralThoughtsFontBold, "GeneralThoughtsFontBold", "GColor2.Fil", 20, 31, K::Boolean, std::nullopt},
    {R::GeneralThoughtsFontItalic, "GeneralThoughtsFontItalic", "GColor2.Fil", 20, 32, K::Boolean, std::nullopt},
    {R::DisplayMode, "DisplayMode", "GColor3.Fil", 20, 35, K::Text, std::nullopt},
    {R::DisplaySize, "DisplaySize", "GColor3.Fil", 20, 36, K::Text, std::nullopt},
    {R::CorrectSound, "CorrectSound", "SWR2.BMP", 20, 3, K::Text, std::nullopt},
    {R::IncorrectSound, "IncorrectSound", "SWR2.BMP", 20, 4, K::Text, std::nullopt},
};

}  // namespace

const std::vector<SettingRecord>& allSettings() { return kSettings; }

const SettingRecord& settingRecord(SettingRole role) {
  auto it = std::find_if(kSettings.begin(), kSettings.end(), [role](const SettingRecord& s) { return s.role == role; });
  return *it;  // every role has exactly one row
}

std::string trimTrailingBlanks(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::string readSettingText(SettingRole role) { return readSettingTexts({role}).front(); }

std::vector<std::string> readSettingTexts(const std::vector<SettingRole>& roles) {
  std::vector<std::string> texts;
  if (roles.empty()) return texts;
  const auto& first = settingRecord(roles.front());
  RecordFile file;
  file.open(std::string(first.file), first.recordLength);
  for (SettingRole role : roles) {
    const auto& setting = settingRecord(role);
    // One opening serves one file; a caller mixing files gets empty texts.
    texts.push_back(setting.file == first.file ? trimTrailingBlanks(file.readText(setting.record)) : std::string());
  }
  closeAllFiles();
  return texts;
}

bool writeSettingTexts(const std::vector<std::pair<SettingRole, std::string>>& values) {
  if (values.empty()) return true;
  const auto& first = settingRecord(values.front().first);
  RecordFile file;
  // Records saved together (the two answer sounds, a window's colours and
  // font) go to disk as one whole file, so they are never half old, half
  // new. One record on its own is written in place: that write is already
  // whole or undone.
  const bool together = values.size() > 1;
  if (together) {
    if (!file.openForWholeSave(std::string(first.file), first.recordLength)) return false;
  } else {
    file.open(std::string(first.file), first.recordLength);
  }
  bool allStored = true;
  for (const auto& [role, text] : values) {
    const auto& setting = settingRecord(role);
    // One opening serves one file; a caller mixing files is a programming error.
    if (setting.file != first.file) {
      allStored = false;
      continue;
    }
    allStored = file.writeText(setting.record, text) && allStored;
  }
  if (together && !file.commit()) allStored = false;
  closeAllFiles();
  return allStored;
}

bool writeSettingText(SettingRole role, const std::string& value) { return writeSettingTexts({{role, value}}); }

StoredValue readSettingValue(SettingRole role) {
  const auto& setting = settingRecord(role);
  RecordFile file;
  file.open(std::string(setting.file), setting.recordLength);
  StoredValue value = file.readValue(setting.record);
  closeAllFiles();
  return value;
}

bool writeSettingValue(SettingRole role, const StoredValue& value) {
  const auto& setting = settingRecord(role);
  RecordFile file;
  file.open(std::string(setting.file), setting.recordLength);
  bool stored = file.writeValue(setting.record, value);
  closeAllFiles();
  return stored;
}

Color panelColorFromText(std::string_view text, Color fallback, Color buttonFace) {
  std::string trimmed = trimTrailingBlanks(std::string(text));
  if (trimmed == "Default") return buttonFace;
  return parseColorNumber(trimmed).value_or(fallback);
}

Color readPanelColor(SettingRole role, Color buttonFace) {
  const auto& setting = settingRecord(role);
  return panelColorFromText(readSettingText(role), setting.fallbackColor.value_or(kLightGrey), buttonFace);
}

std::optional<Color> readTextColor(SettingRole role) { return parseColorNumber(readSettingText(role)); }

std::string panelColorText(Color panelColor, bool defaultChosen) {
  return defaultChosen ? std::string("Default") : std::to_string(panelColor);
}

Color mainBackgroundFromValue(const StoredValue& value, Color buttonFace) {
  if (const auto* number = std::get_if<std::int32_t>(&value)) {
    // Only the low 24 bits carry a colour.
    return static_cast<Color>(*number) & 0xFFFFFF;
  }
  if (const auto* text = std::get_if<std::string>(&value)) {
    std::string trimmed = trimTrailingBlanks(*text);
    if (trimmed == "Def") return buttonFace;
    if (auto number = parseColorNumber(trimmed)) return *number;
  }
  return kPureBlue;
}

}  // namespace core
