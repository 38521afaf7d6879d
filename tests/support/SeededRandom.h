#pragma once
// Random values from a fixed seed, for tests that play many draws: the
// standard engines give the same output on every platform, so a draw made
// from them can be pinned. Values are the engine's output over (max + 1), in
// [0, 1) as core::Services::random() promises.
#include <random>

#include "FakeServices.h"

namespace testing_support {

template <class Engine = std::mt19937>
class SeededRandom {
 public:
  explicit SeededRandom(unsigned seed) : engine_(seed) {}
  double operator()() { return static_cast<double>(engine_()) / (static_cast<double>(Engine::max()) + 1.0); }

 private:
  Engine engine_;
};

// Scripts `count` seeded values into the fake services' random answers.
template <class Engine = std::mt19937>
void scriptSeededRandom(FakeServices& services, unsigned seed, int count) {
  SeededRandom<Engine> random(seed);
  for (int i = 0; i < count; ++i) services.randomValues.push_back(random());
}

// Fake services whose random source never runs out: every draw comes from
// the seeded engine.
template <class Engine = std::mt19937>
class SeededServices : public FakeServices {
 public:
  explicit SeededServices(unsigned seed) : random_(seed) {}
  double random() override { return random_(); }

 private:
  SeededRandom<Engine> random_;
};

}  // namespace testing_support
