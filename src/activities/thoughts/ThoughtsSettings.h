#pragma once
// The thoughts window's display settings in their settings records: the
// general kind keeps its upper panel colour, the thought's text colour and
// its font (name, size, bold, italic); the humorous kind its two panel
// colours. Each record that is missing, empty or not usable falls back on
// its own value, without a message. The records and each kind's colour
// dialogue are declared here too.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "activities/thoughts/ThoughtsKind.h"
#include "core/Color.h"
#include "core/PanelColorPrompt.h"
#include "core/SettingsStore.h"

namespace thoughts {

using core::SettingKind;
using core::SettingRecord;

inline constexpr SettingRecord kGeneralPanelColorSetting{"GeneralThoughtsPanelColor", "GColor2.Fil", 20, 1,
                                                         SettingKind::PanelColor, core::kWhite};
inline constexpr SettingRecord kGeneralTextColorSetting{"GeneralThoughtsTextColor", "GColor2.Fil", 20, 2,
                                                        SettingKind::TextColor, core::kBlack};
inline constexpr SettingRecord kGeneralFontNameSetting{"GeneralThoughtsFontName", "GColor2.Fil", 20, 3,
                                                       SettingKind::Text, {}};
inline constexpr SettingRecord kGeneralFontSizeSetting{"GeneralThoughtsFontSize", "GColor2.Fil", 20, 4,
                                                       SettingKind::Number, {}};
inline constexpr SettingRecord kGeneralFontBoldSetting{"GeneralThoughtsFontBold", "GColor2.Fil", 20, 31,
                                                       SettingKind::Boolean, {}};
inline constexpr SettingRecord kGeneralFontItalicSetting{"GeneralThoughtsFontItalic", "GColor2.Fil", 20, 32,
                                                         SettingKind::Boolean, {}};
inline constexpr SettingRecord kHumorousUpperPanelColorSetting{"HumorousUpperPanelColor", "GColor2.Fil", 20, 7,
                                                               SettingKind::PanelColor, core::kPaleYellow};
inline constexpr SettingRecord kHumorousLowerPanelColorSetting{"HumorousLowerPanelColor", "GColor2.Fil", 20, 8,
                                                               SettingKind::PanelColor, core::kPaleYellow};

inline constexpr const SettingRecord* kSettingRecords[] = {
    &kGeneralPanelColorSetting,      &kGeneralTextColorSetting,       &kGeneralFontNameSetting,
    &kGeneralFontSizeSetting,        &kGeneralFontBoldSetting,        &kGeneralFontItalicSetting,
    &kHumorousUpperPanelColorSetting, &kHumorousLowerPanelColorSetting};

inline constexpr core::PanelColorVariant kGeneralPanelColorVariant{
    true, false, "Save changes made to Panel and or Display Font or Color?"};
inline constexpr core::PanelColorVariant kHumorousPanelColorVariant{true, false, "Save changes made to Panel Colors?"};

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
std::vector<std::pair<core::SettingRecord, std::string>> displaySettingRecords(ThoughtsKind kind,
                                                                               const DisplaySettings& settings,
                                                                               bool defaultColorChosen);

// Writes the records in one opening; returns what did not reach the file
// ("the font name", ...), empty when everything was saved.
std::vector<std::string> writeDisplaySettings(const std::vector<std::pair<core::SettingRecord, std::string>>& records);

// The size as a record keeps it: "14", "13.5".
std::string fontSizeText(double points);
// A record's size: a decimal number in the usable range, else nothing.
std::optional<double> parseFontSize(const std::string& text);

}  // namespace thoughts
