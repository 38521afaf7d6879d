#pragma once
// The Birthyear Information window's control names (objectName), shared by
// the window and its tests.
namespace birthyear::names {

inline constexpr char kWindow[] = "Bday";
inline constexpr char kMainPanel[] = "mainPanel";
inline constexpr char kTitlePanel[] = "titlePanel";
inline constexpr char kYearBoxCaption[] = "yearBoxCaption";
inline constexpr char kYearBox[] = "Combo1";
inline constexpr char kDisplayArea[] = "displayArea";

// The two note panels: the title is the panel's caption, the note a label.
inline constexpr char kSeriousPanel[] = "Panel3D5";
inline constexpr char kSeriousText[] = "Label5";
inline constexpr char kLighterPanel[] = "Panel3D6";
inline constexpr char kLighterText[] = "Label6";

// The input panel.
inline constexpr char kInputPanel[] = "Panel3D8";
inline constexpr char kInputYear[] = "Label3";
inline constexpr char kInputSide[] = "Label4";
inline constexpr char kLength[] = "Label2";
inline constexpr char kTextBox[] = "Text1";
inline constexpr char kSeriousButton[] = "Command2";
inline constexpr char kLighterButton[] = "Command3";
inline constexpr char kSaveButton[] = "Command4";
inline constexpr char kCloseButton[] = "Command5";

inline constexpr char kInputEditButton[] = "Command6";
inline constexpr char kChartButton[] = "Command1";
inline constexpr char kExitButton[] = "Command7";

// The cost chart.
inline constexpr char kChartPanel[] = "chartPanel";
inline constexpr char kChartGrid[] = "Grid1";

}  // namespace birthyear::names
