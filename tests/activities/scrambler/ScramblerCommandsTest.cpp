// What each phase of the Word Scrambler offers, for one and for several players.
#include <gtest/gtest.h>

#include "CommandSetPrinter.h"
#include "activities/scrambler/ScramblerGame.h"

namespace {

using scrambler::Command;
using scrambler::Phase;

// Each row names a phase and a player count and lists, in order, the commands commandsFor must
// return; the row's name goes into the failure message so a mismatch says which row broke.
TEST(ScramblerCommandsTest, EachPhaseOffersItsCommands) {
  struct Case {
    const char* name;
    Phase phase;
    int players;
    scrambler::Commands expected;
  };
  // Per these rows, Unloaded offers nothing for any player count, TurnRule appears only in Idle
  // and only with two or more players, and Playing offers Check alone.
  const Case cases[] = {
      {"no usable word file", Phase::Unloaded, 1, {}},
      {"no usable word file, two players", Phase::Unloaded, 2, {}},
      {"between words, one player", Phase::Idle, 1, {Command::Options, Command::Start}},
      {"between words, two players", Phase::Idle, 2, {Command::Options, Command::TurnRule, Command::Start}},
      {"between words, four players", Phase::Idle, 4, {Command::Options, Command::TurnRule, Command::Start}},
      {"a word in play", Phase::Playing, 1, {Command::Check}},
      {"a word in play, three players", Phase::Playing, 3, {Command::Check}},
  };
  for (const Case& c : cases) EXPECT_EQ(scrambler::commandsFor(c.phase, c.players), c.expected) << c.name;
}

}  // namespace
