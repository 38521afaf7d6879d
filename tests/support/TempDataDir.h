#pragma once
// A fresh, empty data directory for one test, made the working directory
// for the test's duration and removed afterwards.
#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

class TempDataDir {
 public:
  TempDataDir();
  ~TempDataDir();
  TempDataDir(const TempDataDir&) = delete;
  TempDataDir& operator=(const TempDataDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string bytesOf(const std::string& fileName) const;
  void writeBytes(const std::string& fileName, const std::string& bytes) const;
  // The hidden files in the folder: temporary files a save left behind.
  std::vector<std::string> hiddenFiles() const;

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

}  // namespace testing_support
