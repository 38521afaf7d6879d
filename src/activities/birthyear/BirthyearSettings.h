/*
 * Two settings records keep the panel colour and the text colour in the same settings file, with
 * light grey and black as their starting values. The colour dialogue takes its behaviour from the
 * variant below, and kSettingRecords lists both records in that order.
 */
#pragma once
// Birthyear Information's settings records and how its colour dialogue goes.
#include "core/PanelColorPrompt.h"
#include "core/SettingsStore.h"

namespace birthyear {

inline constexpr core::SettingRecord kPanelColorSetting{"BirthyearPanelColor", "GColor2.Fil", 20, 5,
                                                        core::SettingKind::PanelColor, core::kLightGrey};
inline constexpr core::SettingRecord kTextColorSetting{"BirthyearTextColor", "GColor2.Fil", 20, 6,
                                                       core::SettingKind::TextColor, core::kBlack};
inline constexpr const core::SettingRecord* kSettingRecords[] = {&kPanelColorSetting,
                                                                              &kTextColorSetting};

// The text is the question Exit asks when a panel or text colour was changed, before writing the
// colours on Yes.
inline constexpr core::PanelColorVariant kPanelColorVariant{true, true,
                                                            "Save changes made to Panel and or Text Color?"};

}  // namespace birthyear
