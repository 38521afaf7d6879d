// What each phase of Birthyear Information offers, with and without the
// cost chart shown and changes made to the notes.
#include <gtest/gtest.h>

#include "CommandSetPrinter.h"
#include "activities/birthyear/BirthyearGame.h"

namespace {

using birthyear::Command;
using birthyear::Phase;

TEST(BirthyearCommandsTest, EachPhaseOffersItsCommands) {
  struct Case {
    const char* name;
    Phase phase;
    bool chartShown;
    bool edited;
    birthyear::Commands expected;
  };
  using C = Command;
  const Case cases[] = {
      {"browsing", Phase::Browsing, false, false, {C::InputEdit, C::Exit}},
      {"browsing under the chart", Phase::Browsing, true, false, {C::Exit}},
      {"input panel open, no side yet", Phase::ChoosingSide, false, false, {C::SeriousSide, C::LighterSide}},
      {"input panel under the chart", Phase::ChoosingSide, true, false, {C::SeriousSide, C::LighterSide}},
      {"editing the serious side", Phase::EditingSerious, false, false, {C::LighterSide}},
      {"editing the serious side, changed", Phase::EditingSerious, false, true, {C::LighterSide, C::Save}},
      {"editing the lighter side", Phase::EditingLighter, false, false, {C::SeriousSide}},
      {"editing the lighter side, changed", Phase::EditingLighter, false, true, {C::SeriousSide, C::Save}},
  };
  for (const Case& c : cases) EXPECT_EQ(birthyear::commandsFor(c.phase, c.chartShown, c.edited), c.expected) << c.name;
}

}  // namespace
