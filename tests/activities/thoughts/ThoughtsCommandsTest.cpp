// What each phase of General and Humorous Thoughts offers, with and without
// a thought on display.
#include <gtest/gtest.h>

#include "CommandSetPrinter.h"
#include "activities/thoughts/ThoughtsGame.h"

namespace {

using thoughts::Command;
using thoughts::Phase;
using thoughts::ThoughtsKind;

TEST(ThoughtsCommandsTest, EachPhaseOffersItsCommands) {
  struct Case {
    const char* name;
    ThoughtsKind kind;
    Phase phase;
    bool thoughtOnDisplay;
    thoughts::Commands expected;
  };
  using C = Command;
  const ThoughtsKind general = ThoughtsKind::General;
  const ThoughtsKind humorous = ThoughtsKind::Humorous;
  const Case cases[] = {
      {"general, nothing shown yet", general, Phase::Ready, false,
       {C::Start, C::StartItem, C::NextItem, C::SearchOrRestButton, C::EditMenu}},
      {"general, a thought shown", general, Phase::Ready, true,
       {C::Start, C::StartItem, C::NextItem, C::SearchOrRestButton, C::EditMenu, C::Print, C::Copy}},
      {"general, searching without a match", general, Phase::Searching, false, {C::SearchOrRestButton, C::EditMenu}},
      {"general, searching with a match shown", general, Phase::Searching, true,
       {C::SearchOrRestButton, C::EditMenu, C::Print, C::Copy}},
      {"humorous, nothing shown yet", humorous, Phase::Ready, false, {C::Start, C::StartItem, C::NextItem}},
      {"humorous, the opening told", humorous, Phase::Telling, true,
       {C::StartItem, C::SearchOrRestButton, C::RestItem, C::Print, C::Copy}},
      {"humorous, the whole story told", humorous, Phase::Ready, true,
       {C::Start, C::StartItem, C::NextItem, C::Print, C::Copy}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(thoughts::commandsFor(c.kind, c.phase, c.thoughtOnDisplay), c.expected) << c.name;
  }
}

}  // namespace
