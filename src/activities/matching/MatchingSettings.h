#pragma once
// The Matching Game's settings record and how its panel-colour dialogue goes.
// The family names live in their own file (FamilyNamesFile.h).
#include "core/PanelColorPrompt.h"
#include "core/SettingsStore.h"

namespace matching {

inline constexpr core::SettingRecord kPanelColorSetting{"MatchingPanelColor", "GColor1.Fil", 20, 38,
                                                        core::SettingKind::PanelColor, core::kDarkCyan};
inline constexpr const core::SettingRecord* kSettingRecords[] = {&kPanelColorSetting};

inline constexpr core::PanelColorVariant kPanelColorVariant{false, false, "Save changes made to Panel Color?"};

}  // namespace matching
