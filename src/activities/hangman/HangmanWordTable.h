#pragma once
// The words the hangman draws from: five levels by word length. Within a
// level no entry is drawn twice until every entry has been drawn once; then a
// new cycle begins, which the caller announces to the player.
#include <string>
#include <vector>

#include "core/Services.h"

namespace hangman {

inline constexpr int kLevelCount = 5;

// Levels 1 to 5, or the computer picks a level for every word.
enum class LevelChoice { Level1 = 1, Level2, Level3, Level4, Level5, ComputerSelects };

// The option buttons' order: index 0 to 4 are levels 1 to 5, index 5 is
// the computer's choice.
LevelChoice levelChoiceFromIndex(int index);
int indexOfLevelChoice(LevelChoice choice);

struct DrawnWord {
  std::string word;
  bool newCycleBegan = false;
};

class HangmanWordTable {
 public:
  // Fills every level in table order and starts all cycles afresh.
  void build();
  // Empties the table; nothing can be drawn until the next build.
  void clear();

  int count(int level) const;
  int usedCount(int level) const;
  // Entry `index` (1-based) of a level.
  const std::string& entry(int level, int index) const;

  // The level panel's text for a choice.
  static std::string levelDescription(LevelChoice choice);
  // The player's level, or a fresh random level for the computer's choice.
  static int pickLevel(LevelChoice choice, core::Services& services);

  // One entry of the level not yet drawn in its cycle. When every entry
  // had been drawn, the cycle starts over first and the result says so.
  DrawnWord drawWord(int level, core::Services& services);

  // The message that a level's cycle starts over (CR breaks the line).
  static std::string cycleMessage(int level);

 private:
  struct Level {
    std::vector<std::string> words;
    std::vector<bool> used;
    int usedCount = 0;
  };
  const Level& level(int number) const;
  Level& level(int number);

  std::vector<Level> levels_;
};

}  // namespace hangman
