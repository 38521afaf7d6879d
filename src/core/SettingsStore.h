#pragma once
// How settings records are read and written. Each activity declares its own
// records (name, file, record number, kind, fallback) beside its code, the
// program-wide ones are in core/ProgramSettings.h, and docs/settings.md is
// the map of them all, checked against the declarations by a test. Every
// reader and writer of a setting goes through these functions with its
// declaration; each call opens the file, reads or writes, and closes all
// files. Errors are ignored: a failed read gives the empty text, a failed
// write leaves the record as it was.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Color.h"
#include "core/RecordFile.h"

namespace core {

// What the record holds, which decides how its text is read.
enum class SettingKind {
  PanelColor,   // "Default" or a colour number
  TextColor,    // a colour number
  Text,         // free text (font name, sound, display mode, bar state)
  Number,       // decimal, fraction allowed
  Boolean,      // "True" or "False"
  TaggedColor,  // a StoredValue: colour number or "Def"
};

struct SettingRecord {
  std::string_view name;
  std::string_view file;
  int recordLength;
  int record;
  SettingKind kind;
  std::optional<Color> fallbackColor;  // for colours with a fixed fallback

  friend constexpr bool operator==(const SettingRecord&, const SettingRecord&) = default;
};

// Where an activity lists its declarations, for the settings map.
using SettingRecordList = std::span<const SettingRecord* const>;

// Longest text a 20-byte settings record can keep.
inline constexpr std::size_t kLongestSettingText = 18;

// The record's text with trailing blanks removed; empty when unreadable.
std::string readSettingText(const SettingRecord& setting);
// Several records of one file, read in the given order within one opening.
std::vector<std::string> readSettingTexts(const std::vector<SettingRecord>& settings);
// Writes several records of one file in the given order within one opening.
// Returns false when any of them was not stored (too long, or a write error).
bool writeSettingTexts(const std::vector<std::pair<SettingRecord, std::string>>& values);
bool writeSettingText(const SettingRecord& setting, const std::string& value);

StoredValue readSettingValue(const SettingRecord& setting);
bool writeSettingValue(const SettingRecord& setting, const StoredValue& value);

std::string trimTrailingBlanks(std::string text);

// Applying a panel-colour record: "Default" is the button face colour, a
// number is that colour, anything else the record's fallback.
Color panelColorFromText(std::string_view text, Color fallback, Color buttonFace);
Color readPanelColor(const SettingRecord& setting, Color buttonFace);
// A text colour record: the colour, or nothing when empty or not a number.
std::optional<Color> readTextColor(const SettingRecord& setting);
// What a panel-colour writer stores.
std::string panelColorText(Color panelColor, bool defaultChosen);

// The main window's background: "Def" is the button face colour, an integer
// is that colour, an empty (or damaged) record is pure blue.
Color mainBackgroundFromValue(const StoredValue& value, Color buttonFace);

}  // namespace core
