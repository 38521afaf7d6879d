#include "activities/scrambler/ScramblerWordFile.h"

#include "activities/scrambler/ScramblerText.h"
#include "core/OpenDataFile.h"
#include "core/TextListFile.h"

namespace scrambler {
namespace {

void fail(WordFileLoad& load, WordFileFault fault, int level, int entry) {
  load.fault = fault;
  load.faultLevel = level;
  load.faultEntry = entry;
}

// Checks one word before it joins level `level` as entry `entry`.
bool acceptWord(WordFileLoad& load, const std::u32string& word, int level, int entry) {
  if (entry > kLevelCapacity[level - 1]) {
    fail(load, WordFileFault::LevelOverCapacity, level, entry);
  } else if (word.size() > kLongestWord) {
    fail(load, WordFileFault::WordTooLong, level, entry);
  } else if (allCharactersSame(word)) {
    fail(load, WordFileFault::WordNeverScrambles, level, entry);
  }
  return load.ok();
}

void readLevels(core::TextListFile& file, WordFileLoad& load) {
  for (int level = 1; level <= kLevelCount; ++level) {
    bool closedByMarker = level < kLevelCount;
    bool markerSeen = false;
    while (!file.atEnd()) {
      std::string first = file.readField();
      std::string second = file.readField();
      if (first == kLevelEndMarker) {
        // Closes levels 1-5; in level 6 it is skipped, as it is never a word.
        if (!closedByMarker) continue;
        markerSeen = true;
        break;
      }
      std::u32string word = capitalsOf(toCharacters(first));
      int entry = load.levels[level - 1].count() + 1;
      if (!acceptWord(load, word, level, entry)) return;
      load.levels[level - 1].add({toUtf8(word), second});
    }
    if (closedByMarker && !markerSeen) return fail(load, WordFileFault::EndsEarly, level, 0);
    if (load.levels[level - 1].count() == 0) return fail(load, WordFileFault::EmptyLevel, level, 0);
  }
}

}  // namespace

WordFileLoad readScramblerWordFile(const std::string& fileName) {
  WordFileLoad load;
  core::TextListFile file;
  if (!file.open(fileName)) {
    fail(load, WordFileFault::Missing, 0, 0);
  } else {
    readLevels(file, load);
  }
  core::closeAllFiles();
  if (!load.ok()) load.levels = {};  // never half a table
  return load;
}

}  // namespace scrambler
