#pragma once
// The fixed texts of the thoughts instructions window (CR breaks lines; an
// ampersand marks the access letter that follows it).
namespace thoughts::instructions {

inline constexpr const char* kTitle = "Thoughts (General and Humorous)  Instructions";
inline constexpr const char* kPurpose =
    " General - To give encouragement and thoughts to live by.\r"
    "  Humorous - To hopefully bring a smile to those who might need one.";
inline constexpr const char* kStart =
    " Changes to &Next for additional thoughts.\r"
    "  Thoughts are randomly selected each time you use this activity.";
inline constexpr const char* kSearch =
    " Enter any letter, word, etc. that you want to search for.\r"
    "  Click &New to enter data.  Click Begin to search.  Click Next or press Enter key to\r"
    "  continue search.";
inline constexpr const char* kPrint =
    " General Thoughts only: prints the thought on display, centered on the page.\r"
    "  Choose the printer font, its size and the number of copies before printing.";
inline constexpr const char* kRest =
    " Humorous Thoughts only: shows the rest of the story in the lower panel.\r"
    "  Then click &Next for another story.";

}  // namespace thoughts::instructions
