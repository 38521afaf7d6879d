// What each phase of The Daily Planner's day page offers, with the month
// view open or closed and the fields refused or not.
#include <gtest/gtest.h>

#include "CommandSetPrinter.h"
#include "activities/planner/PlannerGame.h"

namespace {

using planner::Command;
using planner::Phase;

// Table-driven test: each case gives a phase, whether the month view is open and whether the
// fields are refused, and the exact set of commands expected.
TEST(PlannerCommandsTest, EachPhaseOffersItsCommands) {
  struct Case {
    const char* name;
    Phase phase;
    bool monthViewOpen;
    bool fieldsRefused;
    planner::Commands expected;
  };
  using C = Command;
  // In these cases, refusing the fields leaves nothing, an open month view drops SaveItem and
  // ClearItem, and ClearButton appears only for a Written day.
  const Case cases[] = {
      {"no day selected", Phase::NoDay, false, false, {C::Fields}},
      {"no day selected, fields refused", Phase::NoDay, false, true, {}},
      {"a day whose page could not be read", Phase::Unread, false, false, {C::Fields}},
      {"an unread day after a refusal", Phase::Unread, false, true, {}},
      {"a day never written", Phase::Unwritten, false, false,
       {C::Fields, C::ViewMonth, C::SaveButton, C::Copy, C::SaveItem, C::ClearItem}},
      {"a written or changed day", Phase::Written, false, false,
       {C::Fields, C::ViewMonth, C::SaveButton, C::ClearButton, C::Copy, C::SaveItem, C::ClearItem}},
      {"a written day under the month view", Phase::Written, true, false,
       {C::Fields, C::ViewMonth, C::SaveButton, C::ClearButton, C::Copy}},
      {"a day never written under the month view", Phase::Unwritten, true, false,
       {C::Fields, C::ViewMonth, C::SaveButton, C::Copy}},
      {"no day under the month view", Phase::NoDay, true, false, {C::Fields}},
  };
  for (const Case& c : cases) {
    // The case name is streamed with each failure, so a failure shows which case broke.
    EXPECT_EQ(planner::commandsFor(c.phase, c.monthViewOpen, c.fieldsRefused), c.expected) << c.name;
  }
}

}  // namespace
