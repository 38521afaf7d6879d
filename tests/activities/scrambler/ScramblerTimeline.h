#pragma once
// Turns what a ScramblerGame publishes into readable lines ("info:Very Good
// - That is CORRECT! (right)", "first:CAT (right)", "pointer:second +703"),
// merged with the calls the fake services record (sounds, messages, waits),
// so a test can assert a whole word as one list. Only changes are written.
// Every field of the view is either described or named in the list of
// fields the timeline leaves out on purpose; a change to any other field
// gives the line "unlisted change", so a field added to the view later
// cannot change unseen.
#include <ostream>
#include <string>
#include <vector>

#include "FakeServices.h"
#include "activities/scrambler/ScramblerGame.h"

namespace scrambler_testing {

class ScramblerTimeline {
 public:
  ScramblerTimeline(scrambler::ScramblerGame& game, testing_support::FakeServices& services);

  // Forgets everything so far; the game's current view becomes the baseline.
  void reset();
  // The lines since the last reset.
  std::vector<std::string> lines() const { return services_.events; }

 private:
  void record(const scrambler::ScramblerView& view);

  scrambler::ScramblerGame& game_;
  testing_support::FakeServices& services_;
  scrambler::ScramblerView last_;
};

// Every field of a view, one "name:value" line each: how a whole view is
// compared and printed.
std::vector<std::string> describe(const scrambler::ScramblerView& view);

}  // namespace scrambler_testing

namespace scrambler {
// Lets gtest print a whole view when two views differ.
void PrintTo(const ScramblerView& view, std::ostream* out);
}  // namespace scrambler
