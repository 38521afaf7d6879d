// Dealing: the three sources of pair texts, where each card lands for given
// random values (r = 2P standing for card 0, a taken card drawn again), a
// deal pinned for fixed seeds, and the rules every deal keeps.
#include <gtest/gtest.h>

#include <map>

#include "FakeServices.h"
#include "MatchingPlay.h"
#include "TempDataDir.h"
#include "activities/matching/FamilyNamesFile.h"
#include "activities/matching/MatchingGame.h"

using matching::MatchingGame;
using matching::MatchingSource;
using testing_support::FakeServices;
using testing_support::randomPicking;
using testing_support::TempDataDir;
using Texts = std::vector<std::string>;

namespace {

class MatchingDealTest : public ::testing::Test {
 protected:
  void SetUp() override { services.strict = true; }
  std::unique_ptr<MatchingGame> openGame(int level, MatchingSource source) {
    auto game = std::make_unique<MatchingGame>(services, state, level);
    game->open();
    game->setSource(source);
    return game;
  }
  static Texts texts(const MatchingGame& game) {
    Texts all;
    for (int card = 0; card < game.cardCount(); ++card) all.push_back(game.cardText(card));
    return all;
  }
  // The cards' texts in card order, separated by blanks.
  static std::string board(const MatchingGame& game) {
    std::string all;
    for (int card = 0; card < game.cardCount(); ++card) all += (card > 0 ? " " : "") + game.cardText(card);
    return all;
  }
  static std::map<std::string, int> tally(const MatchingGame& game) {
    std::map<std::string, int> counts;
    for (int card = 0; card < game.cardCount(); ++card) ++counts[game.cardText(card)];
    return counts;
  }
  void saveFamilyNames() {
    matching::FamilyNames names = {"ANN", "BOB", "CARL", "DAWN", "EVE",  "FRED", "GAIL", "HAL",  "IDA",
                                   "JOE", "KIM", "LEE",  "MAX",  "NELL", "OTTO", "PAM",  "QUIN", "ROSE"};
    ASSERT_TRUE(matching::writeFamilyNames(names));
  }

