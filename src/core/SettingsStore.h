#pragma once
// The one map of which settings record holds what. Every reader and writer
// of a setting goes through these functions with a role; each call opens the
// file, reads or writes, and closes all files. Errors are ignored: a failed
// read gives the empty text, a failed write leaves the record as it was.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Color.h"
#include "core/RecordFile.h"

namespace core {

enum class SettingRole {
  MainBackgroundColor,
  ScramblerPanelColor,
  MatchingPanelColor,
  ButtonBarState,
  GeneralThoughtsPanelColor,
  GeneralThoughtsTextColor,
  GeneralThoughtsFontName,
  GeneralThoughtsFontSize,
  BirthyearPanelColor,
  BirthyearTextColor,
  HumorousUpperPanelColor,
  HumorousLowerPanelColor,
  HangmanPanelColor,
  TicTacToePanelColor,
  PlannerPanelColor,
  PlannerTextColor,
  GeneralThoughtsFontBold,
  GeneralThoughtsFontItalic,
  DisplayMode,
  DisplaySize,
  CorrectSound,
  IncorrectSound,
};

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
  SettingRole role;
  std::string_view name;
  std::string_view file;
  int recordLength;
  int record;
  SettingKind kind;
  std::optional<Color> fallbackColor;  // for colours with a fixed fallback
};

const SettingRecord& settingRecord(SettingRole role);
const std::vector<SettingRecord>& allSettings();

// Longest text a 20-byte settings record can keep.
inline constexpr std::size_t kLongestSettingText = 18;

// The record's text with trailing blanks removed; empty when unreadable.
std::string readSettingText(SettingRole role);
// Several records of one file, read in the given order within one opening.
std::vector<std::string> readSettingTexts(const std::vector<SettingRole>& roles);
// Writes several records of one file in the given order within one opening.
// Returns false when any of them was not stored (too long, or a write error).
bool writeSettingTexts(const std::vector<std::pair<SettingRole, std::string>>& values);
bool writeSettingText(SettingRole role, const std::string& value);

StoredValue readSettingValue(SettingRole role);
bool writeSettingValue(SettingRole role, const StoredValue& value);

std::string trimTrailingBlanks(std::string text);

// Applying a panel-colour record: "Default" is the button face colour, a
// number is that colour, anything else the record's fallback.
Color panelColorFromText(std::string_view text, Color fallback, Color buttonFace);
Color readPanelColor(SettingRole role, Color buttonFace);
// A text colour record: the colour, or nothing when empty or not a number.
std::optional<Color> readTextColor(SettingRole role);
// What a panel-colour writer stores.
std::string panelColorText(Color panelColor, bool defaultChosen);

// The main window's background: "Def" is the button face colour, an integer
// is that colour, an empty (or damaged) record is pure blue.
Color mainBackgroundFromValue(const StoredValue& value, Color buttonFace);

}  // namespace core
