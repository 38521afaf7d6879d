#pragma once
// Word Scrambler's settings record and how its panel-colour dialogue goes.
#include "core/PanelColorPrompt.h"
#include "core/SettingsStore.h"

namespace scrambler {

inline constexpr core::SettingRecord kPanelColorSetting{"ScramblerPanelColor", "GColor1.Fil", 20, 36,
                                                        core::SettingKind::PanelColor, core::kDarkCyan};
inline constexpr const core::SettingRecord* kSettingRecords[] = {&kPanelColorSetting};

inline constexpr core::PanelColorVariant kPanelColorVariant{false, false, "Save changes made to Panel Color?"};

}  // namespace scrambler
