#include "HangmanTimeline.h"

#include <cctype>

namespace hangman_testing {

using hangman::HangmanView;

namespace {

std::string withBars(std::string text) {
  for (char& ch : text)
    if (ch == '\r') ch = '|';
  return text;
}

const char* onOff(bool on) { return on ? "on" : "off"; }

bool isAnimationWait(const std::string& event) {
  return event == "wait:" + std::to_string(hangman::kWalkStepMilliseconds) ||
         event == "wait:" + std::to_string(hangman::kFallStepMilliseconds);
}

}  // namespace

std::string colorName(core::Color color) {
  if (color == core::kBlack) return "black";
  if (color == hangman::kBlue) return "blue";
  if (color == hangman::kRed) return "red";
  return std::to_string(color);
}

std::string boxesText(const HangmanView& view) {
  std::string text;
  for (const auto& box : view.letterBoxes) {
    if (!box.visible) continue;
    char shown = box.letter == 0 ? '_' : box.letter;
    text += box.color == hangman::kRed ? static_cast<char>(std::tolower(shown)) : shown;
  }
  return text;
}

HangmanTimeline::HangmanTimeline(hangman::HangmanGame& game, testing_support::FakeServices& services)
    : game_(game), services_(services) {
  game_.subscribe([this](const HangmanView& view) { record(view); });
  reset();
}

void HangmanTimeline::reset() {
  last_ = game_.view();
  services_.events.clear();
  services_.messages.clear();
}

void HangmanTimeline::record(const HangmanView& v) {
  auto& out = services_.events;
  const HangmanView& l = last_;
  if (v.message != l.message || v.messageColor != l.messageColor)
    out.push_back("msg:" + withBars(v.message) + " (" + colorName(v.messageColor) + ")");
  if (v.letterPanelVisible != l.letterPanelVisible || v.letterPanelText != l.letterPanelText ||
      v.letterPanelColor != l.letterPanelColor) {
    out.push_back(v.letterPanelVisible ? "letter:" + v.letterPanelText + " (" + colorName(v.letterPanelColor) + ")"
                                       : "letter:hidden");
  }
  bool allAvailable = true;
  for (const auto& b : v.letterButtons) allAvailable &= b.enabled && b.captionColor == core::kBlack;
  bool buttonsChanged = false;
  for (int i = 0; i < hangman::kLetterCount; ++i)
    buttonsChanged |= v.letterButtons[i].enabled != l.letterButtons[i].enabled ||
                      v.letterButtons[i].captionColor != l.letterButtons[i].captionColor;
  if (buttonsChanged && allAvailable) {
    out.push_back("buttons:all available");
  } else if (buttonsChanged) {
    for (int i = 0; i < hangman::kLetterCount; ++i) {
      std::string letter(1, static_cast<char>('A' + i));
      if (v.letterButtons[i].enabled != l.letterButtons[i].enabled)
        out.push_back((v.letterButtons[i].enabled ? "enabled:" : "disabled:") + letter);
      if (v.letterButtons[i].captionColor != l.letterButtons[i].captionColor)
        out.push_back(colorName(v.letterButtons[i].captionColor) + ":" + letter);
    }
  }
  if (boxesText(v) != boxesText(l)) out.push_back("boxes:" + boxesText(v));
  bool anyPart = false;
  for (int p = 0; p < hangman::kPartCount; ++p) {
    anyPart |= v.partVisible[p];
    if (v.partVisible[p] && !l.partVisible[p]) out.push_back("part:" + std::to_string(p + 1));
  }
  if (!anyPart && v.partVisible != l.partVisible) out.push_back("parts:none");
  if (v.gallowsVisible != l.gallowsVisible) out.push_back(std::string("gallows:") + onOff(v.gallowsVisible));
  if (v.platformVisible != l.platformVisible) out.push_back(std::string("platform:") + onOff(v.platformVisible));
  if (v.ropeVisible != l.ropeVisible) out.push_back(std::string("rope:") + onOff(v.ropeVisible));
  if (v.trapDoorVisible != l.trapDoorVisible) out.push_back(std::string("trapdoor:") + onOff(v.trapDoorVisible));
  if (v.trapDoorSplitVisible != l.trapDoorSplitVisible)
    out.push_back(std::string("split:") + onOff(v.trapDoorSplitVisible));
  if (v.figureLeft != l.figureLeft || v.figureTop != l.figureTop) {
    if (v.figureLeft == hangman::kFigureHomeLeft && v.figureTop == hangman::kFigureHomeTop)
      out.push_back("figure:home");
    else
      out.push_back(v.figureLeft != l.figureLeft ? "walk" : "fall");
  }
  if (v.headstoneVisible != l.headstoneVisible) out.push_back(std::string("headstone:") + onOff(v.headstoneVisible));
  if (v.speechBubbleVisible != l.speechBubbleVisible || (v.speechBubbleVisible && v.speechBubbleText != l.speechBubbleText))
    out.push_back(v.speechBubbleVisible ? "bubble:" + withBars(v.speechBubbleText) : "bubble:off");
  if (v.wordsCorrect != l.wordsCorrect) out.push_back("correct:" + std::to_string(v.wordsCorrect));
  if (v.wordsWrong != l.wordsWrong) out.push_back("wrong:" + std::to_string(v.wordsWrong));
  if (v.startCaption != l.startCaption || v.startEnabled != l.startEnabled)
    out.push_back("start:" + v.startCaption + " " + onOff(v.startEnabled));
  if (v.optionsEnabled != l.optionsEnabled) out.push_back(std::string("options:") + onOff(v.optionsEnabled));
  if (v.focus != l.focus) out.push_back("focus:start");
  if (v.levelPanelVisible != l.levelPanelVisible || v.levelPanelText != l.levelPanelText)
    out.push_back(v.levelPanelVisible ? "level:" + v.levelPanelText : "level:hidden");
  last_ = v;
}

std::vector<std::string> HangmanTimeline::lines() const {
  std::vector<std::string> result;
  int run = 0;
  auto flush = [&] {
    if (run > 1) result.back() += " x" + std::to_string(run);
  };
  for (const auto& event : services_.events) {
    if (isAnimationWait(event)) continue;
    if (!result.empty() && run > 0 && event == result.back()) {
      ++run;
      continue;
    }
    flush();
    result.push_back(event);
    run = 1;
  }
  flush();
  return result;
}

}  // namespace hangman_testing
