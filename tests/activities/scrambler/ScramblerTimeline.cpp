#include "ScramblerTimeline.h"

namespace scrambler_testing {

using scrambler::ScramblerView;

namespace {

std::string withBars(std::string text) {
  for (char& ch : text)
    if (ch == '\r') ch = '|';
  return text;
}
std::string text(bool on) { return on ? "on" : "off"; }
std::string text(int n) { return std::to_string(n); }
std::string text(const std::string& s) { return withBars(s); }
std::string text(scrambler::BoxLook look) {
  switch (look) {
    case scrambler::BoxLook::Plain: return "plain";
    case scrambler::BoxLook::Active: return "active";
    case scrambler::BoxLook::Right: return "right";
    case scrambler::BoxLook::Wrong: return "wrong";
  }
  return "?";
}
std::string text(scrambler::InfoTone tone) {
  switch (tone) {
    case scrambler::InfoTone::Normal: return "normal";
    case scrambler::InfoTone::Right: return "right";
    case scrambler::InfoTone::Wrong: return "wrong";
  }
  return "?";
}
std::string text(scrambler::AttemptRow row) {
  switch (row) {
    case scrambler::AttemptRow::None: return "none";
    case scrambler::AttemptRow::First: return "first";
    case scrambler::AttemptRow::Second: return "second";
  }
  return "?";
}
std::string text(scrambler::TurnRule rule) { return rule == scrambler::TurnRule::UntilWrong ? "until wrong" : "next player"; }
std::string text(scrambler::TimerOption option) { return option == scrambler::TimerOption::On ? "on" : "off"; }
std::string text(const core::FocusRequest<scrambler::FocusTarget>& focus) {
  const char* names[] = {"start", "first box", "second box"};
  return std::string(names[static_cast<int>(focus.target)]) + " #" + std::to_string(focus.serial);
}
std::string text(const scrambler::ScoreBoxView& box) {
  if (!box.shown) return "hidden";
  return box.caption + (box.active ? "" : " (inactive)") + (box.scoreShown ? " " + box.scoreText : "");
}
std::string text(unsigned color) { return "#" + std::to_string(color); }

// Calls `visit(name, fieldOfA, fieldOfB)` for every field of the view.
template <class A, class Visit>
void forEachField(A& a, const ScramblerView& b, Visit&& visit) {
#define QUILLORA_FIELD(name) visit(#name, a.name, b.name)
  QUILLORA_FIELD(loadFailed);
  QUILLORA_FIELD(panelColor);
  QUILLORA_FIELD(scrambledText);
  QUILLORA_FIELD(firstText);
  QUILLORA_FIELD(secondText);
  QUILLORA_FIELD(firstLook);
  QUILLORA_FIELD(secondLook);
  QUILLORA_FIELD(activeRow);
  QUILLORA_FIELD(infoText);
  QUILLORA_FIELD(infoTone);
  QUILLORA_FIELD(helpText);
  QUILLORA_FIELD(statusText);
  for (std::size_t i = 0; i < a.scoreBoxes.size(); ++i) {
    visit(("scoreBox" + std::to_string(i + 1)).c_str(), a.scoreBoxes[i], b.scoreBoxes[i]);
  }
  QUILLORA_FIELD(accuracyShown);
  QUILLORA_FIELD(accuracyPercent);
  QUILLORA_FIELD(gaugeLabel);
  QUILLORA_FIELD(gaugePercent);
  QUILLORA_FIELD(gaugeText);
  QUILLORA_FIELD(countdownShown);
  QUILLORA_FIELD(countdownText);
  QUILLORA_FIELD(countdownBarPercent);
  QUILLORA_FIELD(countdownRunning);
  QUILLORA_FIELD(countdownRestarts);
  QUILLORA_FIELD(pointerRow);
  QUILLORA_FIELD(pointerDropTwips);
  QUILLORA_FIELD(smileShown);
  QUILLORA_FIELD(panelsOn);
  QUILLORA_FIELD(players);
  QUILLORA_FIELD(level);
  QUILLORA_FIELD(turnRule);
  QUILLORA_FIELD(timer);
  QUILLORA_FIELD(helpOn);
  QUILLORA_FIELD(optionsEnabled);
  QUILLORA_FIELD(turnRuleEnabled);
  QUILLORA_FIELD(startEnabled);
  QUILLORA_FIELD(checkEnabled);
  QUILLORA_FIELD(wordInPlay);
  QUILLORA_FIELD(startCaption);
  QUILLORA_FIELD(nextMenuShown);
  QUILLORA_FIELD(focus);
#undef QUILLORA_FIELD
}

}  // namespace

std::vector<std::string> describe(const ScramblerView& view) {
  std::vector<std::string> lines;
  const ScramblerView copy = view;
  forEachField(copy, view, [&](const char* name, const auto& field, const auto&) {
    lines.push_back(std::string(name) + ":" + text(field));
  });
  return lines;
}

ScramblerTimeline::ScramblerTimeline(scrambler::ScramblerGame& game, testing_support::FakeServices& services)
    : game_(game), services_(services) {
  game_.subscribe([this](const ScramblerView& view) { record(view); });
  reset();
}

void ScramblerTimeline::reset() {
  last_ = game_.view();
  services_.events.clear();
  services_.messages.clear();
}

void ScramblerTimeline::record(const ScramblerView& view) {
  // Rebuilt from the last view by copying each field the timeline knows:
  // if it still differs from the new view, a field changed that no line shows.
  ScramblerView rebuilt = last_;
  forEachField(rebuilt, view, [&](const char* name, auto& field, const auto& now) {
    // The pointer's slide steps are one line each; the timeline shows them.
    if (!(field == now)) services_.events.push_back(std::string(name) + ":" + text(now));
    field = now;
  });
  if (!(rebuilt == view)) services_.events.push_back("unlisted change");
  last_ = view;
}

}  // namespace scrambler_testing

namespace scrambler {
void PrintTo(const ScramblerView& view, std::ostream* out) {
  for (const std::string& line : scrambler_testing::describe(view)) *out << "\n  " << line;
}
}  // namespace scrambler
