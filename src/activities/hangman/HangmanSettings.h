#pragma once
// Hangman's settings record and how its panel-colour dialogue goes.
#include "core/PanelColorPrompt.h"
#include "core/SettingsStore.h"

namespace hangman {

inline constexpr core::SettingRecord kPanelColorSetting{"HangmanPanelColor", "GColor2.Fil", 20, 12,
                                                        core::SettingKind::PanelColor, core::kLightGrey};
inline constexpr const core::SettingRecord* kSettingRecords[] = {&kPanelColorSetting};

// The gallows are drawn in the button-face colour, so a panel of that colour is refused.
inline constexpr core::PanelColorVariant kPanelColorVariant{true, false, "Save changes made to Panel Color?"};

}  // namespace hangman
