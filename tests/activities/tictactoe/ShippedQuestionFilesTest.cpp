// The four question files we ship, loaded through the program's own reader:
// every level filled exactly to its room, four distinct non-empty answers
// per question, no question twice in a file, and something to ask in every
// level with the answers hidden.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "FakeServices.h"
#include "activities/tictactoe/QuestionBank.h"

using namespace tictactoe;

namespace {

const std::string kDataDir = QUILLORA_SHIPPED_DATA_DIR;

class ShippedQuestionFileTest : public ::testing::TestWithParam<QuizTopic> {};

INSTANTIATE_TEST_SUITE_P(Topics, ShippedQuestionFileTest, ::testing::ValuesIn(kTopics),
                         [](const auto& info) { return "Topic" + std::to_string(info.param.number); });

TEST_P(ShippedQuestionFileTest, FillsEveryLevelToItsRoomWithWellFormedQuestions) {
  const QuizTopic& topic = GetParam();
  const LevelRoom& room = kLevelRoom[topic.number - 1];
  QuestionFile file = readQuestionFile(kDataDir + "/" + topic.fileName, room);
  ASSERT_TRUE(file.ok()) << topic.fileName << ": fault " << static_cast<int>(file.fault) << " in level "
                         << file.faultLevel;
  EXPECT_EQ(file.readings, 1);
  EXPECT_EQ(file.ignoredEntries, 0) << topic.fileName << " holds more questions than its room";

  std::set<std::string> questions;
  for (int level = 1; level <= kLevelCount; ++level) {
    const auto& entries = file.levels[level - 1];
    EXPECT_EQ(static_cast<int>(entries.size()), room[level - 1]) << topic.fileName << " level " << level;
    int typeOne = 0;
    for (const QuestionEntry& entry : entries) {
      const std::string where = std::string(topic.fileName) + " level " + std::to_string(level) + ": " + entry.question;
      EXPECT_FALSE(entry.question.empty()) << where;
      EXPECT_TRUE(questions.insert(entry.question).second) << "asked twice: " << where;
      typeOne += questionType(entry.question) == 1;

      // "x*a1*a2*a3*a4*": five stars, the last one closing the field, so no
      // answer holds a star.
      EXPECT_EQ(std::count(entry.answers.begin(), entry.answers.end(), '*'), 5) << where;
      EXPECT_TRUE(entry.answers.ends_with('*')) << where;
      const auto answers = splitAnswers(entry.answers);
      const std::set<std::string> distinct(answers.begin(), answers.end());
      EXPECT_EQ(distinct.size(), 4u) << "a choice twice: " << where;
      for (const std::string& answer : answers) EXPECT_FALSE(answer.empty()) << where;
      // A wrong choice that ended with the right answer would be taken as right.
      for (int wrong = 1; wrong < 4; ++wrong) EXPECT_FALSE(answers[wrong].ends_with(answers[0])) << where;
    }
    EXPECT_LT(typeOne, room[level - 1]) << topic.fileName << " level " << level << " is all type 1";
  }
}

// A question that names a year gives away the question that asks for it
// ("In which year did ..."): no question's text holds a number of three or
// more digits that another question of the file has for its right answer.
TEST_P(ShippedQuestionFileTest, NoQuestionStatesTheYearAnotherOneAsksFor) {
  const QuizTopic& topic = GetParam();
  const QuestionFile file = readQuestionFile(kDataDir + "/" + topic.fileName, kLevelRoom[topic.number - 1]);
  ASSERT_TRUE(file.ok());
  auto leadingNumber = [](const std::string& text) {
    std::size_t digits = 0;
    while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits]))) ++digits;
    return digits >= 3 ? text.substr(0, digits) : std::string();
  };
  auto holdsNumber = [](const std::string& text, const std::string& number) {
    for (std::size_t at = text.find(number); at != std::string::npos; at = text.find(number, at + 1)) {
      const bool digitBefore = at > 0 && std::isdigit(static_cast<unsigned char>(text[at - 1]));
      const std::size_t after = at + number.size();
      const bool digitAfter = after < text.size() && std::isdigit(static_cast<unsigned char>(text[after]));
      if (!digitBefore && !digitAfter) return true;
    }
    return false;
  };
  std::vector<const QuestionEntry*> entries;
  for (const auto& level : file.levels)
    for (const QuestionEntry& entry : level) entries.push_back(&entry);
  for (const QuestionEntry* asking : entries) {
    const std::string number = leadingNumber(splitAnswers(asking->answers)[0]);
    if (number.empty()) continue;
    for (const QuestionEntry* other : entries) {
      if (other == asking) continue;
      EXPECT_FALSE(holdsNumber(other->question, number))
          << topic.fileName << ": \"" << other->question << "\" gives away \"" << asking->question << "\"";
    }
  }
}

TEST(ShippedQuestionBankTest, LoadsAllFourFiles) {
  QuestionBank bank(kDataDir);
  ASSERT_TRUE(bank.loadAll());
  for (int topic = 1; topic <= kTopicCount; ++topic) {
    for (int level = 1; level <= kLevelCount; ++level) {
      EXPECT_EQ(bank.count(topic, level), kLevelRoom[topic - 1][level - 1]);
    }
  }
}

}  // namespace
