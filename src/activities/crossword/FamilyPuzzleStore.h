#pragma once
// The family's own puzzles: up to twenty per level, in the data folder
// beside the shipped ones but under names no shipped file has ("Cwpfe1.Fil"
// to "Cwpfe20.Fil" for Level 1, "Cwpfh1.Fil" to "Cwpfh20.Fil" for Level 2),
// so the start-up copy of shipped content never touches them. Each is an
// ordinary puzzle file with the family's name for it in the header.
#include <optional>
#include <string>
#include <vector>

#include "activities/crossword/CrosswordPuzzle.h"

namespace crossword {

inline constexpr int kFamilyPuzzlesPerLevel = 20;

std::string familyPuzzleFileName(Level level, int number);

struct FamilyPuzzle {
  int number = 0;      // 1 to 20: which file
  std::string name;    // as the family called it; may be empty
  CrosswordPuzzle puzzle;
};

// Reads one family puzzle of the working directory; no value when the file
// is missing or damaged: the reader found a fault, the puzzle breaks a
// puzzle rule, or it has no clue.
std::optional<FamilyPuzzle> readFamilyPuzzle(Level level, int number);

// The level's sound puzzles, by number. Damaged files are skipped.
std::vector<FamilyPuzzle> listFamilyPuzzles(Level level);

// The lowest number whose file does not exist; none when all twenty are
// taken (a damaged file keeps its number: it is never overwritten unasked).
std::optional<int> freeFamilyNumber(Level level);

// Writes the puzzle as file `number` of its level: the whole file under a
// temporary name, flushed to disk, then renamed over the old one, so the
// file under its real name is always either the old puzzle or the new one
// whole. A file the user may not write is refused, never replaced. Empty on
// success, else what went wrong, for the user.
std::string saveFamilyPuzzle(const CrosswordPuzzle& puzzle, const std::string& name, int number);

// Removes file `number` of the level. Empty on success, else the reason.
std::string deleteFamilyPuzzle(Level level, int number);

}  // namespace crossword
