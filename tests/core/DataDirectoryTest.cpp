#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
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

std::vector<std::string> filesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(DataDirectoryTest, AFileThatCannotBeWrittenWholeLeavesNothingAndIsCopiedNextTime) {
  TempDataDir scratch;
  fs::create_directory(scratch.path() / "shipped");
  scratch.writeBytes("shipped/HelpM.Fil", std::string(100, 'h'));
  scratch.writeBytes("shipped/picture.bmp", std::string(20000, 'p'));
  fs::path data = scratch.path() / "data";

  // A disk that takes only 4096 bytes of any one file, in a child process
  // that ignores SIGXFSZ as the program does.
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 4096;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    auto result = core::prepareDataDirectory(data, scratch.path() / "shipped");
    bool asExpected = result.ready && result.copied == std::vector<std::string>{"HelpM.Fil"} &&
                      result.notCopied == std::vector<std::string>{"picture.bmp"};
    ::_exit(asExpected ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "copied or not copied, other than expected";
  // Nothing part-written stays behind, under its own name or another.
  EXPECT_EQ(filesIn(data), std::vector<std::string>{"HelpM.Fil"});

  auto next = core::prepareDataDirectory(data, scratch.path() / "shipped");
  EXPECT_EQ(next.copied, std::vector<std::string>{"picture.bmp"});
  EXPECT_TRUE(next.notCopied.empty());
  EXPECT_EQ(scratch.bytesOf("data/picture.bmp"), std::string(20000, 'p'));
  EXPECT_EQ(filesIn(data), (std::vector<std::string>{"HelpM.Fil", "picture.bmp"}));
}

TEST(DataDirectoryTest, TheMessageNamesTheFilesTheFolderAndTheRetry) {
  std::string few = core::contentNotCopiedMessage("/home/u/q", {"Ap1.bmp", "HelpM.Fil"});
  EXPECT_NE(few.find("/home/u/q"), std::string::npos);
  EXPECT_NE(few.find("Ap1.bmp, HelpM.Fil"), std::string::npos);
  EXPECT_NE(few.find("next time it starts"), std::string::npos);
  std::string many =
      core::contentNotCopiedMessage("/d", {"a.wav", "b.wav", "c.wav", "d.wav", "e.wav", "f.wav", "g.wav"});
  EXPECT_NE(many.find("a.wav, b.wav, c.wav, d.wav, e.wav and 2 more"), std::string::npos);
  EXPECT_EQ(many.find("f.wav"), std::string::npos);
}

}  // namespace
