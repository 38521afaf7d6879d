/*
 * Draws a level's family puzzles without repeats until all have been shown, then starts the cycle
 * over with a notice. It also reads and writes the subject choice as a single word in a small text
 * file.
 */
#include "activities/crossword/FamilyPicker.h"

#include <fstream>
#include <vector>

#include "activities/crossword/FamilyPuzzleStore.h"
#include "core/StandardMessages.h"
#include "core/WholeFileWrite.h"

namespace crossword {

std::optional<PuzzlePicker::Loaded> FamilyPicker::load(Level level, core::Services& services) {
  services.setPointer(core::Pointer::Busy);
  services.reseedRandomFromClock();
  std::vector<FamilyPuzzle> all = listFamilyPuzzles(level);
  if (all.empty()) return std::nullopt;
  // Level::One uses slot 0 and any other level uses slot 1, so each level keeps its own cycle.
  std::set<int>& used = used_[level == Level::One ? 0 : 1];
  std::vector<FamilyPuzzle*> fresh;
  for (FamilyPuzzle& p : all)
    if (!used.count(p.number)) fresh.push_back(&p);
  // Every listed puzzle has been drawn in this cycle, so the cycle restarts, the user is told, and
  // all puzzles are candidates again.
  if (fresh.empty()) {
    used.clear();
    core::showAllDisplayed(services, kFamilyCycleWhat);
    for (FamilyPuzzle& p : all) fresh.push_back(&p);
  }
  int pick = core::randomFrom1To(services, static_cast<int>(fresh.size()));
  // A result outside 1 to fresh.size() falls back to 1, so the index below stays inside fresh.
  if (pick < 1 || pick > static_cast<int>(fresh.size())) pick = 1;
  FamilyPuzzle& chosen = *fresh[static_cast<std::size_t>(pick - 1)];
  used.insert(chosen.number);
  // Moving the puzzle out is harmless because `all` is a local list that is dropped on return.
  return PuzzlePicker::Loaded{chosen.number, std::move(chosen.puzzle)};
}

bool readFamilySubjectChosen() {
  std::ifstream in(kSubjectFileName, std::ios::binary);
  std::string word;
  // Only the first whitespace-delimited word counts, so a missing file or an empty one gives
  // false.
  return in >> word && word == "Family";
}

bool writeFamilySubjectChosen(bool family) {
  // Whole or not at all: written in place, a save cut short would leave an
  // empty file, which reads back as "Any".
  return core::replaceWholeFile(kSubjectFileName, family ? "Family\r\n" : "Any\r\n");
}

}  // namespace crossword
