#include "FakeServices.h"

#include <gtest/gtest.h>

namespace testing_support {

using core::Answer;

core::Answer FakeServices::ask(core::MessageIcon icon, core::MessageButtons buttons, const std::string& title,
                               const std::string& text, core::Answer defaultButton) {
  messages.push_back({icon, buttons, title, text});
  events.push_back("ask:" + title);
  if (!answers.empty()) {
    Answer a = answers.front();
    answers.pop_front();
    return a;
  }
  if (buttons == core::MessageButtons::Ok) return Answer::Ok;
  if (strict) ADD_FAILURE() << "unscripted question \"" << title << "\": " << text;
  return defaultButton == Answer::Ok ? Answer::Yes : defaultButton;
}

std::optional<std::string> FakeServices::inputBox(const std::string& prompt, const std::string& title,
                                                  const std::string&) {
  inputPrompts.push_back(prompt);
  events.push_back("input:" + title);
  if (inputAnswers.empty()) {
    if (strict) ADD_FAILURE() << "unscripted input box \"" << title << "\"";
    return std::nullopt;
  }
  auto a = inputAnswers.front();
  inputAnswers.pop_front();
  return a;
}

std::optional<core::Color> FakeServices::chooseColor(core::Color initial) {
  colorDialogStarts.push_back(initial);
  events.push_back("colorDialog");
  if (colorAnswers.empty()) {
    if (strict) ADD_FAILURE() << "unscripted colour dialog";
    return std::nullopt;
  }
  auto a = colorAnswers.front();
  colorAnswers.pop_front();
  return a;
}

void FakeServices::beep() {
  ++beeps;
  events.push_back("beep");
}

bool FakeServices::playWavAndWait(const std::string& fileName) {
  auto it = playableFiles.find(fileName);
  bool plays = it != playableFiles.end() && it->second;
  events.push_back((plays ? "play:" : "unplayable:") + fileName);
  return plays;
}

void FakeServices::setPointer(core::Pointer shape) {
  currentPointer = shape;
  const char* name = shape == core::Pointer::Busy         ? "busy"
                     : shape == core::Pointer::NoDrop     ? "nodrop"
                     : shape == core::Pointer::TextCursor ? "text"
                                                          : "normal";
  events.push_back(std::string("pointer:") + name);
}

void FakeServices::waitUntil(const core::ClockTime& moment) {
  long long from = clock.totalMilliseconds();
  long long to = moment.totalMilliseconds();
  events.push_back("wait:" + std::to_string(to > from ? to - from : 0));
  if (to > from) clock = moment;
  if (onWait) onWait();
}

double FakeServices::random() {
  if (randomValues.empty()) {
    if (strict) ADD_FAILURE() << "the random script ran out";
    return 0.0;
  }
  double r = randomValues.front();
  randomValues.pop_front();
  return r;
}

void FakeServices::advanceMilliseconds(long long ms) {
  clock = core::ClockTime::fromTotalMilliseconds(clock.totalMilliseconds() + ms);
}

std::vector<std::string> FakeServices::messageTexts() const {
  std::vector<std::string> texts;
  for (const auto& m : messages) texts.push_back(m.text);
  return texts;
}

}  // namespace testing_support
