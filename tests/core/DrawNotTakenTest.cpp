// Drawing a number not drawn yet: what the scripted random values give, and
// what a source that keeps hitting taken numbers gives after the cap.
#include <gtest/gtest.h>

#include <optional>

#include "FakeServices.h"
#include "core/DrawNotTaken.h"

using testing_support::FakeServices;
using testing_support::randomPicking;

namespace {

struct DrawCase {
  const char* name;
  int n;
  std::vector<bool> taken;
  std::vector<int> draws;  // the scripted draws, as numbers from 1 to n
  int expected;
  int randomsUsed;
};

class DrawNotTakenTest : public ::testing::TestWithParam<DrawCase> {};

TEST_P(DrawNotTakenTest, TakesTheFirstFreeDraw) {
  const DrawCase& c = GetParam();
  FakeServices services;
  services.strict = true;
  for (int d : c.draws) services.randomValues.push_back(randomPicking(d, c.n));
  EXPECT_EQ(core::drawNotTaken(services, c.n, c.taken), c.expected);
  EXPECT_EQ(static_cast<int>(c.draws.size() - services.randomValues.size()), c.randomsUsed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DrawNotTakenTest,
    ::testing::Values(DrawCase{"NothingTaken", 5, {false, false, false, false, false}, {3, 1}, 3, 1},
                      DrawCase{"RedrawsWhileTaken", 5, {true, false, true, false, false}, {1, 3, 1, 4, 2}, 4, 4},
                      DrawCase{"OneFreeAtTheEnd", 4, {true, true, true, false}, {2, 1, 4}, 4, 3},
                      DrawCase{"OneChoice", 1, {false}, {1}, 1, 1},
                      DrawCase{"FlagsShorterThanNCountAsFree", 6, {true, true}, {1, 6}, 6, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DrawNotTakenCapTest, AfterTheCapOneMoreDrawPicksAmongTheFreeNumbers) {
  struct Case {
    int n;
    std::vector<bool> taken;
    int stuckOn;
    std::optional<double> lastDraw;  // none: the script has run out (0.0)
    int expected;
  };
  for (const Case& c : {Case{5, {false, true, true, false, true}, 2, randomPicking(2, 2), 4},  // the 2nd of 1, 4
                        Case{5, {false, true, true, false, true}, 3, randomPicking(1, 2), 1},  // the 1st of 1, 4
                        Case{6, {true, true, true, true, true, false}, 1, std::nullopt, 6},    // the only one
                        Case{3, {true, true, true}, 2, std::nullopt, 2}}) {                    // none free: the last draw
    FakeServices services;
    services.randomValues.assign(core::kMostDrawMisses, randomPicking(c.stuckOn, c.n));
    if (c.lastDraw) services.randomValues.push_back(*c.lastDraw);
    EXPECT_EQ(core::drawNotTaken(services, c.n, c.taken), c.expected) << "stuck on " << c.stuckOn;
    EXPECT_TRUE(services.randomValues.empty()) << "the cap is reached after exactly kMostDrawMisses draws";
  }
}

TEST(DrawNotTakenCapTest, AHitOnTheLastAllowedDrawIsStillTaken) {
  FakeServices services;
  services.randomValues.assign(core::kMostDrawMisses - 1, randomPicking(1, 3));
  services.randomValues.push_back(randomPicking(3, 3));
  EXPECT_EQ(core::drawNotTaken(services, 3, std::vector<bool>{true, false, false}), 3);
}

}  // namespace
