#pragma once
// The control names (objectName) of the main window and the About window,
// shared by the windows and their tests. Arrays of controls are named with
// shell::arrayName.
namespace app::names {

// The main window.
inline constexpr char kMainWindow[] = "Startfrm";
inline constexpr char kBackground[] = "Background";
inline constexpr char kButtonBar[] = "Panel3D6";
inline constexpr char kBarButton[] = "SSCommand1";  // array, one per launch row
inline constexpr char kTitlePanel[] = "Panel3D7";
inline constexpr char kTitleName[] = "SSPanel1";
inline constexpr char kTitleVersion[] = "Panel3D3";
inline constexpr char kReminderPanel[] = "SSPanel2";
inline constexpr char kHoverCaption[] = "Text1";
inline constexpr char kFocusHolder[] = "FocusHolder";
inline constexpr char kHoverTimer[] = "Timer1";
inline constexpr char kOptionsMenu[] = "mnuOptions";
inline constexpr char kActivitiesMenu[] = "mnuActivities";
inline constexpr char kPlusMenu[] = "mnuPlus";
inline constexpr char kUtilitiesMenu[] = "mnuUtilities";
inline constexpr char kHelpMenu[] = "mnuHelp";

// The About window.
inline constexpr char kAboutWindow[] = "Form8";
inline constexpr char kAboutPicture[] = "Image1";
inline constexpr char kAboutText[] = "Label1";
inline constexpr char kAboutOk[] = "Command1";
inline constexpr char kAboutPopup[] = "mnuAboutPopup";

}  // namespace app::names
