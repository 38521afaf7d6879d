/*
 * Stores the family's own puzzles as numbered files per level. The file name is built from the
 * level's file letter and the number. A read accepts a file only when it has no reader fault, at
 * least one word and no rule fault. Save and delete report failure as a message string, where
 * empty means success.
 */
#include "activities/crossword/FamilyPuzzleStore.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "activities/crossword/PuzzleFileWriter.h"
#include "activities/crossword/PuzzleRules.h"
#include "core/WholeFileWrite.h"

namespace crossword {
namespace {

// Whole or not at all, and never over a puzzle file the user may not write.
std::string writeReplacing(const std::string& fileName, const std::string& bytes) {
  int error = 0;
  if (core::replaceWholeFile(fileName, bytes, &error)) return {};
  // The error code that replaceWholeFile filled in becomes the readable reason given back to the
  // caller.
  return std::strerror(error);
}

}  // namespace

std::string familyPuzzleFileName(Level level, int number) {
  // For example, file letter e and number 7 give "Cwpfe7.Fil".
  return std::string("Cwpf") + gridOf(level).fileLetter + std::to_string(number) + ".Fil";
}

std::optional<FamilyPuzzle> readFamilyPuzzle(Level level, int number) {
  const std::string fileName = familyPuzzleFileName(level, number);
  std::optional<PuzzleFile> file = readPuzzleFile(fileName, level);
  if (!file || !file->faults.empty() || file->puzzle.wordCount() == 0 || !puzzleFaults(file->puzzle).empty())
    return std::nullopt;
  return FamilyPuzzle{number, readPuzzleName(fileName), std::move(file->puzzle)};
}

std::vector<FamilyPuzzle> listFamilyPuzzles(Level level) {
  std::vector<FamilyPuzzle> list;
  for (int n = 1; n <= kFamilyPuzzlesPerLevel; ++n)
    if (auto puzzle = readFamilyPuzzle(level, n)) list.push_back(std::move(*puzzle));
  return list;
}

std::optional<int> freeFamilyNumber(Level level) {
  std::error_code ec;
  for (int n = 1; n <= kFamilyPuzzlesPerLevel; ++n)
    if (!std::filesystem::exists(std::filesystem::symlink_status(familyPuzzleFileName(level, n), ec))) return n;
  return std::nullopt;
}

std::string saveFamilyPuzzle(const CrosswordPuzzle& puzzle, const std::string& name, int number) {
  // Checked here so that no file name is ever built outside 1 to kFamilyPuzzlesPerLevel.
  if (number < 1 || number > kFamilyPuzzlesPerLevel) return "there is no room for another puzzle";
  return writeReplacing(familyPuzzleFileName(puzzle.level, number), puzzleFileBytes(puzzle, name));
}

std::string deleteFamilyPuzzle(Level level, int number) {
  // A file that is already gone (ENOENT) counts as deleted, so deleting twice still succeeds.
  if (::unlink(familyPuzzleFileName(level, number).c_str()) != 0 && errno != ENOENT) return std::strerror(errno);
  return {};
}

}  // namespace crossword
