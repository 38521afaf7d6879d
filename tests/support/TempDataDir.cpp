#include "TempDataDir.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "core/OpenDataFile.h"

namespace testing_support {

namespace fs = std::filesystem;

TempDataDir::TempDataDir() : previous_(fs::current_path()) {
  std::string pattern = (fs::temp_directory_path() / "quillora-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary directory");
  path_ = pattern;
  fs::current_path(path_);
}

TempDataDir::~TempDataDir() {
  core::closeAllFiles();
  std::error_code ec;
  fs::current_path(previous_, ec);
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(path_, ec);
}

std::string TempDataDir::bytesOf(const std::string& fileName) const {
  std::ifstream in(path_ / fileName, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void TempDataDir::writeBytes(const std::string& fileName, const std::string& bytes) const {
  std::ofstream out(path_ / fileName, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::string> TempDataDir::hiddenFiles() const {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(path_)) {
    std::string name = entry.path().filename().string();
    if (name.starts_with('.')) names.push_back(std::move(name));
  }
  return names;
}

}  // namespace testing_support
