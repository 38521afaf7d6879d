#pragma once
// Small question files for the Knowledge Tic-Tac-Toe tests, written the way
// the shipped ones are: Windows-1252, CR LF, a field quoted when it holds a
// comma, "END" after levels 1 to 3.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "TempDataDir.h"
#include "activities/tictactoe/QuestionBank.h"

namespace tictactoe_test {

struct Question {
  std::string question;
  std::string answers;  // as stored: "x*right*wrong*wrong*wrong*"
};
using Level = std::vector<Question>;

inline std::string field(const std::string& text) {
  return text.find(',') == std::string::npos ? text : "\"" + text + "\"";
}

// `levels` may hold fewer than four levels (a file cut short) or more
// records than a level's room.
inline std::string questionFileText(const std::vector<Level>& levels) {
  std::string text;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    for (const auto& q : levels[i]) text += field(q.question) + "," + field(q.answers) + "\r\n";
    if (i + 1 < tictactoe::kLevelCount) text += "END,END\r\n";
  }
  return text;
}

inline std::string answersFor(const std::string& name) {
  return "x*" + name + " right*" + name + " wrong 1*" + name + " wrong 2*" + name + " wrong 3*";
}

// `count` questions named "T<topic> L<level> Q<n>", each prefixed by `type`
// (empty for type 0), with answers named after the question.
inline Level numberedLevel(int topic, int level, int count, const std::string& type = {}) {
  Level questions;
  for (int n = 1; n <= count; ++n) {
    std::string name = "T" + std::to_string(topic) + " L" + std::to_string(level) + " Q" + std::to_string(n);
    questions.push_back({type + name, answersFor(name)});
  }
  return questions;
}

// The number of questions per level in the standard test files.
inline constexpr int kFixtureCount = 3;

inline std::vector<Level> numberedTopic(int topic, int count = kFixtureCount) {
  std::vector<Level> levels;
  for (int level = 1; level <= tictactoe::kLevelCount; ++level) levels.push_back(numberedLevel(topic, level, count));
  return levels;
}

// Writes the four topic files, each with `count` numbered questions per level.
inline void writeNumberedFiles(const testing_support::TempDataDir& dir, int count = kFixtureCount) {
  for (const auto& topic : tictactoe::kTopics) {
    dir.writeBytes(topic.fileName, questionFileText(numberedTopic(topic.number, count)));
  }
}

}  // namespace tictactoe_test
