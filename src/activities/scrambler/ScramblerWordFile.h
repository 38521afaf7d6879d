#pragma once
// Reads the scrambler's word file: records of (word, help line) in six
// level sections, levels 1-5 each closed by a record whose first field is
// "END", level 6 running to the end of the file. A record "END" is never a
// word: in level 6 it is skipped. A file the game could not play (cut short,
// over-full, a level without words, a word that no shuffle can change) is
// refused as a whole, with the first fault found.
#include <array>
#include <string>

#include "activities/scrambler/ScramblerWordTable.h"

namespace scrambler {

inline constexpr const char* kWordFileName = "WscOtxt.Fil";
inline constexpr const char* kLevelEndMarker = "END";

enum class WordFileFault {
  None,
  Missing,            // the file cannot be opened
  EndsEarly,          // fewer than five "END" markers
  LevelOverCapacity,  // more words than the level's table holds
  WordTooLong,        // more than 30 characters
  EmptyLevel,         // a level without words
  WordNeverScrambles, // empty, one character, or all characters the same
};

struct WordFileLoad {
  std::array<ScramblerWordTable, kLevelCount> levels;
  WordFileFault fault = WordFileFault::None;
  int faultLevel = 0;  // 1-6 where the fault lies, 0 for Missing
  int faultEntry = 0;  // 1-based entry of the level, 0 when no single word is at fault

  bool ok() const { return fault == WordFileFault::None; }
};

// Opens, reads and closes the file (all data files are closed afterwards).
// Words are stored in capitals; a word written in small letters is turned
// into capitals, since typed letters always are.
WordFileLoad readScramblerWordFile(const std::string& fileName = kWordFileName);

}  // namespace scrambler
