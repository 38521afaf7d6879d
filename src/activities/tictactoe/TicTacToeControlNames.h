#pragma once
// The Knowledge Tic-Tac-Toe window's control names (objectName), shared by
// the window and its tests. Arrays of controls are named with
// shell::arrayName.
namespace tictactoe::names {

inline constexpr char kWindow[] = "Form9";
inline constexpr char kMainPanel[] = "mainPanel";
inline constexpr char kSquare[] = "SSPanel1";            // array 0-8, row by row
inline constexpr char kTurnPanel[] = "SSPanel2";
inline constexpr char kQuestionPanel[] = "Panel3D3";
inline constexpr char kLongQuestion[] = "Label2";        // inside the question panel
inline constexpr char kAnswerPanel[] = "Panel3D4";       // array 0-3, A to D
inline constexpr char kRevealPanel[] = "Panel3D7";
inline constexpr char kInformationPanel[] = "Panel3D5";
inline constexpr char kWinsPanel[] = "winsPanel";
inline constexpr char kWinsX[] = "winsX";
inline constexpr char kWinsO[] = "winsO";
inline constexpr char kWinsCat[] = "winsCat";
inline constexpr char kStartButton[] = "Command2";
inline constexpr char kExitButton[] = "Command1";
inline constexpr char kJudgeButton[] = "Command4";       // array: 0 Yes, 1 No
inline constexpr char kDifficultyFrame[] = "difficultyFrame";
inline constexpr char kDifficultyOption[] = "Option3D3"; // array: Multiple Choice, None
inline constexpr char kLevelFrame[] = "levelFrame";
inline constexpr char kLevelOption[] = "Option3D1";      // array: 1-4, Computer Selects
inline constexpr char kTopicsFrame[] = "topicsFrame";
inline constexpr char kTopicsOption[] = "Option3D2";     // array: Once, Between Players

}  // namespace tictactoe::names
