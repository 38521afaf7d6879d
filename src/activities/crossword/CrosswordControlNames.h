#pragma once
// The crossword window's control names (objectName), shared by the window and
// its tests. Arrays of controls are named with shell::arrayName.
namespace crossword::names {

inline constexpr char kWindow[] = "Form25";
inline constexpr char kMainPanel[] = "mainPanel";
inline constexpr char kPuzzlePanel[] = "puzzlePanel";
inline constexpr char kGrid[] = "gridPanel";
inline constexpr char kCell[] = "Panel3D14";   // array 0-143: the number is its caption
inline constexpr char kLetter[] = "Label3";    // array 0-143: the letter inside each cell
inline constexpr char kSmiley[] = "Panel3D27";
inline constexpr char kClueLine[] = "Label9";
inline constexpr char kEntryBox[] = "Command3D1";

inline constexpr char kAcrossCaption[] = "acrossCaption";
inline constexpr char kAcrossList[] = "List1";
inline constexpr char kDownCaption[] = "downCaption";
inline constexpr char kDownList[] = "List2";

inline constexpr char kInformation[] = "Panel3D12";
inline constexpr char kGauge[] = "Panel3D15";  // array: correct, wrong, blank
inline constexpr char kCorrectLine[] = "Panel3D19";
inline constexpr char kWrongLine[] = "Panel3D20";
inline constexpr char kBlankLine[] = "Panel3D21";

inline constexpr char kCheckButton[] = "Command3";
inline constexpr char kWordHelpButton[] = "Command4";
inline constexpr char kStartButton[] = "Command1";
inline constexpr char kExitButton[] = "Command2";

inline constexpr char kChoicePanel[] = "Panel3D16";
inline constexpr char kUsePuzzleButton[] = "Command5";
inline constexpr char kNextPuzzleButton[] = "Command6";
inline constexpr char kWordHelpOptButton[] = "Command10";
inline constexpr char kExitActivityButton[] = "Command11";

inline constexpr char kOptionPanel[] = "Panel3D23";
inline constexpr char kHelpsNumber[] = "Panel3D24";
inline constexpr char kIncreaseButton[] = "Command8";
inline constexpr char kDecreaseButton[] = "Command9";
inline constexpr char kOptionOkButton[] = "Command7";

inline constexpr char kSubjectFrame[] = "Frame3D1";
inline constexpr char kSubjectOption[] = "subjectOption";
inline constexpr char kFamilyOption[] = "familyOption";
inline constexpr char kLevelFrame[] = "Frame1";
inline constexpr char kLevelOption[] = "Option3D2";  // array: Level 1, Level 2

}  // namespace crossword::names
