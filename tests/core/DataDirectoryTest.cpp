#include <gtest/gtest.h>

#include <fstream>

#include "TempDataDir.h"
#include "core/DataDirectory.h"

namespace fs = std::filesystem;
using testing_support::TempDataDir;

namespace {

TEST(DataDirectoryTest, ChoiceOrder) {
  EXPECT_EQ(core::chooseDataDirectory("/d", "/x", "/h"), fs::path("/d"));
  EXPECT_EQ(core::chooseDataDirectory("", "/x", "/h"), fs::path("/x/quillora"));
  EXPECT_EQ(core::chooseDataDirectory(nullptr, "relative", "/h"), fs::path("/h/.local/share/quillora"));
  EXPECT_EQ(core::chooseDataDirectory(nullptr, nullptr, "/h"), fs::path("/h/.local/share/quillora"));
}

TEST(DataDirectoryTest, FirstRunCopiesSecondRunKeepsUserChanges) {
  TempDataDir scratch;
  fs::create_directory(scratch.path() / "shipped");
  scratch.writeBytes("shipped/HelpM.Fil", "\"shipped\"\r\n");
  scratch.writeBytes("shipped/WscOtxt.Fil", "words");
  fs::path data = scratch.path() / "home" / "quillora";

  auto first = core::prepareDataDirectory(data, scratch.path() / "shipped");
  ASSERT_TRUE(first.ready) << first.problem;
  EXPECT_EQ(first.copied.size(), 2u);
  EXPECT_EQ(fs::current_path(), data);

  scratch.writeBytes("home/quillora/HelpM.Fil", "mine");
  fs::remove(data / "WscOtxt.Fil");
  auto second = core::prepareDataDirectory(data, scratch.path() / "shipped");
  EXPECT_EQ(second.copied, std::vector<std::string>{"WscOtxt.Fil"});
  EXPECT_EQ(scratch.bytesOf("home/quillora/HelpM.Fil"), "mine");
}

TEST(DataDirectoryTest, UncreatableFolderIsReported) {
  TempDataDir scratch;
  scratch.writeBytes("afile", "x");
  auto result = core::prepareDataDirectory(scratch.path() / "afile" / "sub", {});
  EXPECT_FALSE(result.ready);
  EXPECT_FALSE(result.problem.empty());
}

}  // namespace
