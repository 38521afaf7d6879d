// The data folder at start-up on a disk that cannot take the shipped
// content: the program survives, leaves no part-copied file, tells the user
// once and copies what is missing at the next start.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "FakeServices.h"
#include "TempDataDir.h"
#include "app/DataFolder.h"

namespace fs = std::filesystem;

namespace {

constexpr rlim_t kLimit = 64 * 1024;

std::string bytesOf(const fs::path& file) {
  QFile f(QString::fromStdString(file.string()));
  if (!f.open(QIODevice::ReadOnly)) return "(unreadable)";
  return f.readAll().toStdString();
}

TEST(DataFolderTest, AFileSizeLimitAtTheFirstStartEndsNothingAndIsRepairedAtTheNext) {
  testing_support::TempDataDir scratch;
  fs::path folder = scratch.path() / "data";
  fs::path shipped = app::shippedContentFolder().toStdString();
  int tooLarge = 0;
  for (const auto& entry : fs::directory_iterator(shipped)) {
    if (entry.is_regular_file() && entry.file_size() > kLimit) ++tooLarge;
  }
  ASSERT_GT(tooLarge, 0) << "the shipped content needs a file larger than the limit for this test";

  // The first start, in a child process with a file-size limit and the
  // signal that enforces it left as the system sets it.
  ::setenv("QUILLORA_DATA_DIR", folder.c_str(), 1);
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_DFL);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = kLimit;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    app::DataFolderReport report = app::prepareDataFolder();
    ::_exit(report.problem.isEmpty() ? static_cast<int>(report.notCopied.size()) : 100);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), tooLarge);
  // Whatever is in the folder is whole.
  for (const auto& entry : fs::directory_iterator(folder)) {
    EXPECT_EQ(bytesOf(entry.path()), bytesOf(shipped / entry.path().filename())) << entry.path();
  }

  // The next start copies the rest.
  app::DataFolderReport next = app::prepareDataFolder();
  ::unsetenv("QUILLORA_DATA_DIR");
  EXPECT_TRUE(next.problem.isEmpty());
  EXPECT_TRUE(next.notCopied.empty());
  for (const auto& entry : fs::directory_iterator(shipped)) {
    EXPECT_EQ(bytesOf(folder / entry.path().filename()), bytesOf(entry.path())) << entry.path();
  }
}

TEST(DataFolderTest, MissingContentIsToldInOneMessage) {
  testing_support::FakeServices services;
  app::reportContentNotCopied(services, {{}, "/data", {}});
  EXPECT_TRUE(services.messages.empty());
  app::reportContentNotCopied(services, {{}, "/data", {"Ap1.bmp", "HelpM.Fil", "boing.wav"}});
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].icon, core::MessageIcon::Exclamation);
  EXPECT_NE(services.messages[0].text.find("Ap1.bmp, HelpM.Fil, boing.wav"), std::string::npos);
}

}  // namespace
