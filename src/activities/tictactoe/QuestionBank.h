#pragma once
// The quiz questions of Knowledge Tic-Tac-Toe: four topic files, each in four
// levels, read into one bank when the window opens; drawing a question at
// random within a topic and level without repeating one until all of them
// were asked; and turning a drawn question into what the window shows.
//
// A question file is a text list of two fields per record, the question and
// its answers, levels 1 to 3 each closed by a record whose question is "END"
// and level 4 running to the end of the file. The answers field is
// "x*right*wrong*wrong*wrong*": whatever stands before the first '*' is
// ignored, answer 1 is the right one.
//
// Faults the game could not play through are refused when the file is read
// (the window then shows the loading error and closes): a file that cannot be
// opened, a level whose first entry stays empty after the file was read
// again, and a level without a question that has both texts. A level whose
// questions are all of type 1 is valid: it is asked with the choices shown,
// and the game keeps the hidden-answer mode away from it.
// Questions beyond a level's room are ignored, and so is a line that does not
// hold exactly two fields (an empty line, a stray or a missing comma): a
// record ends at its line end, whatever it holds.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/Services.h"

namespace tictactoe {

inline constexpr int kTopicCount = 4;
inline constexpr int kLevelCount = 4;
inline constexpr const char* kLevelEndMarker = "END";
inline constexpr const char* kComputerChooses = "Computer Chooses";

// How a question is asked: with four choices, or with none (the players say
// the answer aloud, reveal it and judge themselves).
enum class Difficulty { MultipleChoice, AnswerHidden };

struct QuizTopic {
  int number;            // 1 to 4, as the computer draws it
  const char* name;      // as shown on the board
  const char* fileName;  // in the data directory
};

inline constexpr std::array<QuizTopic, kTopicCount> kTopics = {{
    {1, "Bible Questions", "NTSCTXT.Fil"},
    {2, "TV-Show Biz Questions", "OTTXT.Fil"},
    {3, "History", "HISTXT.FIL"},
    {4, "Anything Goes", "DCTXT2.Fil"},
}};

// The most questions each topic (row) and level (column) holds.
using LevelRoom = std::array<int, kLevelCount>;
inline constexpr std::array<LevelRoom, kTopicCount> kLevelRoom = {{
    {60, 59, 59, 60},
    {37, 37, 37, 38},
    {44, 65, 45, 49},
    {51, 51, 54, 52},
}};

struct QuestionEntry {
  std::string question;
  std::string answers;
  bool operator==(const QuestionEntry&) const = default;
};

// The question type: the value of the question's first character when it is
// a digit 1 to 9, else 0.
int questionType(const std::string& question);
// Answers 1 to 4 of an answers field (empty texts where the field runs out).
std::array<std::string, 4> splitAnswers(const std::string& answers);
// Characters (not bytes) of a UTF-8 text.
int characterCount(const std::string& text);

struct PreparedQuestion {
  std::string text;
  std::string correct;
  std::array<std::string, 4> choices;  // slots A to D
  int correctSlot = 0;
  int type = 0;
};

// Shuffles the answers into the four slots and builds the question text for
// the difficulty. No question for type 1 under AnswerHidden.
std::optional<PreparedQuestion> prepareQuestion(const QuestionEntry& entry, Difficulty difficulty,
                                                core::Services& services);

enum class QuestionFileFault {
  None,
  Missing,               // cannot be opened or read
  FirstEntryEmpty,       // still empty after the file was read again
  NoUsableQuestion,      // a level without an entry that has both texts
};

struct QuestionFile {
  std::array<std::vector<QuestionEntry>, kLevelCount> levels;
  QuestionFileFault fault = QuestionFileFault::None;
  int faultLevel = 0;      // 1 to 4 where the fault lies; 0 for Missing
  int ignoredEntries = 0;  // questions beyond a level's room
  int skippedLines = 0;    // lines of more or fewer than two fields, empty lines too
  int readings = 0;        // how often the file was read

  bool ok() const { return fault == QuestionFileFault::None; }
};

// How often a file whose first entries come out empty is read before it is
// refused.
inline constexpr int kMostReadings = 3;

// Reads a question file (all data files are closed afterwards). A refused
// file comes back with no entries.
QuestionFile readQuestionFile(const std::string& path, const LevelRoom& room);

struct DrawnQuestion {
  std::optional<QuestionEntry> entry;
  bool newCycle = false;  // every question of the list had been drawn: drawing began again
};

class QuestionBank {
 public:
  // `directory` holds the four files; empty for the working directory.
  explicit QuestionBank(std::string directory = {});

  // Loads the four topics in order and clears every used count. False at
  // the first topic that cannot be used; the bank is then empty.
  bool loadAll();
  // (Re-)reads one topic (1 to 4). A refused file leaves the topic as it was.
  bool load(int topic);
  void clear();

  // One question of the topic and level (both 1-based), not drawn before in
  // this cycle. A drawn entry with an empty text makes the topic's file be
  // read again once; after that, empty entries are passed over (they stay
  // used for the cycle). No entry only when the list holds nothing that can
  // be asked, which a bank that passed its load checks never does.
  DrawnQuestion draw(int topic, int level, core::Services& services);

  // Whether the list holds a question that can be asked with the answers
  // hidden (one with both texts that is not of type 1).
  bool canAskHidden(int topic, int level) const;

  bool loaded() const { return loaded_; }
  int count(int topic, int level) const;
  int usedCount(int topic, int level) const;
  const QuestionEntry& entry(int topic, int level, int index) const;  // index 1-based
  // The fault of the file that stopped the last load.
  QuestionFileFault lastFault() const { return lastFault_; }
  int lastFaultTopic() const { return lastFaultTopic_; }
  // How often a topic's file was read since the bank was loaded.
  int readings(int topic) const { return readings_[topic - 1]; }

 private:
  struct List {
    std::vector<QuestionEntry> entries;
    std::vector<bool> used;
    int usedCount = 0;
  };
  List& list(int topic, int level) { return lists_[topic - 1][level - 1]; }
  const List& list(int topic, int level) const { return lists_[topic - 1][level - 1]; }
  std::string pathOf(int topic) const;

  std::string directory_;
  std::array<std::array<List, kLevelCount>, kTopicCount> lists_;
  std::array<int, kTopicCount> readings_{};
  bool loaded_ = false;
  QuestionFileFault lastFault_ = QuestionFileFault::None;
  int lastFaultTopic_ = 0;
};

}  // namespace tictactoe
