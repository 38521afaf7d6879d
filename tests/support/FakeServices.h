#pragma once
// A Services double for tests: records every call in order, answers message
// boxes, input boxes and the colour dialog from scripts, plays nothing, and
// has a clock that only moves when a pause or wait asks it to.
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Services.h"

namespace testing_support {

// The random value in [0, 1) for which Int(n * r) + 1 gives `value`: how a
// test scripts a draw of the value-th of n choices.
inline double randomPicking(int value, int n) { return (value - 0.5) / n; }

struct AskedMessage {
  core::MessageIcon icon;
  core::MessageButtons buttons;
  std::string title;
  std::string text;
};

class FakeServices : public core::Services {
 public:
  // --- scripts (consumed front first; empty script gives the default) ---
  std::deque<core::Answer> answers;                      // default: Ok / Yes / first button
  std::deque<std::optional<std::string>> inputAnswers;   // default: cancel
  std::deque<std::optional<core::Color>> colorAnswers;   // default: cancel
  std::deque<double> randomValues;                       // default: 0.0 (strict: a failure)
  std::map<std::string, bool> playableFiles;             // file name -> plays; others fail
  core::Color buttonFace = 0xC0C0C0;

  // --- what happened ---
  std::vector<AskedMessage> messages;
  std::vector<std::string> events;  // "beep", "play:chime.wav", "pointer:busy", "wait:1000", ...
  std::vector<std::string> inputPrompts;
  std::vector<core::Color> colorDialogStarts;
  int beeps = 0;
  int reseeds = 0;
  core::Pointer currentPointer = core::Pointer::Normal;
  core::ClockTime clock{2026, 12, 13, 12, 0, 0, 0};
  // Called at every wait, after the clock moved: lets a test act "during" a pause.
  std::function<void()> onWait;
  // Strict: a question (Yes/No, input box, colour dialog) with no scripted
  // answer, or a random draw after the script ran out, fails the test
  // instead of quietly answering Yes, Cancel or 0.0.
  bool strict = false;

  core::Answer ask(core::MessageIcon icon, core::MessageButtons buttons, const std::string& title,
                   const std::string& text, core::Answer defaultButton) override;
  // Recorded as "long-text:<title>" ("long-text-cut:<title>" for a text
  // that is only the beginning of a longer one), then asked as the plain
  // message it is by default.
  void showLongText(const std::string& title, const std::string& text, bool cut) override {
    events.push_back((cut ? "long-text-cut:" : "long-text:") + title);
    core::Services::showLongText(title, text, cut);
  }
  std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                      const std::string& initial) override;
  std::optional<core::Color> chooseColor(core::Color initial) override;
  core::Color buttonFaceColor() override { return buttonFace; }
  void beep() override;
  bool playWavAndWait(const std::string& fileName) override;
  void setPointer(core::Pointer shape) override;
  core::Pointer pointer() const override { return currentPointer; }
  core::ClockTime now() override { return clock; }
  void waitUntil(const core::ClockTime& moment) override;
  double random() override;
  void reseedRandomFromClock() override { ++reseeds; }

  void advanceMilliseconds(long long ms);
  // Texts of every message asked so far, in order.
  std::vector<std::string> messageTexts() const;
};

}  // namespace testing_support
