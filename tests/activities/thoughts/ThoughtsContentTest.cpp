// The shipped thought files, loaded through the real reader: enough
// entries, no empty text or display line, no entry twice. (That every
// general thought fits the display panel is checked with the window's own
// font metrics in the window tests.)
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "activities/thoughts/ThoughtList.h"

using thoughts::LoadResult;
using thoughts::ThoughtList;
using thoughts::ThoughtsKind;

namespace {

struct ShippedFile {
  ThoughtsKind kind;
  int fewest;
};

class ShippedThoughtsTest : public ::testing::TestWithParam<ShippedFile> {};

// Every display line holds something and has no blank at either end.
void expectCleanLines(const std::string& text, int entry) {
  ASSERT_FALSE(text.empty()) << "entry " << entry;
  std::size_t start = 0;
  for (;;) {
    std::size_t end = text.find('\r', start);
    std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    EXPECT_FALSE(line.empty()) << "entry " << entry << ": an empty display line";
    EXPECT_TRUE(line.empty() || (line.front() != ' ' && line.back() != ' ')) << "entry " << entry << ": " << line;
    if (end == std::string::npos) break;
    start = end + 1;
  }
}

TEST_P(ShippedThoughtsTest, HasEnoughCleanEntriesAndNoneTwice) {
  const ShippedFile file = GetParam();
  ThoughtList list;
  const std::string path =
      (std::filesystem::path(QUILLORA_SOURCE_DATA_DIR) / thoughts::contentFileName(file.kind)).string();
  ASSERT_EQ(list.load(file.kind, path), LoadResult::Loaded);
  EXPECT_GE(list.count(), file.fewest);
  std::set<std::string> openings, rests;
  for (int i = 1; i <= list.count(); ++i) {
    const auto& t = list.entry(i);
    expectCleanLines(t.opening, i);
    EXPECT_TRUE(openings.insert(thoughts::upperCased(t.opening)).second) << "opening twice: " << t.opening;
    if (file.kind == ThoughtsKind::Humorous) {
      expectCleanLines(t.rest, i);
      EXPECT_TRUE(rests.insert(thoughts::upperCased(t.rest)).second) << "rest twice: " << t.rest;
    } else {
      EXPECT_TRUE(t.rest.empty());
    }
    EXPECT_EQ(t.opening.find('"'), std::string::npos) << "entry " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Files, ShippedThoughtsTest,
                         ::testing::Values(ShippedFile{ThoughtsKind::General, 200},
                                           ShippedFile{ThoughtsKind::Humorous, 100}),
                         [](const auto& info) {
                           return std::string(info.param.kind == ThoughtsKind::General ? "General" : "Humorous");
                         });

}  // namespace
