#pragma once
// Services for the benchmarks: every message is answered at once (OK, or
// the answer a benchmark sets), nothing plays or waits, the clock stands
// still and random draws come from a fixed seed, so each run does the same work.
#include <random>

#include "core/Services.h"

namespace bench_support {

class SilentServices : public core::Services {
 public:
  core::Answer answer = core::Answer::Ok;
  core::ClockTime today{};

  core::Answer ask(core::MessageIcon, core::MessageButtons, const std::string&, const std::string&,
                   core::Answer) override {
    return answer;
  }
  std::optional<std::string> inputBox(const std::string&, const std::string&, const std::string&) override {
    return std::nullopt;
  }
  std::optional<core::Color> chooseColor(core::Color) override { return std::nullopt; }
  core::Color buttonFaceColor() override { return core::kLightGrey; }
  void beep() override {}
  bool playWavAndWait(const std::string&) override { return true; }
  void setPointer(core::Pointer shape) override { pointer_ = shape; }
  core::Pointer pointer() const override { return pointer_; }
  core::ClockTime now() override { return today; }
  void waitUntil(const core::ClockTime&) override {}
  double random() override { return std::uniform_real_distribution<double>(0.0, 1.0)(generator_); }
  void reseedRandomFromClock() override {}

 private:
  core::Pointer pointer_ = core::Pointer::Normal;
  std::mt19937_64 generator_{2026};
};

}  // namespace bench_support
