#pragma once
// The thoughts windows' control names (objectName), shared by the windows
// and their tests.
namespace thoughts::names {

inline constexpr char kWindow[] = "Form10";
inline constexpr char kUpperOuterPanel[] = "SSPanel1";
inline constexpr char kDisplayPanel[] = "SSPanel2";  // holds the thought and the panel's message
inline constexpr char kThoughtLabel[] = "Label1";
inline constexpr char kLowerOuterPanel[] = "SSPanel3";
inline constexpr char kRestPanel[] = "SSPanel4";     // the rest of a humorous story
inline constexpr char kSearchPanel[] = "SSPanel5";
inline constexpr char kStartButton[] = "Command1";
inline constexpr char kPrintButton[] = "Command2";
inline constexpr char kExitButton[] = "Command3";
inline constexpr char kSearchButton[] = "Command4";  // The Rest of the Story in the humorous kind
inline constexpr char kSearchStepButton[] = "Command5";  // New / Begin / Next
inline constexpr char kCloseSearchButton[] = "Command6";
inline constexpr char kSearchBox[] = "Text1";

// The instructions window.
inline constexpr char kInstructionsWindow[] = "Form22";
inline constexpr char kPurposeText[] = "Label1";
inline constexpr char kStartText[] = "Label2";
inline constexpr char kSearchText[] = "Label3";
inline constexpr char kPrintText[] = "Label4";
inline constexpr char kRestText[] = "Label5";
inline constexpr char kSampleStart[] = "Command1";
inline constexpr char kSampleSearch[] = "Command2";
inline constexpr char kSamplePrint[] = "Command3";
inline constexpr char kSampleRest[] = "Command4";
inline constexpr char kOkButton[] = "Command5";

}  // namespace thoughts::names
