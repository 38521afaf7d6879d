#include "core/SettingsStore.h"

namespace core {
std::string trimTrailingBlanks(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::string readSettingText(const SettingRecord& setting) { return readSettingTexts({setting}).front(); }

std::vector<std::string> readSettingTexts(const std::vector<SettingRecord>& settings) {
  std::vector<std::string> texts;
  if (settings.empty()) return texts;
  const auto& first = settings.front();
  RecordFile file;
  file.open(std::string(first.file), first.recordLength);
  for (const SettingRecord& setting : settings) {
    // One opening serves one file; a caller mixing files gets empty texts.
    texts.push_back(setting.file == first.file ? trimTrailingBlanks(file.readText(setting.record)) : std::string());
  }
  closeAllFiles();
  return texts;
}

bool writeSettingTexts(const std::vector<std::pair<SettingRecord, std::string>>& values) {
  if (values.empty()) return true;
  const auto& first = values.front().first;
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
  for (const auto& [setting, text] : values) {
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

bool writeSettingText(const SettingRecord& setting, const std::string& value) {
  return writeSettingTexts({{setting, value}});
}

StoredValue readSettingValue(const SettingRecord& setting) {
  RecordFile file;
  file.open(std::string(setting.file), setting.recordLength);
  StoredValue value = file.readValue(setting.record);
  closeAllFiles();
  return value;
}

bool writeSettingValue(const SettingRecord& setting, const StoredValue& value) {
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

Color readPanelColor(const SettingRecord& setting, Color buttonFace) {
  return panelColorFromText(readSettingText(setting), setting.fallbackColor.value_or(kLightGrey), buttonFace);
}

std::optional<Color> readTextColor(const SettingRecord& setting) { return parseColorNumber(readSettingText(setting)); }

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
