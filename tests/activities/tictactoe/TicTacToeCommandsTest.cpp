// What each phase of Knowledge Tic-Tac-Toe offers.
#include <gtest/gtest.h>

#include "CommandSetPrinter.h"
#include "activities/tictactoe/TicTacToeGame.h"

namespace {

using tictactoe::Command;
using tictactoe::Difficulty;
using tictactoe::Phase;

// Each phase is paired with both difficulties. Every hidden-answer row expects its multiple-choice
// row plus Reveal, and a question asked under multiple choice expects an empty set.
TEST(TicTacToeCommandsTest, EachPhaseOffersItsCommands) {
  struct Case {
    const char* name;
    Phase phase;
    Difficulty difficulty;
    tictactoe::Commands expected;
  };
  const Case cases[] = {
      {"no game under way", Phase::Ready, Difficulty::MultipleChoice, {Command::Start, Command::Options}},
      {"choosing a square", Phase::Choosing, Difficulty::MultipleChoice, {Command::Options}},
      {"a question asked", Phase::Asking, Difficulty::MultipleChoice, {}},
      {"no game under way, answers hidden", Phase::Ready, Difficulty::AnswerHidden,
       {Command::Start, Command::Options, Command::Reveal}},
      {"choosing a square, answers hidden", Phase::Choosing, Difficulty::AnswerHidden,
       {Command::Options, Command::Reveal}},
      {"a question asked, answers hidden", Phase::Asking, Difficulty::AnswerHidden, {Command::Reveal}},
  };
  // The case name goes into the failure message so a mismatch names its row. EXPECT_EQ needs
  // Commands to compare with ==.
  for (const Case& c : cases) EXPECT_EQ(tictactoe::commandsFor(c.phase, c.difficulty), c.expected) << c.name;
}

}  // namespace
