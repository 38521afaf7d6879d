// The thought list: reading both content files through the text list
// reader, the capacity, the draw without repetition and the case-blind search.
#include <gtest/gtest.h>

#include "FakeServices.h"
#include "TempDataDir.h"
#include "activities/thoughts/ThoughtList.h"
#include "core/OpenDataFile.h"

using testing_support::FakeServices;
using testing_support::randomPicking;
using testing_support::TempDataDir;
using thoughts::LoadResult;
using thoughts::ThoughtList;
using thoughts::ThoughtsKind;

namespace {

TEST(ThoughtListTest, ReadsGeneralThoughtsWithTheirCommasAndLineBreaks) {
  TempDataDir dir;
  dir.writeBytes("Thought1.Fil",
                 "\"Be kind,*always.\"\r\n"
                 "Plain thought   \r\n"
                 "\"Caf\xE9 talk*\"\r\n"
                 "\"Damaged\ttext\x01here\x7f*and\x1b\x85there\"\r\n"
                 "\r\n");
  ThoughtList list;
  EXPECT_EQ(list.load(ThoughtsKind::General), LoadResult::Loaded);
  EXPECT_FALSE(core::anyDataFileOpen());
  ASSERT_EQ(list.count(), 4);
  EXPECT_EQ(list.entry(1).opening, "Be kind,\ralways.");
  EXPECT_EQ(list.entry(2).opening, "Plain thought");
  EXPECT_EQ(list.entry(3).opening, "Caf\xC3\xA9 talk\r");  // Windows-1252 e acute, as UTF-8
  // Control characters of a damaged file are blanks; Windows-1252 0x85 is an ellipsis.
  EXPECT_EQ(list.entry(4).opening, "Damaged text here \rand \xE2\x80\xA6there");
  EXPECT_EQ(list.usedCount(), 0);
}

TEST(ThoughtListTest, ReadsHumorousStoriesAsOpeningAndRest) {
  TempDataDir dir;
  dir.writeBytes("Thought2.Fil",
                 "\"Why did the cookie*see the doctor?\",\"It felt*crummy!\"\r\n"
                 "\"Knock, knock.\",\"Who's there?\"\r\n");
  ThoughtList list;
  ASSERT_EQ(list.load(ThoughtsKind::Humorous), LoadResult::Loaded);
  ASSERT_EQ(list.count(), 2);
  EXPECT_EQ(list.entry(1).opening, "Why did the cookie\rsee the doctor?");
  EXPECT_EQ(list.entry(1).rest, "It felt\rcrummy!");
  EXPECT_EQ(list.entry(2).opening, "Knock, knock.");
  EXPECT_EQ(list.entry(2).rest, "Who's there?");
}

TEST(ThoughtListTest, MissingFileIsReportedAndAnEmptyOneHoldsNothing) {
  TempDataDir dir;
  ThoughtList list;
  EXPECT_EQ(list.load(ThoughtsKind::General), LoadResult::Missing);
  EXPECT_FALSE(core::anyDataFileOpen());
  dir.writeBytes("Thought2.Fil", "\r\n  \r\n");
  EXPECT_EQ(list.load(ThoughtsKind::Humorous), LoadResult::Loaded);
  EXPECT_TRUE(list.empty());
}

TEST(ThoughtListTest, AFileBeyondTheCapacityIsCutThere) {
  TempDataDir dir;
  std::string bytes;
  for (int i = 1; i <= thoughts::kMostThoughts + 2; ++i) bytes += "T" + std::to_string(i) + "\r\n";
  dir.writeBytes("Thought1.Fil", bytes);
  ThoughtList list;
  EXPECT_EQ(list.load(ThoughtsKind::General), LoadResult::Truncated);
  ASSERT_EQ(list.count(), thoughts::kMostThoughts);
  EXPECT_EQ(list.entry(thoughts::kMostThoughts).opening, "T" + std::to_string(thoughts::kMostThoughts));

  bytes.resize(bytes.size() - std::string("T32002\r\n").size() - std::string("T32001\r\n").size());
  dir.writeBytes("Thought1.Fil", bytes);
  EXPECT_EQ(list.load(ThoughtsKind::General), LoadResult::Loaded);
  EXPECT_EQ(list.count(), thoughts::kMostThoughts);
}

class ThoughtDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.writeBytes("Thought1.Fil", "one\r\ntwo\r\nthree\r\nfour\r\n");
    ASSERT_EQ(list.load(ThoughtsKind::General), LoadResult::Loaded);
  }
  TempDataDir dir;
  ThoughtList list;
  FakeServices services;
};

TEST_F(ThoughtDrawTest, DrawsAgainWhileItHitsAUsedEntry) {
  // Int(4 x r) + 1 for each scripted r: 3, then 3 again (used) and 1.
  services.randomValues = {randomPicking(3, 4), randomPicking(3, 4), randomPicking(1, 4), 0.99, 0.99, 0.3};
  EXPECT_EQ(list.drawUnused(services), 3);
  EXPECT_EQ(list.drawUnused(services), 1);
  EXPECT_EQ(list.drawUnused(services), 4);
  EXPECT_EQ(list.drawUnused(services), 2);
  EXPECT_EQ(list.usedCount(), 4);
  EXPECT_TRUE(list.allUsed());
  list.clearUsed();
  EXPECT_EQ(list.usedCount(), 0);
  EXPECT_FALSE(list.isUsed(3));
}

TEST_F(ThoughtDrawTest, ABrokenRandomSourceStillEndsOnAFreeEntry) {
  list.markUsed(1);
  list.markUsed(1);  // counted once
  EXPECT_EQ(list.usedCount(), 1);
  // The fake returns 0.0 for ever: entry 1, which is used.
  EXPECT_EQ(list.drawUnused(services), 2);
  EXPECT_EQ(list.usedCount(), 2);
}

TEST(ThoughtSearchTest, FindsTextIgnoringCaseFromAGivenEntry) {
  TempDataDir dir;
  dir.writeBytes("Thought1.Fil", "\"A Garden grows*slowly.\"\r\n\"Keep going.\"\r\n\"\xC9t\xE9 in the garden.\"\r\n");
  ThoughtList list;
  ASSERT_EQ(list.load(ThoughtsKind::General), LoadResult::Loaded);
  EXPECT_EQ(list.findFrom(1, "garden"), 1);
  EXPECT_EQ(list.findFrom(2, "GARDEN"), 3);
  EXPECT_EQ(list.findFrom(4, "garden"), 0);
  EXPECT_EQ(list.findFrom(1, "\xC3\xA9t\xC3\x89"), 3);  // accented letters fold too
  EXPECT_EQ(list.findFrom(1, "grows slowly"), 0);   // a line break is not a blank
  EXPECT_EQ(list.findFrom(1, "grows\rslowly"), 1);
}

}  // namespace
