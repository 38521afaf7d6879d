#pragma once
// The Hangman window's control names (objectName), shared by the window and
// its tests. Arrays of controls are named with shell::arrayName.
namespace hangman::names {

inline constexpr char kWindow[] = "Hangman";
inline constexpr char kMainPanel[] = "mainPanel";
inline constexpr char kMessage[] = "SSPanel8";
inline constexpr char kLetterPanel[] = "SSPanel16";
inline constexpr char kWordsCorrect[] = "SSPanel12";
inline constexpr char kWordsWrong[] = "SSPanel14";
inline constexpr char kWordsCorrectCaption[] = "wordsCorrectCaption";
inline constexpr char kWordsWrongCaption[] = "wordsWrongCaption";
inline constexpr char kLevelPanel[] = "SSPanel15";
inline constexpr char kLetterButtonPanel[] = "letterButtonPanel";
inline constexpr char kLetterButton[] = "letterButton";  // array, 0 is A
inline constexpr char kLetterBox[] = "letterBox";        // array
inline constexpr char kLevelFrame[] = "wordLevelFrame";
inline constexpr char kLevelOption[] = "Option3D1";      // array: 1-5, then C.S.
inline constexpr char kDisplayFrame[] = "hangmanDisplayFrame";
inline constexpr char kDisplayOption[] = "SSOption1";    // array: in order, in random order
inline constexpr char kStartButton[] = "Command2";
inline constexpr char kExitButton[] = "Command1";

// The picture's panels.
inline constexpr char kDrawingPanel[] = "drawingPanel";
inline constexpr char kFigurePanel[] = "figurePanel";
inline constexpr char kSpeechBubble[] = "SSPanel10";
inline constexpr char kHeadstone[] = "SSPanel4";
inline constexpr char kHeadstonePlate[] = "headstonePlate";
inline constexpr char kTrapDoor[] = "trapDoorPanel";
inline constexpr char kTrapDoorSplit[] = "trapDoorSplit";

}  // namespace hangman::names
