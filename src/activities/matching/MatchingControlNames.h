#pragma once
// The control names (objectName) of the Matching Game window, the Family
// Names Entry window and its instructions, shared by the windows and their
// tests. Arrays of controls are named with shell::arrayName.
namespace matching::names {

// The Matching Game window.
inline constexpr char kWindow[] = "Form3";
inline constexpr char kBoard[] = "Panel3D1";
inline constexpr char kCardFace[] = "Panel3D6";     // array 0-35
inline constexpr char kCardBack[] = "cmdCommand";   // array 0-35
inline constexpr char kCardPicture[] = "Image2";    // array 0-35
inline constexpr char kMatchedWord[] = "Label2";    // array 0-35
inline constexpr char kControlPanel[] = "Panel3D10";
inline constexpr char kPrompt[] = "Panel3D2";
inline constexpr char kPlayersBox[] = "Panel3D4";
inline constexpr char kPlayerBox[] = "Panel3D3";    // array 0-3, and 4 the accuracy box
inline constexpr char kPlayerValue[] = "Panel3D9";  // array 0-3
inline constexpr char kAccuracyBar[] = "Panel3D11";
inline constexpr char kPlayersFrame[] = "SSFrame1";
inline constexpr char kPlayersOption[] = "Option3D1";  // array 0-3
inline constexpr char kOptionFrame[] = "Frame3D1";     // array: 1 exchange, 2 files
inline constexpr char kExchangeOption[] = "Option3D2"; // array 0-2
inline constexpr char kFilesOption[] = "Option3D3";    // array 0 family, 1 computer, 2 pictures
inline constexpr char kExchangePanel[] = "exchangePanel";
inline constexpr char kFilesPanel[] = "filesPanel";
inline constexpr char kPlayersPanel[] = "playersPanel";
inline constexpr char kSmilePanel[] = "Panel3D19";
inline constexpr char kSmilePicture[] = "Image1";
inline constexpr char kReportButton[] = "Command4";
inline constexpr char kStartButton[] = "Command2";
inline constexpr char kExitButton[] = "Command1";
inline constexpr char kReportPanel[] = "Panel3D18";
inline constexpr char kReportGrid[] = "Grid1";
inline constexpr char kReportClose[] = "Command5";

// The Family Names Entry window.
inline constexpr char kNamesWindow[] = "Form12";
inline constexpr char kNamesPanel[] = "Panel3D3";
inline constexpr char kNameBox[] = "Text1";     // array 0-17
inline constexpr char kNameLabel[] = "Label1";  // array 0-17
inline constexpr char kSaveAndExit[] = "Command1";
inline constexpr char kNamesExit[] = "Command2";

// Its instructions window.
inline constexpr char kNamesHelpWindow[] = "Form23";
inline constexpr char kNamesHelpOk[] = "Command1";

}  // namespace matching::names
