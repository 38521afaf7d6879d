#pragma once
// The thoughts window's display settings in their settings records: the
// general kind keeps its upper panel colour, the thought's text colour and
// its font (name, size, bold, italic); the humorous kind its two panel
// colours. Each record that is missing, empty or not usable falls back on
// its own value, without a message.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Color.h"
#include "core/ProgramState.h"
#include "core/SettingsStore.h"

namespace thoughts {

using core::ThoughtsKind;

struct DisplayFont {
  std::string name;
  double pointSize = 14;
  bool bold = true;
  bool italic = false;
  bool underline = false;
  bool operator==(const DisplayFont&) const = default;
};

// The humorous upper and lower panels' own colour: light yellow.
inline constexpr core::Color kHumorousPanelColor = 0x80FFFF;
// A saved font size outside this range cannot be shown and counts as unusable.
inline constexpr double kSmallestFontSize = 1;
inline constexpr double kLargestFontSize = 200;
inline constexpr double kDefaultFontSize = 14;
inline constexpr double kHumorousFontSize = 13.5;

struct DisplaySettings {
  core::Color upperPanel = core::kWhite;
  core::Color lowerPanel = kHumorousPanelColor;  // humorous only
  core::Color textColor = core::kBlack;
  DisplayFont font;
};

// The window's design font: the general kind falls back on its name, bold
// and italic settings one by one; the humorous kind always uses it.
DisplayFont designFont(ThoughtsKind kind, const std::string& windowFontName);

// Reads the kind's records in one opening of the settings file.
// `fontExists` tells whether the desktop has a font of that name.
DisplaySettings readDisplaySettings(ThoughtsKind kind, core::Color buttonFace, const std::string& windowFontName,
                                    const std::function<bool(const std::string&)>& fontExists);

// What the save writes, record by record in the order they are written.
// `defaultColorChosen`: the system default was the last colour the upper
// panel took, which the humorous kind saves as "Default" for both panels.
std::vector<std::pair<core::SettingRole, std::string>> displaySettingRecords(ThoughtsKind kind,
                                                                             const DisplaySettings& settings,
                                                                             bool defaultColorChosen);

// Writes the records in one opening; returns what did not reach the file
// ("the font name", ...), empty when everything was saved.
std::vector<std::string> writeDisplaySettings(const std::vector<std::pair<core::SettingRole, std::string>>& records);

// The size as a record keeps it: "14", "13.5".
std::string fontSizeText(double points);
// A record's size: a decimal number in the usable range, else nothing.
std::optional<double> parseFontSize(const std::string& text);

}  // namespace thoughts