  TempDataDir dir;
  FakeServices services;
  core::ProgramState state;
};

TEST_F(MatchingDealTest, EachPairTakesTwoFreeCardsInDrawOrderAndTheLastNumberIsCardZero) {
  auto game = openGame(1, MatchingSource::Computer);
  services.randomValues = {randomPicking(1, 9),  // list 1
                           randomPicking(20, 20), randomPicking(20, 20), randomPicking(5, 20)};  // HELLO: 0, 0 again, 5
  for (int r = 1; r <= 19; ++r)
    if (r != 5) services.randomValues.push_back(randomPicking(r, 20));
  game->start();

  EXPECT_EQ(texts(*game), (Texts{"HELLO", "HAPPY", "HAPPY", "SMILE", "SMILE", "HELLO", "SUNNY", "SUNNY", "MAN", "MAN",
                                 "WOMAN", "WOMAN", "HIM", "HIM", "HER", "HER", "EAST", "EAST", "WEST", "WEST"}));
  EXPECT_TRUE(services.randomValues.empty());
  EXPECT_EQ(services.reseeds, 1);
  for (const auto& card : game->view().cards) EXPECT_EQ(card.picture, 0);
}

TEST_F(MatchingDealTest, PicturesAreDifferentNumbersDrawnFromOneTo27) {
  auto game = openGame(1, MatchingSource::Pictures);
  // 5, 5 again (drawn anew), 27, then 1 to 8 without 5: ten different numbers.
  services.randomValues = {randomPicking(5, 27), randomPicking(5, 27), randomPicking(27, 27)};
  for (int n : {1, 2, 3, 4, 6, 7, 8, 9}) services.randomValues.push_back(randomPicking(n, 27));
  for (int r = 1; r <= 20; ++r) services.randomValues.push_back(randomPicking(r, 20));
  game->start();

  EXPECT_EQ(game->cardText(1), "5");
  EXPECT_EQ(game->cardText(2), "5");
  EXPECT_EQ(game->cardText(3), "27");
  EXPECT_EQ(game->cardText(19), "9");
  EXPECT_EQ(game->cardText(0), "9");  // r = 20
  for (int card = 0; card < 20; ++card)
    EXPECT_EQ(game->view().cards[card].picture, std::stoi(game->cardText(card))) << card;
}

TEST_F(MatchingDealTest, FamilyNamesAreDealtInRecordOrder) {
  saveFamilyNames();
  auto game = openGame(2, MatchingSource::Family);
  ASSERT_EQ(game->view().source, MatchingSource::Family);
  for (int r = 1; r <= 36; ++r) services.randomValues.push_back(randomPicking(r, 36));
  game->start();
  EXPECT_EQ(game->cardText(1), "ANN");
  EXPECT_EQ(game->cardText(2), "ANN");
  EXPECT_EQ(game->cardText(35), "ROSE");
  EXPECT_EQ(game->cardText(0), "ROSE");
}

// The same random values always give the same board.
TEST_F(MatchingDealTest, SeededDealsArePinned) {
  {
    auto game = openGame(1, MatchingSource::Pictures);
    matching_testing::scriptSeed(services, 7);
    game->start();
    EXPECT_EQ(board(*game), "17 9 6 1 21 3 7 7 3 23 25 22 17 22 1 21 6 23 25 9");
  }
  services.randomValues.clear();
  {
    auto game = openGame(2, MatchingSource::Computer);
    matching_testing::scriptSeed(services, 2026);
    game->start();
    EXPECT_EQ(board(*game),
              "HER RIGHT HIM HAPPY NORTH RIGHT WEST MAN NORTH WOMAN HELLO HIM SMILE HELLO SMILE HAPPY SUNNY THERE "
              "DOWN EAST HERE LEFT MAN DOWN SUNNY SOUTH EAST WOMAN SOUTH LEFT WEST UP HERE UP HER THERE");
  }
}

TEST_F(MatchingDealTest, EveryDealGivesEachCardOneTextAndEachTextTwoCards) {
  saveFamilyNames();
  for (int level : {1, 2}) {
    for (MatchingSource source : {MatchingSource::Family, MatchingSource::Computer, MatchingSource::Pictures}) {
      for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(testing::Message() << "level " << level << " source " << static_cast<int>(source) << " seed "
                                        << seed);
        services.randomValues.clear();
        auto game = openGame(level, source);
        matching_testing::scriptSeed(services, seed);
        game->start();
        const int pairs = level == 1 ? 10 : 18;
        for (int card = 0; card < 2 * pairs; ++card) EXPECT_FALSE(game->cardText(card).empty());
        for (const auto& [text, n] : tally(*game)) EXPECT_EQ(n, text == "DANIEL" ? 4 : 2) << text;
        if (source == MatchingSource::Pictures) {
          EXPECT_EQ(tally(*game).size(), static_cast<std::size_t>(pairs));
          for (const auto& [text, n] : tally(*game)) {
            EXPECT_GE(std::stoi(text), 1);
            EXPECT_LE(std::stoi(text), 27);
          }
        }
      }
    }
  }
}

TEST_F(MatchingDealTest, ListThreeOnLevelTwoDealsFourDanielsAndAnyTwoOfThemMatch) {
  auto game = openGame(2, MatchingSource::Computer);
  services.randomValues.push_back(randomPicking(3, 9));
  matching_testing::scriptSeed(services, 11);
  game->start();
  std::vector<int> daniels;
  for (int card = 0; card < 36; ++card)
    if (game->cardText(card) == "DANIEL") daniels.push_back(card);
  ASSERT_EQ(daniels.size(), 4u);
  EXPECT_EQ(tally(*game)["SAMUAL"], 2);

  // First with third and second with fourth: neither was dealt as a pair together.
  game->choose(daniels[0]);
  game->choose(daniels[2]);
  game->choose(daniels[1]);
  game->choose(daniels[3]);
  EXPECT_EQ(game->matchesFound(), 2);
  EXPECT_EQ(game->count(1), 2);
  matching_testing::playOnePlayerGame(*game, 0);
  EXPECT_FALSE(game->inGame());
  EXPECT_EQ(game->matchesFound(), 18);
  EXPECT_EQ(game->count(1), 18);
}

TEST_F(MatchingDealTest, MissingFamilyNamesAreEmptyCardsThatMatchEachOther) {
  matching::FamilyNames names{};
  names[0] = "ANN";
  ASSERT_TRUE(matching::writeFamilyNames(names));
  // Cut the file after record 4: records 5-10 are missing.
  std::string bytes = dir.bytesOf("FNames.Fil");
  dir.writeBytes("FNames.Fil", bytes.substr(0, 4 * 128));
  auto game = openGame(1, MatchingSource::Family);
  matching_testing::scriptSeed(services, 3);
  game->start();
  EXPECT_EQ(tally(*game)[""], 18);
  EXPECT_EQ(tally(*game)["ANN"], 2);
  matching_testing::playOnePlayerGame(*game, 0);
  EXPECT_FALSE(game->inGame());
  EXPECT_EQ(game->count(1), 10);
}

}  // namespace
