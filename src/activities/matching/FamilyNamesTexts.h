#pragma once
// The fixed texts of the Family Names Entry instructions window.
namespace matching::family_names_help {

inline constexpr const char* kTitle = "Family Names Entry Instructions";
inline constexpr const char* kObjectiveHeading = "Objective:";
inline constexpr const char* kObjective = " Enter data to keep Matching Games more enjoyable and up to date.";
inline constexpr const char* kHowToUseHeading = "How to Use:";
inline constexpr const char* kFamilyNamesHeading = "Family Names:";
inline constexpr const char* kFamilyNames =
    " Enter 18 family names and or words to make the Matching Game Activities        more meaningful or "
    "familiar to your family.";
inline constexpr const char* kNote1 = " Note: 1 - All 18 Names/Words must be entered to insure proper";
inline constexpr const char* kNote1More = "functioning in the Matching Game Activities.";
inline constexpr const char* kNote2 = " Note: 2 - To move from one entry box to another, either place";
inline constexpr const char* kNote2More =
    "the mouse arrow in the desired box and click the left mouse button, or press the Tab key.";

}  // namespace matching::family_names_help
