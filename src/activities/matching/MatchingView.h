#pragma once
// Everything the Matching Game window shows, as the game last published it.
// The window renders this whole struct after every publish; it keeps no game
// state of its own.
#include <array>
#include <string>
#include <vector>

#include "core/ActivityGame.h"
#include "core/Color.h"

namespace matching {

inline constexpr int kMaxCards = 36;
inline constexpr int kPlayerBoxes = 4;
inline constexpr int kMostReportRows = 49;

// The order of the option buttons: Family, Computer, Pictures.
enum class MatchingSource { Family, Computer, Pictures };
enum class ExchangeMode { None, Sometimes, Always };
enum class PromptTone { Blue, Magenta, LightRed, Black, LightBlue };
enum class CardState { FaceDown, FaceUp, Matched };
enum class FocusTarget { StartButton, ExitButton };

core::Color promptToneColor(PromptTone tone);

// Pairs per level: 10 on Level 1, 18 on Level 2.
int pairCountForLevel(int level);

// A card's access key: cards 0-25 the letters A-Z, 26-34 the digits 1-9,
// card 35 the digit 0.
char cardAccessKey(int card);
// The card whose access key is `key` (upper case letter or digit), or -1.
int cardForAccessKey(char key);

struct CardView {
  CardState state = CardState::FaceDown;
  std::string text;  // the word or name; a picture card's number
  int picture = 0;   // 1-27 for a picture card, 0 for a word card
};

struct PlayerBoxView {
  bool visible = false;
  std::string caption;
  std::string value;  // empty while hidden or not yet counted
  bool active = false;
};

struct MatchingView {
  int level = 1;
  int pairCount = 10;

  std::array<CardView, kMaxCards> cards{};
  bool cardsEnabled = false;  // the card backs accept clicks

  std::string promptText;
  PromptTone promptTone = PromptTone::Blue;
  bool promptEmphasised = false;
  std::string statusText;
  core::Color statusColor = core::kBlack;
  std::array<PlayerBoxView, kPlayerBoxes> boxes{};
  bool accuracyVisible = true;
  int accuracy = 0;  // the accuracy bar, percent
  bool smileShown = false;

  int players = 1;
  ExchangeMode exchange = ExchangeMode::None;
  MatchingSource source = MatchingSource::Pictures;
  bool familyOffered = false;
  bool optionsEnabled = true;  // the three option groups and their menus
  bool startEnabled = true;
  bool reportOffered = true;
  bool reportShown = false;
  // One row per one-player game: number, tries and accuracy, tab-separated.
  std::vector<std::string> reportRows;
  bool exitHasAccessKey = true;  // "E&xit", or "Exit" during a game

  core::Color boardColor = core::kDarkCyan;
  core::Color controlPanelColor = core::kDarkCyan;
  core::FocusRequest<FocusTarget> focus;
};

}  // namespace matching
