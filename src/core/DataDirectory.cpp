#include "core/DataDirectory.h"

#include <system_error>

namespace core {

namespace fs = std::filesystem;

fs::path chooseDataDirectory(const char* dataDirEnv, const char* xdgDataHomeEnv, const char* homeEnv) {
  if (dataDirEnv != nullptr && *dataDirEnv != '\0') return fs::path(dataDirEnv);
  // XDG says a relative XDG_DATA_HOME is invalid and must be ignored.
  if (xdgDataHomeEnv != nullptr && *xdgDataHomeEnv == '/') return fs::path(xdgDataHomeEnv) / "quillora";
  fs::path home = (homeEnv != nullptr && *homeEnv != '\0') ? fs::path(homeEnv) : fs::path(".");
  return home / ".local" / "share" / "quillora";
}

SeedResult prepareDataDirectory(const fs::path& dataDir, const fs::path& shippedDir) {
  SeedResult result;
  std::error_code ec;
  fs::create_directories(dataDir, ec);
  if (!fs::is_directory(dataDir, ec)) {
    result.problem = "The folder " + dataDir.string() + " cannot be created.";
    return result;
  }
  if (!shippedDir.empty() && fs::is_directory(shippedDir, ec)) {
    for (const auto& entry : fs::directory_iterator(shippedDir, ec)) {
      if (!entry.is_regular_file(ec)) continue;
      fs::path target = dataDir / entry.path().filename();
      if (fs::exists(fs::symlink_status(target, ec))) continue;
      if (fs::copy_file(entry.path(), target, fs::copy_options::skip_existing, ec)) {
        result.copied.push_back(entry.path().filename().string());
      }
    }
  }
  fs::current_path(dataDir, ec);
  if (ec) {
    result.problem = "The folder " + dataDir.string() + " cannot be opened.";
    return result;
  }
  result.ready = true;
  return result;
}

}  // namespace core
