// The nine built-in word lists, read word by word between asterisks.
#include <gtest/gtest.h>

#include "content/MatchingLists.h"

using content::matchingListWords;
using Words = std::vector<std::string>;

TEST(MatchingListsTest, EveryListHoldsEighteenWordsAndLevelOneTakesTheFirstTen) {
  for (int list = 1; list <= content::kMatchingListCount; ++list) {
    Words all = matchingListWords(list, 18);
    ASSERT_EQ(all.size(), 18u) << "list " << list;
    for (const auto& word : all) EXPECT_FALSE(word.empty()) << "list " << list;
    EXPECT_EQ(matchingListWords(list, 10), Words(all.begin(), all.begin() + 10)) << "list " << list;
  }
  EXPECT_EQ(matchingListWords(1, 10),
            (Words{"HELLO", "HAPPY", "SMILE", "SUNNY", "MAN", "WOMAN", "HIM", "HER", "EAST", "WEST"}));
  EXPECT_EQ(matchingListWords(9, 18).back(), "MAINE");
  EXPECT_TRUE(matchingListWords(0, 10).empty());
  EXPECT_TRUE(matchingListWords(10, 10).empty());
}

TEST(MatchingListsTest, ListThreeKeepsItsTwoDanielsAndItsSpelling) {
  Words list3 = matchingListWords(3, 18);
  EXPECT_EQ(list3[4], "DANIEL");
  EXPECT_EQ(list3[11], "DANIEL");
  EXPECT_EQ(list3[12], "SAMUAL");
  EXPECT_EQ(std::count(list3.begin(), list3.end(), "DANIEL"), 2);
}

TEST(MatchingListsTest, SplittingTakesOnlyTextBetweenTwoAsterisks) {
  EXPECT_EQ(content::splitMatchingList("*A*BB**C*"), (Words{"A", "BB", "", "C"}));
  EXPECT_EQ(content::splitMatchingList("x*A*B"), (Words{"A"}));  // no closing asterisk: no word
  EXPECT_TRUE(content::splitMatchingList("ABC").empty());
}
