// The command set every game derives from its phase, and the copy of a set
// onto a view's flags.
#include <gtest/gtest.h>

#include "CommandSetPrinter.h"
#include "core/PhaseCommands.h"

namespace {

enum class Command { First, Second, Third };
using Commands = core::CommandSet<Command>;

struct View {
  bool first = false;
  bool second = true;
  bool secondItem = true;
  bool third = true;
  bool unlisted = true;
};

TEST(PhaseCommandsTest, WithAndWithoutAddAndTakeOutOneCommand) {
  const Commands both{Command::First, Command::Third};
  EXPECT_EQ(both.with(Command::Second), (Commands{Command::First, Command::Second, Command::Third}));
  EXPECT_EQ(both.with(Command::First, false), Commands{Command::Third});
  EXPECT_EQ(both.without(Command::Third).without(Command::Second), Commands{Command::First});
  EXPECT_EQ(both.with(Command::Second, false), both);
  EXPECT_FALSE(Commands{}.offers(Command::First));
}

TEST(PhaseCommandsTest, ShowCommandsSetsEveryListedFlagAndLeavesTheRest) {
  static constexpr core::CommandFlag<Command, View> kFlags[] = {
      {Command::First, &View::first},
      {Command::Second, &View::second},
      {Command::Second, &View::secondItem},
      {Command::Third, &View::third},
  };
  View view;
  core::showCommands(view, Commands{Command::First}, kFlags);
  EXPECT_TRUE(view.first);
  EXPECT_FALSE(view.second);
  EXPECT_FALSE(view.secondItem);
  EXPECT_FALSE(view.third);
  EXPECT_TRUE(view.unlisted);

  core::showCommands(view, Commands{Command::Second}, kFlags);
  EXPECT_FALSE(view.first);
  EXPECT_TRUE(view.second);
  EXPECT_TRUE(view.secondItem);
}

}  // namespace
