/*
 * Reads question files and hands out their entries. readQuestionFile parses one file into
 * kLevelCount levels split by a marker line and keeps at most each level's room of entries. It
 * reads the file again when a level's first entry comes back empty, and refuses the file when a
 * check fails. QuestionBank loads one file per topic into lists per topic and level with used
 * flags; draw picks unused entries at random until a list is spent, then starts a new cycle.
 * prepareQuestion shuffles an entry's four answers into slots and builds the text shown for the
 * chosen difficulty.
 */
#include "activities/tictactoe/QuestionBank.h"

#include <algorithm>

#include "core/DrawNotTaken.h"
#include "core/OpenDataFile.h"
#include "core/TextListFile.h"
#include "core/Utf8.h"

namespace tictactoe {
namespace {

bool hasBothTexts(const QuestionEntry& entry) { return !entry.question.empty() && !entry.answers.empty(); }

// Reads one line of the file: its first field into `question`, its second
// into `answers`; returns how many fields the line holds. A record is its two
// fields up to the line end, so a line with a field too many or too few
// cannot shift the records after it.
int readRecordLine(core::TextListFile& text, QuestionEntry& entry) {
  entry.question = text.readField();
  if (text.fieldEndedLine()) return 1;
  entry.answers = text.readField();
  int fields = 2;
  while (!text.fieldEndedLine()) {
    text.readField();
    ++fields;
  }
  return fields;
}

// One reading of the file into `file.levels`; false when it cannot be opened.
bool readLevels(const std::string& path, const LevelRoom& room, QuestionFile& file) {
  // Every count and level is reset, so a repeated reading replaces the last one instead of adding
  // to it.
  file.levels = {};
  file.ignoredEntries = 0;
  file.skippedLines = 0;
  core::TextListFile text;
  const bool opened = text.open(path);
  if (opened) {
    // All levels share one pass through the file, each reading up to its marker line or the end,
    // so a file that ends early leaves the later levels empty.
    for (int level = 1; level <= kLevelCount; ++level) {
      auto& entries = file.levels[level - 1];
      while (!text.atEnd()) {
        QuestionEntry entry;
        const int fields = readRecordLine(text, entry);
        // The marker is checked before the field count, so it ends a level however many fields its
        // line has. In the last level a marker line is handled as an ordinary line.
        if (level < kLevelCount && entry.question == kLevelEndMarker) break;
        if (fields != 2) {
          ++file.skippedLines;
          continue;
        }
        // Entries past the level's room are counted in ignoredEntries and dropped; lines without
        // exactly two fields are counted in skippedLines.
        if (static_cast<int>(entries.size()) < room[level - 1]) {
          entries.push_back(std::move(entry));
        } else {
          ++file.ignoredEntries;
        }
      }
    }
  }
  // This runs whether or not the open succeeded.
  core::closeAllFiles();
  return opened;
}

// The texts that must not be empty after a reading: both texts of the first
// entry of levels 1 and 4, the answers of the first entry of levels 2 and 3.
// Returns the first level that fails, or 0.
int levelWithEmptyFirstEntry(const QuestionFile& file) {
  for (int level = 1; level <= kLevelCount; ++level) {
    const auto& entries = file.levels[level - 1];
    if (entries.empty()) return level;
    const QuestionEntry& first = entries.front();
    const bool questionChecked = level == 1 || level == kLevelCount;
    if (first.answers.empty() || (questionChecked && first.question.empty())) return level;
  }
  return 0;
}

// A refused file keeps no entries, only the fault and the level where it was found.
void refuse(QuestionFile& file, QuestionFileFault fault, int level) {
  file.fault = fault;
  file.faultLevel = level;
  file.levels = {};
}

}  // namespace

// A leading digit from 1 to 9 gives the type; any other first character, or an empty question,
// gives type 0. For example, "3Name ..." is type 3.
int questionType(const std::string& question) {
  if (question.empty()) return 0;
  const char first = question.front();
  return first >= '1' && first <= '9' ? first - '0' : 0;
}

// Takes the pieces after each '*', so "*A*B*C*D" gives A, B, C and D. Text before the first '*' is
// dropped, a fifth piece is ignored and missing pieces stay empty, so "x*A*B" gives A, B and two
// empty strings.
std::array<std::string, 4> splitAnswers(const std::string& answers) {
  std::array<std::string, 4> result;
  std::size_t pos = answers.find('*');
  for (auto& answer : result) {
    if (pos == std::string::npos) break;
    const std::size_t next = answers.find('*', pos + 1);
    answer = answers.substr(pos + 1, next == std::string::npos ? std::string::npos : next - pos - 1);
    pos = next;
  }
  return result;
}

// Counts Unicode code points rather than bytes, so a multi-byte character counts once.
int characterCount(const std::string& text) { return static_cast<int>(core::toCodePoints(text).size()); }

std::optional<PreparedQuestion> prepareQuestion(const QuestionEntry& entry, Difficulty difficulty,
                                                core::Services& services) {
  PreparedQuestion prepared;
  const auto answers = splitAnswers(entry.answers);
  prepared.correct = answers[0];

  // Each answer gets a random free slot, and drawNotTaken's result is used as a 1-based slot.
  // answers[0] is the correct answer, so the slot it lands in becomes correctSlot.
  std::vector<bool> slotTaken(4, false);
  for (int answer = 0; answer < 4; ++answer) {
    const int slot = core::drawNotTaken(services, 4, slotTaken) - 1;
    slotTaken[slot] = true;
    prepared.choices[slot] = answers[answer];
    if (answer == 0) prepared.correctSlot = slot;
  }

  prepared.type = questionType(entry.question);
  const std::string withoutType = prepared.type == 0 ? entry.question : entry.question.substr(1);
  if (difficulty == Difficulty::MultipleChoice) {
    prepared.text = withoutType;
    return prepared;
  }
  // Type 1 cannot be asked this way. Types 2 and 4 list all four shuffled choices,
  // comma-separated, on a new line. Type 3 adds only the choice in slot 0, which after shuffling
  // may be any of the answers. Types 5 to 9 keep the question with its digit.
  switch (prepared.type) {
    case 0:
      prepared.text = entry.question;
      break;
    case 1:
      return std::nullopt;
    case 2:
    case 4: {
      prepared.text = withoutType + "\r";
      for (int slot = 0; slot < 4; ++slot) prepared.text += (slot > 0 ? ", " : "") + prepared.choices[slot];
      break;
    }
    case 3:
      prepared.text = withoutType + "\r" + prepared.choices[0];
      break;
    default:
      prepared.text = entry.question;
      break;
  }
  return prepared;
}

QuestionFile readQuestionFile(const std::string& path, const LevelRoom& room) {
  QuestionFile file;
  int emptyLevel = 0;
  // Reads up to kMostReadings times while some level's first entry comes back empty. A file that
  // cannot be opened is refused at once with level 0. file.readings counts every attempt.
  do {
    ++file.readings;
    if (!readLevels(path, room, file)) {
      refuse(file, QuestionFileFault::Missing, 0);
      return file;
    }
    emptyLevel = levelWithEmptyFirstEntry(file);
  } while (emptyLevel != 0 && file.readings < kMostReadings);
  if (emptyLevel != 0) {
    refuse(file, QuestionFileFault::FirstEntryEmpty, emptyLevel);
    return file;
  }

  // Each level needs at least one entry with both texts; otherwise the file is refused, naming the
  // first level that has none.
  for (int level = 1; level <= kLevelCount; ++level) {
    const auto& entries = file.levels[level - 1];
    if (std::none_of(entries.begin(), entries.end(), hasBothTexts)) {
      refuse(file, QuestionFileFault::NoUsableQuestion, level);
      return file;
    }
  }
  return file;
}

// ---- the bank ----

QuestionBank::QuestionBank(std::string directory) : directory_(std::move(directory)) {}

// Topics index kTopics from 1. The file name is joined to the directory with one '/', or used
// alone when the directory is empty.
std::string QuestionBank::pathOf(int topic) const {
  const std::string name = kTopics[topic - 1].fileName;
  if (directory_.empty()) return name;
  return directory_.back() == '/' ? directory_ + name : directory_ + "/" + name;
}

bool QuestionBank::loadAll() {
  clear();
  for (int topic = 1; topic <= kTopicCount; ++topic) {
    if (!load(topic)) {
      // The fault and its topic are saved across clear, so the caller can still read which topic
      // failed while every list is left empty.
      const QuestionFileFault fault = lastFault_;
      const int faultTopic = lastFaultTopic_;
      clear();
      lastFault_ = fault;
      lastFaultTopic_ = faultTopic;
      return false;
    }
  }
  loaded_ = true;
  return true;
}

bool QuestionBank::load(int topic) {
  QuestionFile file = readQuestionFile(pathOf(topic), kLevelRoom[topic - 1]);
  // Readings add up per topic over every load, including the reloads made by draw.
  readings_[topic - 1] += file.readings;
  if (!file.ok()) {
    lastFault_ = file.fault;
    lastFaultTopic_ = topic;
    return false;
  }
  for (int level = 1; level <= kLevelCount; ++level) {
    List& l = list(topic, level);
    l.entries = std::move(file.levels[level - 1]);
    // A topic read again keeps what was drawn of it in this cycle.
    l.used.resize(l.entries.size(), false);
    // Growing keeps the old flags and marks new entries unused, while shrinking drops the flags
    // past the end; usedCount is then recounted from what remains.
    l.usedCount = static_cast<int>(std::count(l.used.begin(), l.used.end(), true));
  }
  return true;
}

void QuestionBank::clear() {
  for (auto& topic : lists_) topic.fill(List{});
  readings_.fill(0);
  loaded_ = false;
  lastFault_ = QuestionFileFault::None;
  lastFaultTopic_ = 0;
}

DrawnQuestion QuestionBank::draw(int topic, int level, core::Services& services) {
  DrawnQuestion result;
  // An entry missing either text is marked used and skipped, and the topic is read from disk again
  // at most once per call.
  bool readAgain = false;
  int cycles = 0;
  for (;;) {
    List& l = list(topic, level);
    const int n = static_cast<int>(l.entries.size());
    // An empty list returns the result as it was default-constructed.
    if (n == 0) return result;
    // Example with three entries that are all empty: three draws and one reload, then the first
    // reset sets newCycle, three more draws follow, and the second reset returns with no entry.
    if (l.usedCount >= n) {
      // Every entry drawn since the last new cycle was empty: nothing here
      // can be asked.
      if (++cycles > 1) return result;
      std::fill(l.used.begin(), l.used.end(), false);
      l.usedCount = 0;
      result.newCycle = true;
    }
    const int i = core::drawNotTaken(services, n, l.used);
    l.used[i - 1] = true;
    ++l.usedCount;
    const QuestionEntry& drawn = l.entries[i - 1];
    if (hasBothTexts(drawn)) {
      result.entry = drawn;
      return result;
    }
    if (!readAgain) {
      readAgain = true;
      load(topic);
    }
  }
}

// True when some entry has both texts and is not type 1, the type that prepareQuestion refuses
// outside multiple choice.
bool QuestionBank::canAskHidden(int topic, int level) const {
  const auto& entries = list(topic, level).entries;
  return std::any_of(entries.begin(), entries.end(),
                     [](const QuestionEntry& e) { return hasBothTexts(e) && questionType(e.question) != 1; });
}

int QuestionBank::count(int topic, int level) const {
  return static_cast<int>(list(topic, level).entries.size());
}

int QuestionBank::usedCount(int topic, int level) const { return list(topic, level).usedCount; }

// index is 1-based, and at throws std::out_of_range when it lies outside the list.
const QuestionEntry& QuestionBank::entry(int topic, int level, int index) const {
  return list(topic, level).entries.at(index - 1);
}

}  // namespace tictactoe
