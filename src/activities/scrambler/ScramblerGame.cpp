#include "activities/scrambler/ScramblerGame.h"

#include "activities/scrambler/Scramble.h"
#include "activities/scrambler/ScramblerSettings.h"
#include "activities/scrambler/ScramblerText.h"
#include "activities/scrambler/SecondsAnswer.h"
#include "core/AnswerSound.h"
#include "core/SettingsStore.h"
#include "core/StandardMessages.h"

namespace scrambler {

namespace {

std::string playerText(int player) { return "Player " + std::to_string(player); }

}  // namespace

ScramblerGame::ScramblerGame(core::Services& services, const core::ProgramState& state, std::string wordFileName)
    : ActivityGame(services),
      state_(state),
      wordFileName_(std::move(wordFileName)),
      colorPrompt_(services, kPanelColorVariant) {}

std::string ScramblerGame::word() const { return toUtf8(word_); }
std::string ScramblerGame::typed() const { return toUtf8(typed_); }

bool ScramblerGame::optionsOffered() const { return !inPlay() && !operationRunning(); }

FocusTarget ScramblerGame::attemptFocus() const {
  if (!inPlay()) return FocusTarget::StartButton;
  return attempt_ == Attempt::Second ? FocusTarget::SecondBox : FocusTarget::FirstBox;
}

// ---------------------------------------------------------------- loading

bool ScramblerGame::open() {
  view_ = ScramblerView{};
  view_.panelColor = core::readPanelColor(kPanelColorSetting, services_.buttonFaceColor());
  view_.pointerRow = AttemptRow::First;  // the pointer's design place, level with the first row
  tables_ = {};
  phase_ = Phase::Unloaded;
  turnRule_ = TurnRule::UntilWrong;
  scores_ = {};
  possiblePoints_ = 0;
  seconds_ = barBase_ = remaining_ = 0;
  helpOn_ = false;
  panelsOn_ = true;
  word_.clear();
  help_.clear();
  typed_.clear();
  attempt_ = Attempt::None;

  applyPlayers(1);
  applyTimer(TimerOption::Off);
  applyLevel(1);
  view_.turnRule = turnRule_;

  WordFileLoad words = readScramblerWordFile(wordFileName_);
  if (!words.ok()) {
    view_.loadFailed = true;
    showCommands();
    publish();
    core::showLoadingError(services_);
    return false;
  }
  tables_ = std::move(words.levels);
  phase_ = Phase::Idle;
  showCommands();
  // Each of the two pictures with chance one half.
  view_.backgroundPicture = core::randomFrom1To(services_, 2) == 1 ? "Ap1.bmp" : "hmm.bmp";
  refreshGauge();
  publish();
  return true;
}

// ---------------------------------------------------------------- options

void ScramblerGame::applyPlayers(int players) {
  players_ = players;
  scores_ = {};
  possiblePoints_ = 0;
  currentPlayer_ = 1;
  attempt_ = Attempt::None;
  view_.players = players;
  view_.accuracyPercent = 0;
  view_.startCaption = "&Start";
  view_.nextMenuShown = false;
  view_.scrambledText = "Scrambled Word";
  showIdleBoxes();
  view_.infoText.clear();
  view_.infoTone = InfoTone::Normal;
  view_.helpText.clear();
  view_.smileShown = false;
  for (int i = 0; i < kMaxPlayers; ++i) {
    ScoreBoxView& box = view_.scoreBoxes[i];
    box.caption = playerText(i + 1);
    box.shown = i < players;
    box.active = i == 0;
    box.scoreShown = false;
    box.scoreText = "0";
  }
  if (players == 1) {
    view_.scoreBoxes[0].caption = "Score";
    view_.scoreBoxes[1].caption = "Accuracy";
    view_.scoreBoxes[1].shown = view_.scoreBoxes[1].active = true;
    view_.statusText.clear();
  } else {
    view_.statusText = "Player 1 Starts";
  }
  view_.accuracyShown = players == 1;
  showCommands();
}

void ScramblerGame::applyLevel(int level) {
  level_ = level;
  view_.level = level;
  view_.scrambledText = "Scrambled Word";
  view_.helpText.clear();
  view_.infoText = "Information Panel";
  view_.infoTone = InfoTone::Normal;
  showIdleBoxes();
  view_.smileShown = false;
  refreshGauge();
}

void ScramblerGame::applyTimer(TimerOption option) {
  timerOption_ = option;
  secondsPending_ = option == TimerOption::On;
  view_.timer = option;
  view_.countdownShown = option == TimerOption::On;
  view_.countdownText.clear();
  if (option == TimerOption::Off) view_.countdownRunning = false;
}

void ScramblerGame::setPlayers(int players) {
  if (!loaded() || !optionsOffered() || players < 1 || players > kMaxPlayers) return;
  operation([this, players] { applyPlayers(players); });
}

void ScramblerGame::setTurnRule(TurnRule rule) {
  if (!loaded() || !optionsOffered() || players_ < 2) return;
  operation([this, rule] {
    turnRule_ = rule;
    view_.turnRule = rule;
  });
}

void ScramblerGame::setLevel(int level) {
  if (!loaded() || !optionsOffered() || level < 1 || level > kLevelCount) return;
  operation([this, level] { applyLevel(level); });
}

void ScramblerGame::setTimer(TimerOption option) {
  if (!loaded() || !optionsOffered()) return;
  operation([this, option] { applyTimer(option); });
}

void ScramblerGame::setHelp(bool on) {
  if (!loaded()) return;
  operation([this, on] {
    helpOn_ = on;
    view_.helpOn = on;
    if (!on) {
      view_.helpText = "Help Not Selected";
    } else {
      view_.helpText = attempt_ == Attempt::Second ? help_ : "Help Information will be Displayed Here.";
    }
    requestFocus(view_.focus, attemptFocus());
  });
}

void ScramblerGame::setPanels(bool on) {
  if (!loaded()) return;
  operation([this, on] {
    panelsOn_ = on;
    view_.panelsOn = on;
    if (!on) view_.smileShown = false;
    requestFocus(view_.focus, attemptFocus());
  });
}

// ---------------------------------------------------------------- display helpers

void ScramblerGame::showIdleBoxes() {
  view_.firstText = "First Attempt";
  view_.secondText = "Second Attempt";
  view_.firstLook = view_.secondLook = BoxLook::Plain;
  view_.activeRow = AttemptRow::None;
}

void ScramblerGame::prepareBoxesForWord() {
  view_.firstLook = BoxLook::Active;
  view_.secondLook = BoxLook::Plain;
  view_.firstText.clear();
  view_.secondText = "Second Attempt";
  view_.scrambledText.clear();
  view_.infoText.clear();
  view_.infoTone = InfoTone::Normal;
  view_.helpText.clear();
  typed_.clear();
}

void ScramblerGame::refreshGauge() {
  int percent = tables_[level_ - 1].percentUsed();
  view_.gaugePercent = percent;
  view_.gaugeText = std::to_string(percent) + "%";
  view_.gaugeLabel = "Level " + std::to_string(level_) + "\rWords Used";
}

void ScramblerGame::refreshAccuracy() {
  if (players_ != 1 || possiblePoints_ <= 0) return;
  // floor((score / possible + 0.005) * 100), in whole numbers: 8 of 15 gives 53.
  view_.accuracyPercent = (200 * scores_[0] + possiblePoints_) / (2 * possiblePoints_);
}

void ScramblerGame::showTypedAttempt() {
  (attempt_ == Attempt::First ? view_.firstText : view_.secondText) = toUtf8(typed_);
}

// ---------------------------------------------------------------- Start / Next

void ScramblerGame::start() {
  if (!loaded() || inPlay()) return;
  operation([this] { startNow(); });
}

void ScramblerGame::startNow() {
  view_.smileShown = false;
  view_.pointerRow = AttemptRow::First;
  view_.pointerDropTwips = 0;
  if (players_ >= 2) view_.statusText = playerText(currentPlayer_);
  possiblePoints_ += kFirstAttemptPoints;
  phase_ = Phase::Playing;
  showCommands();
  prepareBoxesForWord();
  services_.reseedRandomFromClock();

  // Every word of the level has been drawn: on to the next level (6 is
  // followed by 1), the exhausted level starting a fresh cycle.
  ScramblerWordTable& current = tables_[level_ - 1];
  if (current.usedCount() >= current.count()) {
    current.clearUsed();
    applyLevel(level_ % kLevelCount + 1);
    prepareBoxesForWord();  // the new level's idle texts must not replace the new word's boxes
  }

  const ScramblerWordEntry& entry = tables_[level_ - 1].entry(tables_[level_ - 1].draw(services_));
  word_ = toCharacters(entry.word);
  help_ = entry.help;
  view_.scrambledText = toUtf8(scrambleWord(word_, services_));

  view_.activeRow = AttemptRow::First;
  attempt_ = Attempt::First;
  if (timerOption_ == TimerOption::On && secondsPending_) askForSeconds();
  requestFocus(view_.focus, FocusTarget::FirstBox);
  if (timerOption_ == TimerOption::On) {
    restartCountdown();
  } else {
    view_.countdownText.clear();
  }
  view_.infoText = players_ == 1 ? "Please Type First Attempt" : playerText(currentPlayer_) + " Please Type First Attempt";
  view_.infoTone = InfoTone::Normal;
  view_.startCaption = "&Next";
  view_.nextMenuShown = true;
  view_.wordInPlay = true;
  refreshGauge();
  publish();
}

void ScramblerGame::askForSeconds() {
  publish();
  std::optional<std::string> answer = services_.inputBox(kSecondsPrompt, kSecondsTitle);
  std::optional<CountdownSeconds> countdown =
      countdownFromAnswer(answer ? std::optional<std::string_view>(*answer) : std::nullopt);
  if (!countdown) {
    // Switched off silently; the option stays unavailable until the word is done.
    applyTimer(TimerOption::Off);
    return;
  }
  seconds_ = countdown->seconds;
  barBase_ = countdown->barBase;
  view_.countdownBarPercent = 100;
  beep();
}

// ---------------------------------------------------------------- countdown

void ScramblerGame::restartCountdown() {
  remaining_ = seconds_ + 1;
  view_.countdownBarPercent = 100;
  view_.countdownText.clear();
  view_.countdownRunning = true;
  ++view_.countdownRestarts;
}

void ScramblerGame::stopCountdown() { view_.countdownRunning = false; }

void ScramblerGame::tick() {
  if (!loaded() || !inPlay() || !view_.countdownRunning) return;
  operation([this] {
    --remaining_;
    if (remaining_ >= 10) {
      view_.countdownText = std::to_string(remaining_);
      if (remaining_ == 10) view_.countdownBarPercent = 100;
    } else {
      view_.countdownText = "0" + std::to_string(remaining_);
      view_.countdownBarPercent = barBase_ > 0 ? remaining_ * 100 / barBase_ : 0;
    }
    publish();
    if (remaining_ <= 0) checkNow();
  });
}

// ---------------------------------------------------------------- typing and checking

void ScramblerGame::key(char32_t code) {
  if (!loaded() || !inPlay()) return;
  operation([this, code] { keyNow(code); });
}

void ScramblerGame::keyNow(char32_t code) {
  constexpr char32_t kBackspace = 8;
  constexpr char32_t kSpace = 32;
  if (code == kBackspace && typed_.empty()) return;
  // Other control characters (Ctrl+letter and the like) would enter invisible
  // letters that can never match a word.
  if (code != kBackspace && (code < kSpace || code == 127)) return;
  if (attempt_ == Attempt::Second) view_.infoText.clear();

  bool refused = false;
  if (code == kBackspace) {
    typed_.pop_back();
  } else if (typed_.size() >= word_.size()) {
    refused = true;
  } else {
    typed_ += capitalOf(code);
  }
  showTypedAttempt();
  if (refused && code != kSpace) beep();
}

void ScramblerGame::check() {
  if (!loaded() || !inPlay()) return;
  operation([this] { checkNow(); });
}

void ScramblerGame::checkNow() {
  if (timerOption_ == TimerOption::On) secondsPending_ = false;
  // Only the attempt being typed is compared: the box texts may still hold
  // the placeholder "Second Attempt", which is no answer.
  if (typed_ == word_) {
    rightAnswer();
  } else if (attempt_ == Attempt::First) {
    wrongFirstAttempt();
  } else {
    wrongSecondAttempt();
  }
}

void ScramblerGame::endWord() {
  phase_ = Phase::Idle;
  view_.wordInPlay = false;
  stopCountdown();
  showCommands();
  requestFocus(view_.focus, FocusTarget::StartButton);
}

void ScramblerGame::rightAnswer() {
  (attempt_ == Attempt::First ? view_.firstLook : view_.secondLook) = BoxLook::Right;
  view_.infoText = "Very Good - That is CORRECT!";
  view_.infoTone = InfoTone::Right;
  view_.smileShown = panelsOn_;
  view_.pointerRow = AttemptRow::None;
  endWord();
  if (players_ >= 2 && turnRule_ == TurnRule::UntilWrong) view_.statusText = playerText(currentPlayer_) + " Again";
  scores_[currentPlayer_ - 1] += attempt_ == Attempt::First ? kFirstAttemptPoints : kSecondAttemptPoints;
  refreshAccuracy();
  ScoreBoxView& box = view_.scoreBoxes[currentPlayer_ - 1];
  box.scoreShown = true;
  box.scoreText = std::to_string(scores_[currentPlayer_ - 1]);
  play(core::AnswerCue::Correct, state_);
  if (turnRule_ == TurnRule::NextPlayer) passTurn();
  attempt_ = Attempt::Done;
  publish();
}

void ScramblerGame::wrongFirstAttempt() {
  view_.infoTone = InfoTone::Wrong;
  view_.firstLook = BoxLook::Wrong;
  view_.infoText = "Incorrect - Please Type Second Attempt";
  view_.activeRow = AttemptRow::Second;
  play(core::AnswerCue::Incorrect, state_);
  if (helpOn_) view_.helpText = help_;
  if (timerOption_ == TimerOption::On) restartCountdown();
  view_.secondLook = BoxLook::Active;
  view_.secondText.clear();
  attempt_ = Attempt::Second;
  typed_.clear();
  slidePointerDown();
  requestFocus(view_.focus, FocusTarget::SecondBox);
  // The sound and the slide took time in which nobody could type: count
  // the second attempt's seconds from now.
  if (view_.countdownRunning) ++view_.countdownRestarts;
  publish();
}

void ScramblerGame::slidePointerDown() {
  view_.pointerRow = AttemptRow::Second;
  if (!panelsOn_) {
    // The answer guide box is hidden: nothing to watch, so no waiting.
    view_.pointerDropTwips = kPointerSlideTwips;
    return;
  }
  view_.pointerDropTwips = 0;
  for (int step = 1; step <= kPointerSlideSteps; ++step) {
    view_.pointerDropTwips += step;
    wait(kPointerStepMilliseconds);
  }
}

void ScramblerGame::wrongSecondAttempt() {
  refreshAccuracy();
  view_.secondLook = BoxLook::Wrong;
  view_.activeRow = AttemptRow::None;
  view_.infoText = "SORRY - Both Attempts Incorrect";
  view_.infoTone = InfoTone::Wrong;
  view_.helpText = "Correct word is: " + toUtf8(word_);
  view_.pointerRow = AttemptRow::None;
  play(core::AnswerCue::Incorrect, state_);
  endWord();
  passTurn();
  attempt_ = Attempt::Done;
  typed_.clear();
  publish();
}

void ScramblerGame::passTurn() {
  if (players_ < 2) return;
  currentPlayer_ = currentPlayer_ % players_ + 1;
  view_.statusText = playerText(currentPlayer_);
  for (int i = 0; i < kMaxPlayers; ++i) view_.scoreBoxes[i].active = i + 1 == currentPlayer_;
}

Commands commandsFor(Phase phase, int players) {
  switch (phase) {
    case Phase::Unloaded:
      return {};
    case Phase::Idle:
      return Commands{Command::Options, Command::Start}.with(Command::TurnRule, players >= 2);
    case Phase::Playing:
      return {Command::Check};
  }
  return {};
}

namespace {

constexpr core::CommandFlag<Command, ScramblerView> kCommandFlags[] = {
    {Command::Options, &ScramblerView::optionsEnabled},
    {Command::TurnRule, &ScramblerView::turnRuleEnabled},
    {Command::Start, &ScramblerView::startEnabled},
    {Command::Check, &ScramblerView::checkEnabled},
};

}  // namespace

void ScramblerGame::showCommands() { core::showCommands(view_, commandsFor(phase_, players_), kCommandFlags); }

// ---------------------------------------------------------------- panel colour and exit

void ScramblerGame::choosePanelColor() {
  operation([this] {
    if (auto color = colorPrompt_.choosePanelColor(view_.panelColor)) view_.panelColor = *color;
  });
}

bool ScramblerGame::confirmExit() {
  colorPrompt_.saveOnLeaving(kPanelColorSetting, view_.panelColor);
  return true;
}

}  // namespace scrambler
