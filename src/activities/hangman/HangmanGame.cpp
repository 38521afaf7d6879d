#include "activities/hangman/HangmanGame.h"

#include "activities/hangman/HangmanSettings.h"
#include "core/DrawNotTaken.h"
#include "core/AnswerSound.h"
#include "core/Pause.h"
#include "core/SettingsStore.h"

namespace hangman {
namespace {

constexpr const char* kPleaseClickText = "Please Click a Letter\ror Type a Letter.";
constexpr const char* kCheckingText = "CHECKING\rFOR";
constexpr const char* kHitText = "Very Good!!!\rAt Least One Letter\rWas Found!";
constexpr const char* kMissText = "SORRY!!!\rNo Matching Letters\rWere Found!";
constexpr const char* kLostText = "REALLY SORRY!!!!!\rThe Time Has Come!!!!!";
constexpr const char* kWonText = "EXCELLENT!\rYou have Correctly Spelled the Word!";
constexpr const char* kNextText = "Click Next To Continue";
constexpr int kMissesToHang = 10;

// The miss counter of a word starts here by level (index 0 for level 1);
// while it stands at 1, 3 or 5 after a miss, that miss counts once more.
constexpr int kDoubleCounterStart[kLevelCount] = {6, 6, 4, 2, 0};

bool countsAgain(int doubleCounter) { return doubleCounter == 1 || doubleCounter == 3 || doubleCounter == 5; }

// What the man says after a win, for a random value 1 to 3; 4 and 5 keep the
// bubble's earlier text.
const char* thankYouText(int value) {
  switch (value) {
    case 1: return "Thank You!\rYou Saved\rMy Life!";
    case 2: return "Thank You!\rYou Are\rWonderful!";
    case 3: return "Thanks To You!\rA Good Man\rGoes Free!";
    default: return nullptr;
  }
}

}  // namespace

HangmanGame::HangmanGame(core::Services& services, const core::ProgramState& state)
    : ActivityGame(services), state_(state), colorPrompt_(services, kPanelColorVariant) {}

void HangmanGame::setMessage(const std::string& text, core::Color color) {
  view_.message = text;
  view_.messageColor = color;
}

void HangmanGame::flicker(bool& shown) {
  shown = true;
  wait(kFlickerMilliseconds);
  shown = false;
  wait(kFlickerMilliseconds);
  shown = true;
  publish();
}

bool HangmanGame::open() {
  table_.build();
  view_.levelChoice = LevelChoice::Level1;
  view_.levelPanelText = HangmanWordTable::levelDescription(view_.levelChoice);
  view_.levelPanelVisible = true;
  view_.partOrder = PartOrder::InOrder;
  phase_ = Phase::Ready;
  showCommands();
  view_.panelColor = core::readPanelColor(kPanelColorSetting, services_.buttonFaceColor());
  publish();
  services_.setPointer(core::Pointer::Normal);
  return true;
}

// ---- start ----

void HangmanGame::start() {
  if (phase_ == Phase::Playing) return;
  operation([this] { startNow(); });
}

void HangmanGame::startNow() {
  // A fresh picture: the gallows with an empty rope, every letter available.
  view_.headstoneVisible = false;
  view_.speechBubbleVisible = false;
  view_.partVisible.fill(false);
  view_.gallowsVisible = view_.platformVisible = view_.ropeVisible = true;
  view_.trapDoorVisible = view_.trapDoorSplitVisible = false;
  view_.figureLeft = kFigureHomeLeft;
  view_.figureTop = kFigureHomeTop;
  view_.letterButtons.fill(LetterButtonView{});
  view_.letterBoxes.fill(LetterBoxView{});
  view_.letterPanelVisible = false;
  setMessage(kPleaseClickText, kBlue);
  partShown_.fill(false);
  lastRandomPart_ = 0;

  phase_ = Phase::Playing;
  showCommands();

  services_.reseedRandomFromClock();
  view_.levelPanelVisible = false;
  publish();

  int level = HangmanWordTable::pickLevel(view_.levelChoice, services_);
  DrawnWord drawn = table_.drawWord(level, services_);
  if (drawn.newCycleBegan) {
    say(core::MessageIcon::Information, "Word Usage", HangmanWordTable::cycleMessage(level));
  }
  word_ = drawn.word;
  doubleCounter_ = kDoubleCounterStart[level - 1];

  for (int box = 0; box < kLetterBoxCount; ++box) {
    view_.letterBoxes[box].color = kBlue;
    view_.letterBoxes[box].visible = box < static_cast<int>(word_.size());
  }
  misses_ = 0;
  lettersFound_ = 0;
  matched_ = false;
  lettersLocked_ = false;
  publish();
}

// ---- guessing ----

void HangmanGame::typeCharacter(int code) {
  if (code >= 'a' && code <= 'z') guess(code - 'a');
}

void HangmanGame::guess(int letterIndex) {
  if (letterIndex < 0 || letterIndex >= kLetterCount) return;
  operation([this, letterIndex] { guessNow(letterIndex); });
}

void HangmanGame::guessNow(int letterIndex) {
  if (lettersLocked_) return;
  if (!gameStarted()) {
    say(core::MessageIcon::Information, "Activity Start", "Please click Start to begin activity.");
    return;
  }
  if (!view_.letterButtons[letterIndex].enabled || wordComplete()) return;

  const char letter = static_cast<char>('A' + letterIndex);
  view_.letterPanelText = std::string(1, letter);
  view_.letterPanelColor = core::kBlack;
  flicker(view_.letterPanelVisible);
  view_.letterButtons[letterIndex].enabled = false;
  view_.message = kCheckingText;
  pause(1);
  lettersLocked_ = true;

  checkLetter(letter);

  lettersLocked_ = false;
  do {
    showOutcome();
  } while (countsAgain(doubleCounter_) && misses_ < kMissesToHang);

  view_.letterPanelVisible = false;
  matched_ = false;
  publish();
}

void HangmanGame::checkLetter(char letter) {
  for (std::size_t p = 0; p < word_.size(); ++p) {
    if (word_[p] != letter) continue;
    view_.letterBoxes[p].letter = letter;
    matched_ = true;
    ++lettersFound_;
  }
  // A found letter that does not finish the word gets a short beep, unless
  // the player turned the correct-answer sound off.
  if (matched_ && !wordComplete() && state_.correctSound != core::kNoSound) {
    view_.messageColor = kBlue;
    view_.letterPanelColor = kBlue;
    beep();
    pause(1);
  }
}

void HangmanGame::showOutcome() {
  if (matched_ || wordComplete()) {
    setMessage(kHitText, kBlue);
    if (wordComplete()) {
      view_.letterPanelVisible = false;
      lettersLocked_ = true;
      publish();
      winSequence();
    }
    return;
  }
  showMiss();
}

void HangmanGame::showMiss() {
  ++misses_;
  view_.messageColor = kRed;
  view_.letterPanelColor = kRed;
  if (misses_ >= kMissesToHang) {
    view_.letterPanelVisible = false;
    view_.message = kLostText;
    publish();
  } else {
    view_.message = kMissText;
    pause(1);
  }
  revealPart();
  if (misses_ == kMissesToHang) {
    hangingSequence();
    lettersLocked_ = true;
  }
  ++doubleCounter_;
}

void HangmanGame::revealPart() {
  // The random draw happens in both orders, so the random values used do
  // not depend on the display option.
  if (misses_ < kMissesToHang) {
    int part = core::drawNotTaken(services_, kPartCount, [this](int d) { return partShown_[d - 1]; });
    partShown_[part - 1] = true;
    lastRandomPart_ = part;
  }
  int shown = view_.partOrder == PartOrder::InOrder ? misses_ : lastRandomPart_;
  if (shown >= 1 && shown <= kPartCount) view_.partVisible[shown - 1] = true;
  publish();
}

// ---- the two endings ----

void HangmanGame::winSequence() {
  setMessage(kWonText, kBlue);
  play(core::AnswerCue::Correct, state_);
  pause(1);

  ++view_.wordsCorrect;
  view_.ropeVisible = false;
  view_.partVisible.fill(true);
  publish();

  // The man walks off the gallows.
  for (int step = 1; step <= kWalkSteps; ++step) {
    view_.figureLeft += kWalkStepTwips;
    wait(kWalkStepMilliseconds);
  }
  view_.gallowsVisible = false;
  view_.platformVisible = false;
  publish();

  if (const char* text = thankYouText(core::randomFrom1To(services_, 5))) view_.speechBubbleText = text;
  view_.speechBubbleVisible = true;
  lettersLocked_ = true;
  pause(1);
  setMessage(kNextText, kBlue);
  endGame();
}

void HangmanGame::hangingSequence() {
  play(core::AnswerCue::Incorrect, state_);
  ++view_.wordsWrong;
  publish();

  flicker(view_.trapDoorVisible);

  // The letters the player missed, in red, on their boxes and buttons.
  for (std::size_t box = 0; box < word_.size(); ++box) {
    auto& letterBox = view_.letterBoxes[box];
    if (letterBox.letter != 0) continue;
    letterBox.letter = word_[box];
    letterBox.color = kRed;
    view_.letterButtons[word_[box] - 'A'].captionColor = kRed;
  }
  publish();

  // The man drops through the opened trap door.
  for (int step = 1; step <= kFallSteps; ++step) {
    bool stillInSight = view_.figureTop < kPlatformTop;
    view_.figureTop += kFallStepTwips;
    if (step == kSplitLineFallStep) view_.trapDoorSplitVisible = true;
    if (stillInSight) {
      wait(kFallStepMilliseconds);
    } else {
      publish();
    }
  }
  view_.trapDoorVisible = false;
  view_.trapDoorSplitVisible = false;
  pause(1);

  // The rope hangs from the hook, so it goes with the gallows.
  view_.gallowsVisible = false;
  view_.platformVisible = false;
  view_.ropeVisible = false;
  view_.headstoneVisible = true;
  setMessage(kNextText, kBlue);
  endGame();
}

void HangmanGame::endGame() {
  phase_ = Phase::Ended;
  showCommands();
  requestFocus(view_.focus, FocusTarget::StartButton);
  publish();
}

// ---- options and colour ----

void HangmanGame::setLevelChoice(LevelChoice choice) {
  if (phase_ == Phase::Playing) return;
  operation([this, choice] {
    view_.levelChoice = choice;
    view_.levelPanelText = HangmanWordTable::levelDescription(choice);
    view_.levelPanelVisible = true;
  });
}

void HangmanGame::setPartOrder(PartOrder order) {
  if (phase_ == Phase::Playing) return;
  operation([this, order] { view_.partOrder = order; });
}

void HangmanGame::hideLevelPanel() {
  operation([this] { view_.levelPanelVisible = false; });
}

void HangmanGame::choosePanelColor() {
  operation([this] {
    if (auto color = colorPrompt_.choosePanelColor(view_.panelColor, core::kBlack)) view_.panelColor = *color;
  });
}

Commands commandsFor(Phase phase) {
  switch (phase) {
    case Phase::Ready:
      return {Command::Start, Command::StartItemShown, Command::Options};
    case Phase::Playing:
      return {Command::NextItemShown};
    case Phase::Ended:
      return {Command::Start, Command::NextItemShown, Command::NextItem, Command::Options};
  }
  return {};
}

const char* startCaptionFor(Phase phase) { return phase == Phase::Ready ? "&Start" : "&Next"; }

namespace {

constexpr core::CommandFlag<Command, HangmanView> kCommandFlags[] = {
    {Command::Start, &HangmanView::startEnabled},
    {Command::StartItemShown, &HangmanView::startMenuVisible},
    {Command::NextItemShown, &HangmanView::nextMenuVisible},
    {Command::NextItem, &HangmanView::nextMenuEnabled},
    {Command::Options, &HangmanView::optionsEnabled},
};

}  // namespace

void HangmanGame::showCommands() {
  view_.startCaption = startCaptionFor(phase_);
  core::showCommands(view_, commandsFor(phase_), kCommandFlags);
}

bool HangmanGame::confirmExit() {
  colorPrompt_.saveOnLeaving(kPanelColorSetting, view_.panelColor);
  return true;
}

}  // namespace hangman
