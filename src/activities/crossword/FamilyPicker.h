#pragma once
// The family's puzzle set as a subject: puzzles drawn without repetition
// from the level's family puzzles, with a cycle of their own per level and
// their own all-shown notice, and the choice of subject kept between
// openings of the crossword window.
#include <optional>
#include <set>

#include "activities/crossword/PuzzlePicker.h"

namespace crossword {

inline constexpr const char* kFamilyCycleWhat = "Our Family's Puzzles for this Level";
inline constexpr const char* kNoFamilyPuzzleText =
    "There is no family puzzle for this level yet.  To make one, choose \"Make a Puzzle...\" in the "
    "Options menu, or choose the other level.";
// The file that remembers the subject: "Family" or "Any".
inline constexpr const char* kSubjectFileName = "Cwsubj.Fil";

class FamilyPicker {
 public:
  // Sets the busy pointer and draws the next family puzzle of the level (the
  // caller restores the pointer). The level's sound puzzles are listed at
  // each draw, so a puzzle made or deleted meanwhile counts at once. No
  // value when the level has none.
  std::optional<PuzzlePicker::Loaded> load(Level level, core::Services& services);
  void reset() { used_[0].clear(), used_[1].clear(); }

 private:
  std::set<int> used_[2];  // numbers drawn in the level's current cycle
};

// Whether the family's puzzles were the subject last chosen (no file, or
// anything but "Family" in it: the puzzles on any subject).
bool readFamilySubjectChosen();
// Keeps the choice, replacing the file whole; false, with the old choice
// kept, when it could not be written.
bool writeFamilySubjectChosen(bool family);

}  // namespace crossword
