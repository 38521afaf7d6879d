#pragma once
// The Matching Game without its window: the three sources of pair texts,
// dealing, turning cards, matching, the three exchange modes, one player's
// tries and accuracy with the performance report, two to four players with
// turns and the winner, and the panel colour. Every pause, sound, pointer
// shape and random number goes through Services, and the window learns what
// to show from publish().
#include <array>
#include <string>
#include <vector>

#include "activities/matching/MatchingView.h"
#include "core/ActivityGame.h"
#include "core/PhaseCommands.h"
#include "core/PanelColorPrompt.h"
#include "core/ProgramState.h"
#include "core/Services.h"

namespace matching {

inline constexpr int kPictureCount = 27;

// The accuracy bar of a one-player game after `tries` tries (0 when none):
// pairs as a share of the tries, rounded; while that would pass 100 (fewer
// tries than pairs so far), the tries as a share of the pairs instead.
int accuracyPercent(int pairCount, int tries);

// One report row: the game number, the tries and the accuracy as a space,
// the number, two more spaces below 100, and "%", separated by tabs.
std::string reportRowText(int gameNumber, int tries, int accuracy);

// Ready: nothing dealt yet; Playing: a game runs; Over: its cards stay on
// the board until the next start.
enum class Phase { Ready, Playing, Over };

// What a phase can offer.
enum class Command {
  Options,        // the three option groups and their menus
  Start,
  ExitAccessKey,  // "E&xit", or "Exit" during a game
  Cards,          // the card backs accept clicks
};
using Commands = core::CommandSet<Command>;

Commands commandsFor(Phase phase);

class MatchingGame : public core::ActivityGame<MatchingView> {
 public:
  // `level` 1 deals 10 pairs, 2 deals 18; fixed for the game's life.
  MatchingGame(core::Services& services, const core::ProgramState& state, int level);

  // The window's load: one player, no exchange, pictures, the panel colour
  // from the settings, and whether family names exist.
  bool open() override;
  // The window became active: the "Family Names" source is offered from the
  // moment record 1 of the family names file holds a name.
  void activate();

  // The options, offered while no game runs.
  void setPlayers(int players);
  void setExchange(ExchangeMode mode);
  void setSource(MatchingSource source);

  // Deals a new game.
  void start();
  // A card's back was clicked or its access key pressed.
  void choose(int card);

  // The performance report (one player, between games).
  void toggleReport();
  void hideReport();

  // "Panel Color": the board takes the new colour; on Level 1 the control
  // panel does too, on Level 2 it keeps the colour it opened with.
  void choosePanelColor();
  // Exit: asks whether to save a changed panel colour and writes it on Yes.
  bool confirmExit() override;

  int level() const { return level_; }
  int pairCount() const { return pairCount_; }
  int cardCount() const { return 2 * pairCount_; }
  bool inGame() const { return phase_ == Phase::Playing; }
  int currentPlayer() const { return currentPlayer_; }
  // Player 1-4's count: tries with one player, matches with more.
  int count(int player) const { return counts_.at(static_cast<std::size_t>(player - 1)); }
  int gameNumber() const { return gameNumber_; }
  int matchesFound() const { return matchesFound_; }
  const std::string& cardText(int card) const { return cardTexts_.at(static_cast<std::size_t>(card)); }

 private:
  void setPlayersNow(int players);
  void startNow();
  void chooseNow(int card);
  std::vector<std::string> pairTexts();
  void deal(const std::vector<std::string>& texts);
  int drawFreePosition(const std::array<bool, kMaxCards>& taken);
  void noMatch();
  void match();
  void endGame();
  void updateAccuracy();
  void showCount(int player);
  void setPrompt(const std::string& text, PromptTone tone);
  // Enables the commands the phase offers.
  void showCommands();

  const core::ProgramState& state_;
  const int level_;
  const int pairCount_;
  core::PanelColorPrompt colorPrompt_;

  // The text dealt to each card, exchanged with the card; two cards match
  // when their texts are the same.
  std::array<std::string, kMaxCards> cardTexts_{};
  std::array<bool, kMaxCards> matched_{};
  int firstCard_ = -1;
  int turnedCount_ = 0;
  std::array<int, 2> turned_{};
  int currentPlayer_ = 1;
  std::array<int, kPlayerBoxes> counts_{};
  int matchesFound_ = 0;
  bool keepTurn_ = false;
  int gameNumber_ = 0;
  Phase phase_ = Phase::Ready;
};

}  // namespace matching
