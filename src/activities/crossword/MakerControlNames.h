/*
 * Gives each maker control its objectName as a compile-time string. MakerWindow.cpp sets these
 * names, so finding a control by name reaches the same widget. The values must stay distinct for a
 * lookup by name to find exactly one control.
 */
#pragma once
// The puzzle maker's control names (objectName), shared by the window and
// its tests.
namespace crossword::maker_names {

inline constexpr char kWindow[] = "makerWindow";
inline constexpr char kLevel1[] = "makerLevel1";
inline constexpr char kLevel2[] = "makerLevel2";
inline constexpr char kName[] = "makerName";
inline constexpr char kSaved[] = "makerSaved";
inline constexpr char kOpen[] = "makerOpen";
inline constexpr char kDelete[] = "makerDelete";
inline constexpr char kTable[] = "makerTable";
inline constexpr char kPaste[] = "makerPaste";
inline constexpr char kBuild[] = "makerBuild";
inline constexpr char kAnother[] = "makerAnother";
inline constexpr char kSave[] = "makerSave";
inline constexpr char kPrint[] = "makerPrint";
inline constexpr char kClose[] = "makerClose";
inline constexpr char kPreview[] = "makerPreview";
inline constexpr char kUnplaced[] = "makerUnplaced";

}  // namespace crossword::maker_names
