#pragma once
// The Daily Planner's settings records and how its colour dialogue goes.
#include "core/PanelColorPrompt.h"
#include "core/SettingsStore.h"

namespace planner {

inline constexpr core::SettingRecord kPanelColorSetting{"PlannerPanelColor", "GColor2.Fil", 20, 20,
                                                        core::SettingKind::PanelColor, core::kLightGrey};
inline constexpr core::SettingRecord kTextColorSetting{"PlannerTextColor", "GColor2.Fil", 20, 21,
                                                       core::SettingKind::TextColor, {}};
inline constexpr const core::SettingRecord* kSettingRecords[] = {&kPanelColorSetting,
                                                                              &kTextColorSetting};

inline constexpr core::PanelColorVariant kPanelColorVariant{true, true,
                                                            "Save changes made to Panel and or Text Color?"};

}  // namespace planner
