// The game contract's waits: each shows the current view before it waits,
// so the screen is never stale behind a message, a pause or a sound.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FakeServices.h"
#include "core/ActivityGame.h"

using testing_support::FakeServices;

namespace {

struct StepView {
  int step = 0;
};

class StepGame : public core::ActivityGame<StepView> {
 public:
  explicit StepGame(core::Services& services) : ActivityGame(services) {}
  bool open() override { return true; }
  bool confirmExit() override { return true; }

  // Moves to the next step, then runs one of the contract's waits.
  void stepThen(const std::function<void(StepGame&)>& wait) {
    operation([&] {
      ++view_.step;
      wait(*this);
    });
  }

  using ActivityGame::ask;
  using ActivityGame::beep;
  using ActivityGame::pause;
  using ActivityGame::play;
  using ActivityGame::say;
  using ActivityGame::wait;
};

TEST(ActivityGameTest, EveryWaitPublishesTheViewFirst) {
  core::ProgramState state;
  state.correctSound = "right.wav";
  state.incorrectSound = "10";
  struct Case {
    const char* name;
    std::function<void(StepGame&)> wait;
    std::string event;
  };
  const Case cases[] = {
      {"ask",
       [](StepGame& g) {
         g.ask(core::MessageIcon::Question, core::MessageButtons::YesNo, "Question", "Text", core::Answer::No);
       },
       "ask:Question"},
      {"say", [](StepGame& g) { g.say(core::MessageIcon::Information, "Note", "Text"); }, "ask:Note"},
      {"pause", [](StepGame& g) { g.pause(2); }, "wait:2000"},
      {"wait", [](StepGame& g) { g.wait(90); }, "wait:90"},
      {"beep", [](StepGame& g) { g.beep(); }, "beep"},
      {"correct cue", [&state](StepGame& g) { g.play(core::AnswerCue::Correct, state); }, "unplayable:right.wav"},
      {"incorrect cue", [&state](StepGame& g) { g.play(core::AnswerCue::Incorrect, state); }, "beep"},
      {"wav file", [](StepGame& g) { g.play(std::string("tune.wav")); }, "unplayable:tune.wav"},
  };
  for (const Case& c : cases) {
    FakeServices services;
    StepGame game(services);
    game.subscribe([&services](const StepView& view) { services.events.push_back("show:" + std::to_string(view.step)); });
    game.stepThen(c.wait);
    ASSERT_GE(services.events.size(), 2u) << c.name;
    EXPECT_EQ(services.events[0], "show:1") << c.name;
    EXPECT_EQ(services.events[1], c.event) << c.name;
    EXPECT_EQ(services.events.back(), "show:1") << c.name << ": the operation publishes at its end";
  }
}

TEST(ActivityGameTest, PauseEndsOnTheClocksSecondAsThePauseRuleSays) {
  FakeServices services;
  services.clock.millisecond = 700;
  StepGame game(services);
  game.stepThen([](StepGame& g) { g.pause(1); });
  EXPECT_EQ(services.events, (std::vector<std::string>{"wait:300"}));
}

}  // namespace
