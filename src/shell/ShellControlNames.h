#pragma once
// The control names (objectName) of the shared dialogs, shared by the
// dialogs and their tests. Numbered controls take their number right after
// the name ("optionNote2"), with shell::names::numbered.
#include <QString>

namespace shell::names {

inline QString numbered(const char* base, int number) { return QLatin1String(base) + QString::number(number); }

// Shared by several dialogs.
inline constexpr char kOkButton[] = "okButton";
inline constexpr char kOkPopup[] = "mnuPopup";
inline constexpr char kOkPopupItem[] = "mnuOK";
inline constexpr char kMenuBar[] = "menuBar";

// The activity instructions window.
inline constexpr char kInstructionsWindow[] = "Form21";
inline constexpr char kObjectiveHeading[] = "objectiveHeading";
inline constexpr char kObjectiveText[] = "objectiveText";
inline constexpr char kHowToUseText[] = "howToUseText";
inline constexpr char kHowToUseHeading[] = "howToUseHeading";
inline constexpr char kSpecialOptionsHeading[] = "specialOptionsHeading";
inline constexpr char kSpecialOptions[] = "specialOptions";
inline constexpr char kOptionNote[] = "optionNote";  // numbered from 1
inline constexpr char kExtraButton[] = "extraButton";
inline constexpr char kExtraButtonNote[] = "extraButtonNote";
inline constexpr char kIllustration[] = "illustration";                // numbered from 1
inline constexpr char kIllustrationPanel[] = "illustrationPanel";      // numbered
inline constexpr char kIllustrationCaption[] = "illustrationCaption";  // numbered
inline constexpr char kIllustrationFrame[] = "illustrationFrame";      // numbered
inline constexpr char kIllustrationNote[] = "illustrationNote";        // numbered

// The help text window.
inline constexpr char kHelpTextWindow[] = "InstFor1";
inline constexpr char kHelpPicture[] = "Image1";
inline constexpr char kHelpTextArea[] = "textArea";  // numbered
inline constexpr char kBirthYearCaption[] = "birthYearCaption";
inline constexpr char kYearList[] = "yearList";
inline constexpr char kInputEditButton[] = "inputEditButton";
inline constexpr char kCostChartButton[] = "costChartButton";

// The print options window.
inline constexpr char kPrintOptionsWindow[] = "PrtForm";
inline constexpr char kPrintRangeFrame[] = "printRangeFrame";
inline constexpr char kPrintRangeOption[] = "printRangeOption";
inline constexpr char kPrintOptionsFrame[] = "printOptionsFrame";
inline constexpr char kGridLinesCheck[] = "gridLinesCheck";
inline constexpr char kPrinterFontCaption[] = "printerFontCaption";
inline constexpr char kPrinterFontBox[] = "printerFontBox";
inline constexpr char kFontSizeCaption[] = "fontSizeCaption";
inline constexpr char kFontSizePanel[] = "fontSizePanel";
inline constexpr char kCopiesCaption[] = "copiesCaption";
inline constexpr char kCopiesBox[] = "copiesBox";
inline constexpr char kSampleFrame[] = "sampleFrame";
inline constexpr char kSamplePanel[] = "samplePanel";
inline constexpr char kPrintButton[] = "printButton";
inline constexpr char kCancelButton[] = "cancelButton";
inline constexpr char kPrinterFontButton[] = "printerFontButton";
inline constexpr char kSetupButton[] = "setupButton";
inline constexpr char kHelpButton[] = "helpButton";

// The printer font dialog.
inline constexpr char kPrinterFontDialog[] = "printerFontDialog";
inline constexpr char kFontChooser[] = "fontChooser";
inline constexpr char kColorList[] = "colorList";

// The Sound Information window. Each cue's controls are named by the cue and
// the control: cueControl(kCorrectCue, kCueTestButton) is "correctTestButton".
inline constexpr char kSoundWindow[] = "Form2";
inline constexpr char kSoundOptionsMenu[] = "mnuOptions";
inline constexpr char kSoundSaveItem[] = "mnuSave";
inline constexpr char kSoundExitItem[] = "mnuExit";
inline constexpr char kSoundHelpItem[] = "mnuHelp";
inline constexpr char kSoundSaveButton[] = "saveButton";
inline constexpr char kSoundExitButton[] = "exitButton";
inline constexpr char kCorrectCue[] = "correct";
inline constexpr char kIncorrectCue[] = "incorrect";
inline constexpr char kCuePanel[] = "Panel";
inline constexpr char kCueFrame[] = "Frame";
inline constexpr char kCueNone[] = "None";
inline constexpr char kCueBeep[] = "Beep";
inline constexpr char kCueSelectSound[] = "SelectSound";
inline constexpr char kCueFileLabel[] = "FileLabel";
inline constexpr char kCueFileList[] = "FileList";
inline constexpr char kCueTestButton[] = "TestButton";
inline QString cueControl(const char* cue, const char* control) {
  return QLatin1String(cue) + QLatin1String(control);
}

// The window that shows a message too long for a message box.
inline constexpr char kLongTextWindow[] = "LongTextWindow";
inline constexpr char kShortenedNote[] = "ShortenedNote";
inline constexpr char kLongText[] = "LongText";

}  // namespace shell::names
