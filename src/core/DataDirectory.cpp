#include "core/DataDirectory.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

#include "core/WholeFileWrite.h"

namespace core {

namespace fs = std::filesystem;

namespace {

// The whole of `from` in a new temporary file beside `target`, named in
// `temporary`; false on any error. Not yet flushed: the caller flushes every
// copy at once (flushFileSystem).
bool copyWhole(const fs::path& from, const fs::path& target, fs::path& temporary) {
  int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return false;
  int out = createTemporaryBeside(target, temporary);
  if (out < 0) {
    ::close(in);
    return false;
  }
  std::array<char, 64 * 1024> buffer{};
  bool ok = true;
  for (;;) {
    ssize_t got = ::read(in, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) ok = false;
    if (got <= 0) break;
    if (!writeAll(out, buffer.data(), static_cast<std::size_t>(got))) {
      ok = false;
      break;
    }
  }
  if (::close(out) != 0) ok = false;
  ::close(in);
  return ok;
}

// The data folder's file system, opened before the copies are written so
// that flushing it reports any write-back failure among them.
class FileSystemFlush {
 public:
  explicit FileSystemFlush(const fs::path& dir) : fd_(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
  ~FileSystemFlush() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileSystemFlush(const FileSystemFlush&) = delete;
  FileSystemFlush& operator=(const FileSystemFlush&) = delete;

  // One flush for all the copies, however many: a flush per file would make
  // the first start wait for the disk once per shipped file. A full disk
  // can show itself only when the data reaches it.
  bool flush() const { return fd_ >= 0 && ::syncfs(fd_) == 0; }

 private:
  int fd_;
};

enum class Placed { Yes, TargetExists, Failed };

// Renames the complete copy into place, never over a file that exists.
Placed placeWithoutOverwriting(const fs::path& temporary, const fs::path& target) {
  if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return Placed::Yes;
  if (errno == EEXIST) return Placed::TargetExists;
  if (errno != EINVAL && errno != ENOSYS) return Placed::Failed;
  // A file system that cannot refuse to overwrite: check, then rename.
  std::error_code ec;
  if (fs::exists(fs::symlink_status(target, ec))) return Placed::TargetExists;
  return ::rename(temporary.c_str(), target.c_str()) == 0 ? Placed::Yes : Placed::Failed;
}

}  // namespace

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
    // Every missing file is copied under a temporary name, all copies are
    // flushed to disk together, and only then renamed into place: a file
    // under its real name is always whole, even after a power cut.
    struct Copy {
      std::string name;
      fs::path temporary;
      fs::path target;
    };
    std::vector<Copy> copies;
    const FileSystemFlush fileSystem(dataDir);
    for (const auto& entry : fs::directory_iterator(shippedDir, ec)) {
      if (!entry.is_regular_file(ec)) continue;
      std::string name = entry.path().filename().string();
      fs::path target = dataDir / name;
      if (fs::exists(fs::symlink_status(target, ec))) continue;
      fs::path temporary;
      if (copyWhole(entry.path(), target, temporary)) {
        copies.push_back({std::move(name), std::move(temporary), std::move(target)});
      } else {
        if (!temporary.empty()) ::unlink(temporary.c_str());
        result.notCopied.push_back(std::move(name));
      }
    }
    const bool flushed = copies.empty() || fileSystem.flush();
    for (const Copy& copy : copies) {
      Placed placed = flushed ? placeWithoutOverwriting(copy.temporary, copy.target) : Placed::Failed;
      if (placed != Placed::Yes) ::unlink(copy.temporary.c_str());
      if (placed == Placed::Yes) result.copied.push_back(copy.name);
      if (placed == Placed::Failed) result.notCopied.push_back(copy.name);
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

std::string contentNotCopiedMessage(const fs::path& dataDir, const std::vector<std::string>& notCopied) {
  constexpr std::size_t kNamesShown = 5;
  std::string names;
  for (std::size_t i = 0; i < notCopied.size() && i < kNamesShown; ++i) {
    if (i > 0) names += ", ";
    names += notCopied[i];
  }
  if (notCopied.size() > kNamesShown) names += " and " + std::to_string(notCopied.size() - kNamesShown) + " more";
  return "Quillora could not copy some of its files into its data folder " + dataDir.string() +
         " (the disk may be full):\r" + names +
         "\r\rWhat needs these files may not work. Quillora tries again the next time it starts.";
}

}  // namespace core
