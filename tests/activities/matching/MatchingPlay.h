#pragma once
// Helpers that play a MatchingGame as a test needs: scripted deals and
// turns that find a pair or miss on purpose, chosen from the dealt texts.
#include <random>
#include <string>
#include <vector>

#include "FakeServices.h"
#include "SeededRandom.h"
#include "activities/matching/MatchingGame.h"

namespace matching_testing {

// A fixed, portable sequence of random values in (0, 1) for a seeded deal.
inline void scriptSeed(testing_support::FakeServices& services, unsigned seed, int count = 4000) {
  testing_support::scriptSeededRandom<std::minstd_rand>(services, seed, count);
}

inline bool faceDown(const matching::MatchingGame& game, int card) {
  return game.view().cards[card].state == matching::CardState::FaceDown;
}

// The first face-down card, and another face-down card with the same text.
inline std::pair<int, int> findPair(const matching::MatchingGame& game) {
  for (int a = 0; a < game.cardCount(); ++a) {
    if (!faceDown(game, a)) continue;
    for (int b = a + 1; b < game.cardCount(); ++b)
      if (faceDown(game, b) && game.cardText(a) == game.cardText(b)) return {a, b};
  }
  return {-1, -1};
}

// Two face-down cards with different texts.
inline std::pair<int, int> findMiss(const matching::MatchingGame& game) {
  for (int a = 0; a < game.cardCount(); ++a) {
    if (!faceDown(game, a)) continue;
    for (int b = a + 1; b < game.cardCount(); ++b)
      if (faceDown(game, b) && game.cardText(a) != game.cardText(b)) return {a, b};
  }
  return {-1, -1};
}

inline void turn(matching::MatchingGame& game, std::pair<int, int> cards) {
  game.choose(cards.first);
  game.choose(cards.second);
}
inline void matchOnePair(matching::MatchingGame& game) { turn(game, findPair(game)); }
inline void missOnce(matching::MatchingGame& game) { turn(game, findMiss(game)); }

// One player: `misses` wrong turns first, then every pair.
inline void playOnePlayerGame(matching::MatchingGame& game, int misses) {
  for (int i = 0; i < misses; ++i) missOnce(game);
  for (int turns = 0; game.inGame() && turns < 100; ++turns) matchOnePair(game);
}

// Each player in turn takes their number of matches, then misses to pass
// the turn on. The last two pairs always go to one player, so the last
// player's number must be at least 2.
inline void playMatches(matching::MatchingGame& game, const std::vector<int>& matchesPerPlayer) {
  std::vector<int> needed = matchesPerPlayer;
  for (int turns = 0; game.inGame() && turns < 1000; ++turns) {
    int& mine = needed[game.currentPlayer() - 1];
    if (mine > 0) {
      matchOnePair(game);
      --mine;
    } else {
      missOnce(game);
    }
  }
}

}  // namespace matching_testing
