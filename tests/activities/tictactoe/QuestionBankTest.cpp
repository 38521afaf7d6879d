// The question bank: reading question files (and refusing the ones the game
// could not play), drawing without repetition with its new cycles, the
// seeded shuffle, and the question text for every type in both modes.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "FakeServices.h"
#include "QuestionFiles.h"
#include "SeededRandom.h"
#include "TempDataDir.h"
#include "activities/tictactoe/QuestionBank.h"
#include "core/OpenDataFile.h"

using namespace tictactoe;
using testing_support::FakeServices;
using testing_support::randomPicking;
using testing_support::TempDataDir;
using tictactoe_test::Level;
using tictactoe_test::numberedLevel;
using tictactoe_test::numberedTopic;
using tictactoe_test::Question;
using tictactoe_test::questionFileText;

namespace {

using testing_support::SeededServices;

constexpr LevelRoom kRoom = {5, 5, 5, 5};

class QuestionFileTest : public ::testing::Test {
 protected:
  QuestionFile read(const std::vector<Level>& levels, const LevelRoom& room = kRoom) {
    dir.writeBytes("q.Fil", questionFileText(levels));
    return readQuestionFile("q.Fil", room);
  }
  TempDataDir dir;
};

TEST_F(QuestionFileTest, ReadsFourLevelsSplitByTheEndRecords) {
  std::vector<Level> levels = numberedTopic(1, 2);
  levels[1].push_back({"Which colours, in order, make the flag?", "x*Red, white and blue*Green*Gold*Black*"});
  QuestionFile file = read(levels);
  ASSERT_TRUE(file.ok());
  EXPECT_EQ(file.levels[0].size(), 2u);
  EXPECT_EQ(file.levels[1].size(), 3u);
  EXPECT_EQ(file.levels[2].size(), 2u);
  EXPECT_EQ(file.levels[3].size(), 2u);
  EXPECT_EQ(file.levels[0][1].question, "T1 L1 Q2");
  EXPECT_EQ(file.levels[3][0].answers, "x*T1 L4 Q1 right*T1 L4 Q1 wrong 1*T1 L4 Q1 wrong 2*T1 L4 Q1 wrong 3*");
  // A quoted field keeps its commas.
  EXPECT_EQ(file.levels[1][2].question, "Which colours, in order, make the flag?");
  EXPECT_EQ(splitAnswers(file.levels[1][2].answers)[0], "Red, white and blue");
  EXPECT_EQ(file.readings, 1);
  EXPECT_FALSE(core::anyDataFileOpen());
}

TEST_F(QuestionFileTest, TextsAreWindows1252AndALongQuestionIsValid) {
  std::vector<Level> levels = numberedTopic(1, 1);
  const std::string longQuestion = std::string(300, 'w') + "?";
  levels[0].push_back({"Caf\xE9 is a French word for which place?", "x*A coffee house*A bakery*A bridge*A park*"});
  levels[0].push_back({longQuestion, "x*a*b*c*d*"});
  QuestionFile file = read(levels);
  ASSERT_TRUE(file.ok());
  EXPECT_EQ(file.levels[0][1].question, "Caf\u00E9 is a French word for which place?");
  EXPECT_EQ(characterCount(file.levels[0][1].question), 38);
  EXPECT_EQ(file.levels[0][2].question, longQuestion);
}

TEST_F(QuestionFileTest, QuestionsBeyondALevelsRoomAreIgnored) {
  std::vector<Level> levels = numberedTopic(2, 3);
  levels[1] = numberedLevel(2, 2, 7);  // room 5
  QuestionFile file = read(levels);
  ASSERT_TRUE(file.ok());
  EXPECT_EQ(file.levels[1].size(), 5u);
  EXPECT_EQ(file.levels[1].back().question, "T2 L2 Q5");
  EXPECT_EQ(file.ignoredEntries, 2);
  // The next level still begins after the END record.
  EXPECT_EQ(file.levels[2].front().question, "T2 L3 Q1");
  EXPECT_EQ(file.levels[3].size(), 3u);
}

// A line with a field too many or too few, or no field at all, is passed
// over; the records after it are read as written.
TEST_F(QuestionFileTest, ALineWithMoreOrFewerThanTwoFieldsIsSkipped) {
  dir.writeBytes("q.Fil",
                 "Q1,x*a*b*c*d*\r\n"
                 "Q2,x*a*b*c*d*,stray\r\n"
                 "Q3,x*a*b*c*d*\r\n"
                 "Q4 without its answers\r\n"
                 "\r\n"
                 "\"Q5, quoted\",\"x*a, b*c*d*e*\"\r\n"
                 "END\r\n"
                 "Q6,x*a*b*c*d*,,\r\n"
                 "Q7,x*a*b*c*d*\r\n"
                 "END,END\r\n"
                 "Q8,x*a*b*c*d*\r\n"
                 "END,END\r\n"
                 "Q9,x*a*b*c*d*\r\n");
  QuestionFile file = readQuestionFile("q.Fil", kRoom);
  ASSERT_TRUE(file.ok());
  auto questions = [&file](int level) {
    std::vector<std::string> texts;
    for (const QuestionEntry& e : file.levels[level - 1]) texts.push_back(e.question);
    return texts;
  };
  EXPECT_EQ(questions(1), (std::vector<std::string>{"Q1", "Q3", "Q5, quoted"}));
  EXPECT_EQ(file.levels[0][1].answers, "x*a*b*c*d*");
  EXPECT_EQ(file.levels[0][2].answers, "x*a, b*c*d*e*");
  // "END" alone on its line still closes a level.
  EXPECT_EQ(questions(2), std::vector<std::string>{"Q7"});
  EXPECT_EQ(questions(3), std::vector<std::string>{"Q8"});
  EXPECT_EQ(questions(4), std::vector<std::string>{"Q9"});
  EXPECT_EQ(file.skippedLines, 4);
}

TEST_F(QuestionFileTest, AMissingFileIsRefused) {
  QuestionFile file = readQuestionFile("NoSuch.Fil", kRoom);
  EXPECT_EQ(file.fault, QuestionFileFault::Missing);
  EXPECT_EQ(file.readings, 1);
}

// A file that keeps failing the check of the first entries is read a fixed
// number of times and then refused, with the level that failed.
struct EmptyFirstEntryCase {
  const char* name;
  std::vector<Level> levels;
  int faultLevel;
};

class EmptyFirstEntryTest : public QuestionFileTest, public ::testing::WithParamInterface<EmptyFirstEntryCase> {};

std::vector<Level> withFirstEntry(int level, Question first) {
  std::vector<Level> levels = numberedTopic(1, 2);
  levels[level - 1][0] = first;
  return levels;
}

INSTANTIATE_TEST_SUITE_P(
    Levels, EmptyFirstEntryTest,
    ::testing::Values(
        EmptyFirstEntryCase{"Level1Question", withFirstEntry(1, {"", "x*a*b*c*d*"}), 1},
        EmptyFirstEntryCase{"Level1Answers", withFirstEntry(1, {"Q", ""}), 1},
        EmptyFirstEntryCase{"Level3Answers", withFirstEntry(3, {"Q", ""}), 3},
        EmptyFirstEntryCase{"Level4Question", withFirstEntry(4, {"", "x*a*b*c*d*"}), 4},
        // Fewer than three END records: the levels after them stay empty.
        EmptyFirstEntryCase{"CutShort", {numberedLevel(1, 1, 2), numberedLevel(1, 2, 2)}, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(EmptyFirstEntryTest, IsReadAgainThenRefused) {
  QuestionFile file = read(GetParam().levels);
  EXPECT_EQ(file.fault, QuestionFileFault::FirstEntryEmpty);
  EXPECT_EQ(file.faultLevel, GetParam().faultLevel);
  EXPECT_EQ(file.readings, kMostReadings);
  for (const auto& level : file.levels) EXPECT_TRUE(level.empty());
}

TEST_F(QuestionFileTest, TheQuestionOfTheFirstEntryOfLevelsTwoAndThreeIsNotChecked) {
  QuestionFile file = read(withFirstEntry(2, {"", "x*a*b*c*d*"}));
  EXPECT_TRUE(file.ok());
  EXPECT_EQ(file.readings, 1);
}

TEST_F(QuestionFileTest, ALevelWithNothingToAskIsRefused) {
  std::vector<Level> levels = numberedTopic(1, 2);
  levels[1] = {{"", "x*a*b*c*d*"}, {"Q", ""}};
  QuestionFile file = read(levels);
  EXPECT_EQ(file.fault, QuestionFileFault::NoUsableQuestion);
  EXPECT_EQ(file.faultLevel, 2);
}

TEST_F(QuestionFileTest, ALevelOfOnlyTypeOneQuestionsIsReadAndToldApart) {
  std::vector<Level> levels = numberedTopic(1, 2);
  levels[2] = numberedLevel(1, 3, 3, "1");
  levels[2].push_back({"", "x*a*b*c*d*"});  // an empty question cannot be asked either
  dir.writeBytes("NTSCTXT.Fil", questionFileText(levels));
  QuestionFile file = readQuestionFile("NTSCTXT.Fil", kRoom);
  ASSERT_TRUE(file.ok());
  EXPECT_EQ(file.levels[2].size(), 4u);

  QuestionBank bank(dir.path().string());
  ASSERT_TRUE(bank.load(1));
  EXPECT_FALSE(bank.canAskHidden(1, 3));
  EXPECT_TRUE(bank.canAskHidden(1, 2));
  // One question of another type is enough.
  levels[2].push_back({"3Which?", "x*a*b*c*d*"});
  dir.writeBytes("NTSCTXT.Fil", questionFileText(levels));
  ASSERT_TRUE(bank.load(1));
  EXPECT_TRUE(bank.canAskHidden(1, 3));
}

// ---- answers, types and preparing ----

TEST(QuestionTextTest, AnswersAreSplitAfterTheFirstStar) {
  using A = std::array<std::string, 4>;
  EXPECT_EQ(splitAnswers("x*Red*Blue*Green*Yellow*"), (A{"Red", "Blue", "Green", "Yellow"}));
  EXPECT_EQ(splitAnswers("anything*Red*Blue*Green*Yellow*"), (A{"Red", "Blue", "Green", "Yellow"}));
  EXPECT_EQ(splitAnswers("*Red*Blue*Green*Yellow"), (A{"Red", "Blue", "Green", "Yellow"}));
  EXPECT_EQ(splitAnswers("x*Red*Blue*"), (A{"Red", "Blue", "", ""}));
  EXPECT_EQ(splitAnswers("no stars"), (A{"", "", "", ""}));
}

TEST(QuestionTextTest, TheTypeIsALeadingDigitOneToNine) {
  EXPECT_EQ(questionType("Who?"), 0);
  EXPECT_EQ(questionType("0Who?"), 0);
  EXPECT_EQ(questionType("1Who?"), 1);
  EXPECT_EQ(questionType("9Who?"), 9);
  EXPECT_EQ(questionType("1914 was the year of what?"), 1);
  EXPECT_EQ(questionType(""), 0);
}

// The answers go into the slots the draws give: answer 1 to slot C, answer 2
// to A, answer 3 to D, answer 4 to B.
void scriptSlots(FakeServices& services) {
  for (int slot : {3, 1, 4, 2}) services.randomValues.push_back(randomPicking(slot, 4));
}

struct PrepareCase {
  const char* name;
  std::string question;
  Difficulty difficulty;
  std::optional<std::string> text;  // no value: the question is passed over
};

class PrepareTest : public ::testing::TestWithParam<PrepareCase> {};

constexpr auto MC = Difficulty::MultipleChoice;
constexpr auto Hidden = Difficulty::AnswerHidden;

INSTANTIATE_TEST_SUITE_P(
    Types, PrepareTest,
    ::testing::Values(PrepareCase{"Type0Choices", "Which colour?", MC, "Which colour?"},
                      PrepareCase{"Type0Hidden", "Which colour?", Hidden, "Which colour?"},
                      PrepareCase{"Type1Choices", "1Which colour?", MC, "Which colour?"},
                      PrepareCase{"Type1Hidden", "1Which colour?", Hidden, std::nullopt},
                      PrepareCase{"Type2Choices", "2Which colour?", MC, "Which colour?"},
                      PrepareCase{"Type2Hidden", "2Which colour?", Hidden, "Which colour?\rBlue, Yellow, Red, Green"},
                      PrepareCase{"Type4Hidden", "4Which colour?", Hidden, "Which colour?\rBlue, Yellow, Red, Green"},
                      PrepareCase{"Type3Choices", "3Which colour?", MC, "Which colour?"},
                      PrepareCase{"Type3Hidden", "3Which colour?", Hidden, "Which colour?\rBlue"},
                      PrepareCase{"Type5Choices", "5Which colour?", MC, "Which colour?"},
                      PrepareCase{"Type5Hidden", "5Which colour?", Hidden, "5Which colour?"},
                      PrepareCase{"Type9Hidden", "9Which colour?", Hidden, "9Which colour?"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(PrepareTest, BuildsTheTextForTheTypeAndMode) {
  FakeServices services;
  scriptSlots(services);
  auto prepared = prepareQuestion({GetParam().question, "x*Red*Blue*Green*Yellow*"}, GetParam().difficulty, services);
  ASSERT_EQ(prepared.has_value(), GetParam().text.has_value());
  if (!prepared) return;
  EXPECT_EQ(prepared->text, *GetParam().text);
  EXPECT_EQ(prepared->correct, "Red");
  EXPECT_EQ(prepared->choices, (std::array<std::string, 4>{"Blue", "Yellow", "Red", "Green"}));
  EXPECT_EQ(prepared->correctSlot, 2);
  EXPECT_EQ(prepared->type, questionType(GetParam().question));
}

TEST(ShuffleTest, ATakenSlotIsDrawnAgain) {
  FakeServices services;
  // Slot A for answer 1; A again, then B for answer 2; D; then C for answer 4.
  for (int slot : {1, 1, 2, 4, 1, 2, 4, 3}) services.randomValues.push_back(randomPicking(slot, 4));
  auto prepared = prepareQuestion({"Q", "x*R*W1*W2*W3*"}, MC, services);
  EXPECT_EQ(prepared->choices, (std::array<std::string, 4>{"R", "W1", "W3", "W2"}));
  EXPECT_EQ(prepared->correctSlot, 0);
  EXPECT_TRUE(services.randomValues.empty());
}

TEST(ShuffleTest, AStuckRandomSourceStillFillsEverySlot) {
  FakeServices services;  // always 0.0: slot A every time
  auto prepared = prepareQuestion({"Q", "x*R*W1*W2*W3*"}, MC, services);
  EXPECT_EQ(prepared->choices, (std::array<std::string, 4>{"R", "W1", "W2", "W3"}));
}

TEST(ShuffleTest, SeededShufflesArePinned) {
  SeededServices services(20261213);
  std::vector<std::string> orders;
  for (int i = 0; i < 6; ++i) {
    auto prepared = prepareQuestion({"Q", "x*1*2*3*4*"}, MC, services);
    std::string order;
    for (const auto& choice : prepared->choices) order += choice;
    orders.push_back(order + "/" + std::to_string(prepared->correctSlot));
  }
  EXPECT_EQ(orders, (std::vector<std::string>{"2413/2", "3142/1", "2314/2", "4231/3", "4321/3", "2431/3"}));
}

// ---- the bank and its draws ----

class QuestionBankTest : public ::testing::Test {
 protected:
  QuestionBankTest() { tictactoe_test::writeNumberedFiles(dir); }
  // The random value that draws entry `index` of a list of `count`.
  void scriptEntry(int index, int count = tictactoe_test::kFixtureCount) {
    services.randomValues.push_back(randomPicking(index, count));
  }
  std::string drawQuestion(int topic, int level) {
    DrawnQuestion drawn = bank.draw(topic, level, services);
    return drawn.entry ? drawn.entry->question : "(none)";
  }

  TempDataDir dir;
  FakeServices services;
  QuestionBank bank;
};

TEST_F(QuestionBankTest, LoadsTheFourTopicsFromTheirFiles) {
  ASSERT_TRUE(bank.loadAll());
  EXPECT_TRUE(bank.loaded());
  for (int topic = 1; topic <= kTopicCount; ++topic) {
    for (int level = 1; level <= kLevelCount; ++level) {
      EXPECT_EQ(bank.count(topic, level), 3);
      EXPECT_EQ(bank.usedCount(topic, level), 0);
    }
    EXPECT_EQ(bank.readings(topic), 1);
  }
  EXPECT_EQ(bank.entry(3, 2, 3).question, "T3 L2 Q3");
  EXPECT_EQ(bank.entry(4, 4, 1).question, "T4 L4 Q1");
  bank.clear();
  EXPECT_FALSE(bank.loaded());
  EXPECT_EQ(bank.count(3, 2), 0);
}

TEST_F(QuestionBankTest, ATopicThatCannotBeUsedLeavesTheBankEmpty) {
  std::filesystem::remove(dir.path() / "HISTXT.FIL");
  EXPECT_FALSE(bank.loadAll());
  EXPECT_FALSE(bank.loaded());
  EXPECT_EQ(bank.lastFault(), QuestionFileFault::Missing);
  EXPECT_EQ(bank.lastFaultTopic(), 3);
  EXPECT_EQ(bank.count(1, 1), 0);
}

TEST_F(QuestionBankTest, DrawsEveryQuestionOnceThenBeginsANewCycle) {
  ASSERT_TRUE(bank.loadAll());
  scriptEntry(2);
  DrawnQuestion first = bank.draw(2, 3, services);
  EXPECT_EQ(first.entry->question, "T2 L3 Q2");
  EXPECT_FALSE(first.newCycle);
  // A drawn entry is drawn again until a free one comes up.
  for (int index : {2, 3}) scriptEntry(index);
  EXPECT_EQ(drawQuestion(2, 3), "T2 L3 Q3");
  for (int index : {3, 2, 1}) scriptEntry(index);
  EXPECT_EQ(drawQuestion(2, 3), "T2 L3 Q1");
  EXPECT_EQ(bank.usedCount(2, 3), 3);
  EXPECT_TRUE(services.randomValues.empty());

  // The fourth draw begins a new cycle, in which the last one may repeat.
  scriptEntry(1);
  DrawnQuestion again = bank.draw(2, 3, services);
  EXPECT_TRUE(again.newCycle);
  EXPECT_EQ(again.entry->question, "T2 L3 Q1");
  EXPECT_EQ(bank.usedCount(2, 3), 1);
  // Every other list keeps its own cycle.
  EXPECT_EQ(bank.usedCount(2, 2), 0);
  EXPECT_EQ(bank.usedCount(1, 3), 0);
}

TEST_F(QuestionBankTest, AStuckRandomSourceStillDrawsEveryQuestion) {
  ASSERT_TRUE(bank.loadAll());
  std::set<std::string> drawn;
  for (int i = 0; i < 3; ++i) drawn.insert(drawQuestion(1, 1));
  EXPECT_EQ(drawn, (std::set<std::string>{"T1 L1 Q1", "T1 L1 Q2", "T1 L1 Q3"}));
}

TEST_F(QuestionBankTest, SeededDrawsArePinned) {
  SeededServices seeded(7);
  ASSERT_TRUE(bank.loadAll());
  std::vector<std::string> drawn;
  for (int i = 0; i < 7; ++i) {
    DrawnQuestion d = bank.draw(4, 2, seeded);
    drawn.push_back(d.entry->question.substr(6) + (d.newCycle ? "*" : ""));
  }
  // "*": the draw that began a new cycle.
  EXPECT_EQ(drawn, (std::vector<std::string>{"Q1", "Q3", "Q2", "Q3*", "Q2", "Q1", "Q2*"}));
}

TEST_F(QuestionBankTest, AnEmptyEntryMakesTheFileBeReadOnceMoreThenIsPassedOver) {
  std::vector<Level> levels = numberedTopic(1);
  levels[0][1] = {"T1 L1 Q2", ""};
  dir.writeBytes("NTSCTXT.Fil", questionFileText(levels));
  ASSERT_TRUE(bank.loadAll());

  // Entry 2 is empty: the file is read again, and entry 2 again is passed over.
  for (int index : {2, 2, 3}) scriptEntry(index);
  DrawnQuestion drawn = bank.draw(1, 1, services);
  EXPECT_EQ(drawn.entry->question, "T1 L1 Q3");
  EXPECT_FALSE(drawn.newCycle);
  EXPECT_EQ(bank.readings(1), 2);
  EXPECT_EQ(bank.usedCount(1, 1), 2);
  EXPECT_EQ(drawQuestion(1, 1), "T1 L1 Q1");
  EXPECT_EQ(bank.readings(1), 2);

  // Every entry used: the new cycle may draw the empty one again.
  for (int index : {2, 1}) scriptEntry(index);
  drawn = bank.draw(1, 1, services);
  EXPECT_TRUE(drawn.newCycle);
  EXPECT_EQ(drawn.entry->question, "T1 L1 Q1");
  EXPECT_EQ(bank.readings(1), 3);
}

TEST_F(QuestionBankTest, ReadingAgainPicksUpAFileMendedOnDisk) {
  std::vector<Level> levels = numberedTopic(1);
  levels[0][1] = {"T1 L1 Q2", ""};
  dir.writeBytes("NTSCTXT.Fil", questionFileText(levels));
  ASSERT_TRUE(bank.loadAll());
  scriptEntry(3);
  EXPECT_EQ(drawQuestion(1, 1), "T1 L1 Q3");

  // Entry 2 comes up empty and the mended file is read; what was drawn
  // before, entry 2 included, stays drawn for this cycle.
  dir.writeBytes("NTSCTXT.Fil", questionFileText(numberedTopic(1)));
  for (int index : {2, 1}) scriptEntry(index);
  EXPECT_EQ(drawQuestion(1, 1), "T1 L1 Q1");
  EXPECT_EQ(bank.readings(1), 2);
  EXPECT_EQ(bank.usedCount(1, 1), 3);

  scriptEntry(2);
  DrawnQuestion mended = bank.draw(1, 1, services);
  EXPECT_TRUE(mended.newCycle);
  EXPECT_EQ(mended.entry->question, "T1 L1 Q2");
  EXPECT_EQ(mended.entry->answers, tictactoe_test::answersFor("T1 L1 Q2"));
  EXPECT_EQ(bank.readings(1), 2);
}

TEST_F(QuestionBankTest, AFileSpoiledOnDiskLeavesTheTopicAsItWas) {
  std::vector<Level> levels = numberedTopic(1);
  levels[0][1] = {"T1 L1 Q2", ""};
  dir.writeBytes("NTSCTXT.Fil", questionFileText(levels));
  ASSERT_TRUE(bank.loadAll());
  std::filesystem::remove(dir.path() / "NTSCTXT.Fil");

  for (int index : {2, 3}) scriptEntry(index);
  EXPECT_EQ(drawQuestion(1, 1), "T1 L1 Q3");
  EXPECT_EQ(bank.count(1, 1), 3);
  EXPECT_EQ(bank.count(1, 4), 3);
}

}  // namespace
