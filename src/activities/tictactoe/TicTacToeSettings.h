#pragma once
// Knowledge Tic-Tac-Toe's settings record and how its panel-colour dialogue goes.
#include "core/PanelColorPrompt.h"
#include "core/SettingsStore.h"

namespace tictactoe {

inline constexpr core::SettingRecord kPanelColorSetting{"TicTacToePanelColor", "GColor2.Fil", 20, 19,
                                                        core::SettingKind::PanelColor, core::kDarkCyan};
inline constexpr const core::SettingRecord* kSettingRecords[] = {&kPanelColorSetting};

inline constexpr core::PanelColorVariant kPanelColorVariant{false, false,
                                                            "Save changes made to Panel and or Text Color?"};

}  // namespace tictactoe
