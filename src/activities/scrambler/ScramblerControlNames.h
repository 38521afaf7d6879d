#pragma once
// The Word Scrambler windows' control names (objectName), shared by the
// windows and their tests. Arrays of controls are named with shell::arrayName.
namespace scrambler::names {

inline constexpr char kWindow[] = "Form6";
inline constexpr char kContentPanel[] = "Panel3D4";
inline constexpr char kBackgroundPicture[] = "Image2";
inline constexpr char kScrambledWord[] = "Panel3D1";
inline constexpr char kFirstRow[] = "Panel3D15";
inline constexpr char kSecondRow[] = "Panel3D16";
inline constexpr char kFirstAttempt[] = "Command3D1";
inline constexpr char kSecondAttempt[] = "Command3D2";
inline constexpr char kGuideBox[] = "Panel3D19";
inline constexpr char kTypePointer[] = "Panel3D20";
inline constexpr char kSmileFrame[] = "Panel3D7";
inline constexpr char kSmile[] = "Image1";
inline constexpr char kGaugeBox[] = "Panel3D17";
inline constexpr char kGauge[] = "Gauge1";
inline constexpr char kGaugeText[] = "Panel3D21";
inline constexpr char kHelpLine[] = "Panel3D2";
inline constexpr char kInfoLine[] = "Panel3D3";
inline constexpr char kBottomBar[] = "Panel3D5";
inline constexpr char kFrame[] = "Frame3D1";           // array: 0 players, 1 timer, 2 level
inline constexpr char kTurnRuleFrame[] = "Frame1";
inline constexpr char kPlayerOption[] = "Option3D1";   // array: 1-4 players
inline constexpr char kTimerOption[] = "Option3D2";    // array: off, on
inline constexpr char kLevelOption[] = "Option3D3";    // array: levels 1-6
inline constexpr char kTurnRuleOption[] = "Option3D4"; // array: until wrong, next player
inline constexpr char kCountdownBar[] = "Panel3D13";
inline constexpr char kCountdownDigits[] = "Label3";
inline constexpr char kCountdownTimer[] = "Timer1";
inline constexpr char kButtonBox[] = "Panel3D6";       // array: 0 the buttons, 4 the players box
inline constexpr char kCheckButton[] = "Command1";
inline constexpr char kStartButton[] = "Command2";
inline constexpr char kExitButton[] = "Command3";
inline constexpr char kHelpDisplayBox[] = "Check3D1";
inline constexpr char kViewPanelsBox[] = "Check3D2";
inline constexpr char kScoreBox[] = "Panel3D10";       // array: players 1-4
inline constexpr char kScoreText[] = "Panel3D8";       // array: players 1-4
inline constexpr char kAccuracyBar[] = "Panel3D18";

// The instructions window.
inline constexpr char kInstructionsWindow[] = "Form18";
inline constexpr char kInstructionsOk[] = "Command1";
inline constexpr char kDemoLevelFrame[] = "Frame3D1";
inline constexpr char kDemoLevelOption[] = "Option3D1";  // array: levels 1-6
inline constexpr char kDemoHelpDisplay[] = "Check3D1";
inline constexpr char kDemoTurnRuleFrame[] = "Frame1";
inline constexpr char kDemoViewPanels[] = "Check3D2";
inline constexpr char kDemoGaugeBox[] = "Panel3D17";
inline constexpr char kDemoGauge[] = "Gauge1";
inline constexpr char kDemoGaugeText[] = "Panel3D21";

}  // namespace scrambler::names
