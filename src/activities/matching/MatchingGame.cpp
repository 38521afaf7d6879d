#include "activities/matching/MatchingGame.h"

#include <algorithm>

#include "activities/matching/FamilyNamesFile.h"
#include "activities/matching/MatchingSettings.h"
#include "content/MatchingLists.h"
#include "core/AnswerSound.h"
#include "core/DrawNotTaken.h"
#include "core/Pause.h"
#include "core/SettingsStore.h"

namespace matching {
namespace {

constexpr core::Color kLightBlue = core::kPalette[9];
// The two cards of a no-match stay face up at least this long (milliseconds).
constexpr long long kShortestNoMatchShowing = 1000;

bool isBeepOrSilence(const std::string& sound) { return sound == core::kBeepSound || sound == core::kNoSound; }

}  // namespace

core::Color promptToneColor(PromptTone tone) {
  switch (tone) {
    case PromptTone::Blue: return core::kPalette[1];
    case PromptTone::Magenta: return core::kPalette[5];
    case PromptTone::LightRed: return core::kPalette[12];
    case PromptTone::Black: return core::kPalette[0];
    case PromptTone::LightBlue: return core::kPalette[9];
  }
  return core::kBlack;
}

int pairCountForLevel(int level) { return level == 2 ? 18 : 10; }

char cardAccessKey(int card) {
  if (card >= 0 && card < 26) return static_cast<char>('A' + card);
  if (card >= 26 && card < 35) return static_cast<char>('1' + card - 26);
  if (card == 35) return '0';
  return 0;
}

int cardForAccessKey(char key) {
  if (key >= 'A' && key <= 'Z') return key - 'A';
  if (key >= '1' && key <= '9') return 26 + key - '1';
  if (key == '0') return 35;
  return -1;
}

int accuracyPercent(int pairCount, int tries) {
  if (tries <= 0) return 0;
  // floor((p / t + 0.005) * 100), worked in whole numbers: floor((200p + t) / 2t).
  int percent = (200 * pairCount + tries) / (2 * tries);
  if (percent > 100) percent = (200 * tries + pairCount) / (2 * pairCount);
  return percent;
}

std::string reportRowText(int gameNumber, int tries, int accuracy) {
  return std::to_string(gameNumber) + "\t" + std::to_string(tries) + "\t " + std::to_string(accuracy) +
         (accuracy < 100 ? "  %" : "%");
}

MatchingGame::MatchingGame(core::Services& services, const core::ProgramState& state, int level)
    : ActivityGame(services),
      state_(state),
      level_(level == 2 ? 2 : 1),
      pairCount_(pairCountForLevel(level_)),
      colorPrompt_(services, kPanelColorVariant) {
  view_.level = level_;
  view_.pairCount = pairCount_;
}

bool MatchingGame::open() {
  gameNumber_ = 0;
  phase_ = Phase::Ready;
  showCommands();
  const core::Color color = core::readPanelColor(kPanelColorSetting, services_.buttonFaceColor());
  view_.boardColor = color;
  view_.controlPanelColor = color;
  view_.cards.fill(CardView{});
  setPlayersNow(1);
  view_.exchange = ExchangeMode::None;
  view_.source = MatchingSource::Pictures;
  view_.familyOffered = familyNamesSaved();
  publish();
  return true;
}

void MatchingGame::activate() {
  operation([this] {
    if (!view_.familyOffered && familyNamesSaved()) view_.familyOffered = true;
  });
}

// ---- options ----

void MatchingGame::setPlayers(int players) {
  if (players < 1 || players > kPlayerBoxes) return;
  operation([this, players] {
    if (!inGame()) setPlayersNow(players);
  });
}

void MatchingGame::setPlayersNow(int players) {
  view_.players = players;
  view_.accuracy = 0;
  for (auto& box : view_.boxes) {
    box.visible = false;
    box.value.clear();
  }
  auto& first = view_.boxes[0];
  first.visible = true;
  first.active = true;
  if (players == 1) {
    first.caption = "No. of Tries";
    view_.accuracyVisible = true;
    view_.reportOffered = true;
    view_.statusText.clear();
    return;
  }
  for (int box = 0; box < kPlayerBoxes; ++box) {
    view_.boxes[box].caption = "Player " + std::to_string(box + 1);
    view_.boxes[box].visible = box < players;
    if (box > 0) view_.boxes[box].active = false;
  }
  view_.accuracyVisible = false;
  view_.reportOffered = false;
  view_.reportShown = false;
  view_.statusText = "Player 1 Starts";
}

void MatchingGame::setExchange(ExchangeMode mode) {
  operation([this, mode] {
    if (!inGame()) view_.exchange = mode;
  });
}

void MatchingGame::setSource(MatchingSource source) {
  operation([this, source] {
    if (inGame() || (source == MatchingSource::Family && !view_.familyOffered)) return;
    view_.source = source;
  });
}

// ---- start and dealing ----

void MatchingGame::start() {
  operation([this] {
    if (!inGame()) startNow();
  });
}

void MatchingGame::startNow() {
  services_.setPointer(core::Pointer::Busy);
  view_.statusText = view_.players == 1 ? "" : "Player 1 Starts";
  view_.statusColor = core::kBlack;
  view_.promptEmphasised = false;

  view_.accuracy = 0;
  view_.reportShown = false;
  view_.reportOffered = false;
  services_.reseedRandomFromClock();
  if (view_.players == 1) {
    ++gameNumber_;
    view_.boxes[0].caption = "No. of Tries";
  } else {
    view_.boxes[0].caption = "Player 1";
  }
  firstCard_ = -1;
  turnedCount_ = 0;
  matchesFound_ = 0;
  keepTurn_ = false;
  setPrompt("Start", PromptTone::Blue);
  view_.cards.fill(CardView{});
  cardTexts_.fill(std::string());
  matched_.fill(false);
  counts_.fill(0);
  for (int box = 0; box < kPlayerBoxes; ++box) {
    view_.boxes[box].value.clear();
    if (box > 0) view_.boxes[box].active = false;
  }
  phase_ = Phase::Playing;
  showCommands();

  deal(pairTexts());

  currentPlayer_ = 1;
  view_.boxes[0].active = true;
  services_.setPointer(core::Pointer::Normal);
}

std::vector<std::string> MatchingGame::pairTexts() {
  switch (view_.source) {
    case MatchingSource::Computer:
      return content::matchingListWords(core::randomFrom1To(services_, content::kMatchingListCount), pairCount_);
    case MatchingSource::Family:
      return readFamilyNames(pairCount_);
    case MatchingSource::Pictures: {
      std::vector<std::string> texts;
      std::vector<bool> drawn(kPictureCount, false);
      while (static_cast<int>(texts.size()) < pairCount_) {
        const int number = core::drawNotTaken(services_, kPictureCount, drawn);
        drawn[static_cast<std::size_t>(number - 1)] = true;
        texts.push_back(std::to_string(number));
      }
      return texts;
    }
  }
  return {};
}

int MatchingGame::drawFreePosition(const std::array<bool, kMaxCards>& taken) {
  // r = floor(2P * u) + 1 in 1..2P, where 2P stands for card 0.
  const int cards = cardCount();
  auto cardOf = [cards](int r) { return r == cards ? 0 : r; };
  return cardOf(core::drawNotTaken(services_, cards, [&](int r) { return taken[cardOf(r)]; }));
}

void MatchingGame::deal(const std::vector<std::string>& texts) {
  std::array<bool, kMaxCards> taken{};
  for (const std::string& text : texts) {
    for (int copy = 0; copy < 2; ++copy) {
      const int card = drawFreePosition(taken);
      taken[card] = true;
      cardTexts_[card] = text;
      view_.cards[card].text = text;
      view_.cards[card].picture = view_.source == MatchingSource::Pictures ? std::stoi(text) : 0;
    }
  }
}

// ---- turning cards ----

void MatchingGame::choose(int card) {
  if (card < 0 || card >= cardCount()) return;
  operation([this, card] {
    if (inGame()) chooseNow(card);
  });
}

void MatchingGame::chooseNow(int card) {
  view_.smileShown = false;
  if (card == firstCard_ || matched_[card]) {
    beep();
    setPrompt("Select", PromptTone::Blue);
    return;
  }
  if (firstCard_ >= 0) requestFocus(view_.focus, FocusTarget::ExitButton);
  if (turnedCount_ == 0) setPrompt("Again", PromptTone::Magenta);
  turned_[turnedCount_] = card;
  view_.cards[card].state = CardState::FaceUp;
  firstCard_ = card;

  if (turnedCount_ == 0) {
    turnedCount_ = 1;
    updateAccuracy();
    return;
  }
  if (cardText(turned_[0]) == cardText(turned_[1])) {
    match();
  } else {
    noMatch();
  }
}

void MatchingGame::noMatch() {
  setPrompt("No Match", PromptTone::LightRed);
  services_.setPointer(core::Pointer::NoDrop);
  turnedCount_ = 0;
  firstCard_ = -1;
  keepTurn_ = false;
  if (view_.players == 1) {
    ++counts_[0];
    showCount(1);
  }
  updateAccuracy();
  const core::ClockTime bothShown = services_.now();
  play(core::AnswerCue::Incorrect, state_);
  // A sound file has taken its own time already; a beep or silence has not.
  pause(isBeepOrSilence(state_.incorrectSound) ? 2 : 1);
  // A sound that fails at once (no sound device, a missing file, an empty
  // setting) or plays only briefly leaves the one-second pause just what
  // remains of the clock's second; the player still gets a whole second to
  // see both cards.
  const core::ClockTime longEnough =
      core::ClockTime::fromTotalMilliseconds(bothShown.totalMilliseconds() + kShortestNoMatchShowing);
  if (services_.now().totalMilliseconds() < longEnough.totalMilliseconds()) services_.waitUntil(longEnough);
  services_.setPointer(core::Pointer::Normal);

  bool exchange = false;
  if (view_.exchange == ExchangeMode::Always) {
    exchange = true;
  } else if (view_.exchange == ExchangeMode::Sometimes) {
    services_.reseedRandomFromClock();
    exchange = core::randomFrom1To(services_, 4) == 2;
  }
  auto& a = view_.cards[turned_[0]];
  auto& b = view_.cards[turned_[1]];
  if (exchange) {
    std::swap(cardTexts_[turned_[0]], cardTexts_[turned_[1]]);
    std::swap(a.text, b.text);
    std::swap(a.picture, b.picture);
  }
  a.state = CardState::FaceDown;
  b.state = CardState::FaceDown;

  if (exchange) {
    if (view_.exchange == ExchangeMode::Sometimes) beep();
    services_.setPointer(core::Pointer::Busy);
    setPrompt("Exchanging", PromptTone::Black);
    pause(1);
    setPrompt("Select", PromptTone::Blue);
    services_.setPointer(core::Pointer::Normal);
  } else {
    setPrompt("Select", PromptTone::Blue);
  }

  if (view_.players > 1) {
    currentPlayer_ = currentPlayer_ % view_.players + 1;
    for (int box = 0; box < kPlayerBoxes; ++box) view_.boxes[box].active = box + 1 == currentPlayer_;
    view_.statusText = "Player " + std::to_string(currentPlayer_) + " Select";
  }
}

void MatchingGame::match() {
  setPrompt("A Match", PromptTone::Blue);
  // While a sound file plays, the pointer shows the text cursor.
  const bool textCursor = !isBeepOrSilence(state_.correctSound);
  if (textCursor) services_.setPointer(core::Pointer::TextCursor);
  view_.smileShown = true;
  for (int card : turned_) {
    matched_[card] = true;
    view_.cards[card].state = CardState::Matched;
  }
  turnedCount_ = 0;
  firstCard_ = -1;
  ++counts_[currentPlayer_ - 1];
  showCount(currentPlayer_);
  updateAccuracy();
  play(core::AnswerCue::Correct, state_);

  ++matchesFound_;
  if (matchesFound_ == pairCount_) {
    endGame();
    return;
  }
  if (view_.players > 1) {
    view_.statusText = "Player " + std::to_string(currentPlayer_) + " Select Again";
    keepTurn_ = true;
  }
  if (textCursor) services_.setPointer(core::Pointer::Normal);
}

void MatchingGame::endGame() {
  setPrompt("GAME", PromptTone::LightBlue);
  view_.promptEmphasised = true;
  services_.setPointer(core::Pointer::Normal);
  view_.statusColor = kLightBlue;
  view_.smileShown = false;
  phase_ = Phase::Over;
  showCommands();
  requestFocus(view_.focus, FocusTarget::StartButton);
  for (auto& box : view_.boxes) box.active = true;

  if (view_.players > 1) {
    const auto first = counts_.begin();
    const auto last = first + view_.players;
    const int best = *std::max_element(first, last);
    if (std::count(first, last, best) == 1) {
      view_.statusText = "Player " + std::to_string(std::find(first, last, best) - first + 1) + " Wins";
    } else {
      view_.statusText = view_.players == 2 ? "It's a Tie" : "There's a Tie";
    }
    view_.reportOffered = false;
    return;
  }
  view_.accuracy = accuracyPercent(pairCount_, counts_[0]);
  view_.reportOffered = true;
  if (gameNumber_ <= kMostReportRows) view_.reportRows.push_back(reportRowText(gameNumber_, counts_[0], view_.accuracy));
}

void MatchingGame::updateAccuracy() {
  if (view_.players == 1 && counts_[0] > 0) view_.accuracy = accuracyPercent(pairCount_, counts_[0]);
}

void MatchingGame::showCount(int player) {
  view_.boxes[player - 1].value = std::to_string(counts_[player - 1]);
}

void MatchingGame::setPrompt(const std::string& text, PromptTone tone) {
  view_.promptText = text;
  view_.promptTone = tone;
}

Commands commandsFor(Phase phase) {
  switch (phase) {
    case Phase::Ready:
      return {Command::Options, Command::Start, Command::ExitAccessKey};
    case Phase::Playing:
      return {Command::Cards};
    case Phase::Over:
      // The dealt cards stay clickable, and beep, after a game.
      return {Command::Options, Command::Start, Command::ExitAccessKey, Command::Cards};
  }
  return {};
}

namespace {

constexpr core::CommandFlag<Command, MatchingView> kCommandFlags[] = {
    {Command::Options, &MatchingView::optionsEnabled},
    {Command::Start, &MatchingView::startEnabled},
    {Command::ExitAccessKey, &MatchingView::exitHasAccessKey},
    {Command::Cards, &MatchingView::cardsEnabled},
};

}  // namespace

void MatchingGame::showCommands() { core::showCommands(view_, commandsFor(phase_), kCommandFlags); }

// ---- report and colour ----

void MatchingGame::toggleReport() {
  operation([this] {
    if (view_.players == 1 && !inGame() && view_.reportOffered) view_.reportShown = !view_.reportShown;
  });
}

void MatchingGame::hideReport() {
  operation([this] { view_.reportShown = false; });
}

void MatchingGame::choosePanelColor() {
  operation([this] {
    if (auto color = colorPrompt_.choosePanelColor(view_.boardColor)) {
      view_.boardColor = *color;
      if (level_ == 1) view_.controlPanelColor = *color;
    }
  });
}

bool MatchingGame::confirmExit() {
  if (colorPrompt_.askToSave()) {
    core::writeSettingText(kPanelColorSetting, colorPrompt_.panelRecordText(view_.boardColor));
  }
  return true;
}

}  // namespace matching
