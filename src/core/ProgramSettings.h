#pragma once
// The program-wide settings records: the main window's background, display
// mode, display size and button bar, and the two answer sounds. Each
// activity declares its own records beside its code; these belong to no
// activity.
#include "core/SettingsStore.h"

namespace core {

inline constexpr SettingRecord kMainBackgroundColorSetting{"MainBackgroundColor", "HINV3.Fil", 10, 3,
                                                           SettingKind::TaggedColor, kPureBlue};
inline constexpr SettingRecord kButtonBarStateSetting{"ButtonBarState", "GColor1.Fil", 20, 55, SettingKind::Text, {}};
// The display records of GColor3.Fil.
inline constexpr SettingRecord kDisplayModeSetting{"DisplayMode", "GColor3.Fil", 20, 35, SettingKind::Text, {}};
inline constexpr SettingRecord kDisplaySizeSetting{"DisplaySize", "GColor3.Fil", 20, 36, SettingKind::Text, {}};
inline constexpr SettingRecord kCorrectSoundSetting{"CorrectSound", "SWR2.BMP", 20, 3, SettingKind::Text, {}};
inline constexpr SettingRecord kIncorrectSoundSetting{"IncorrectSound", "SWR2.BMP", 20, 4, SettingKind::Text, {}};

inline constexpr const SettingRecord* kProgramSettingRecords[] = {
    &kMainBackgroundColorSetting, &kButtonBarStateSetting, &kDisplayModeSetting,   &kDisplaySizeSetting,
    &kCorrectSoundSetting,        &kIncorrectSoundSetting};

}  // namespace core
