#include "core/WholeFileWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace core {

namespace fs = std::filesystem;

fs::path temporaryNameFor(const fs::path& target) {
  return target.parent_path() / ("." + target.filename().string() + ".partial");
}

bool writeAll(int fd, const char* bytes, std::size_t count) {
  while (count > 0) {
    ssize_t written = ::write(fd, bytes, count);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;  // ENOSPC, EFBIG, EIO, ...
    bytes += written;
    count -= static_cast<std::size_t>(written);
  }
  return true;
}

namespace {

// The file the name stands for: a symbolic link is followed, so that the
// rename replaces the file it points to and the link stays.
fs::path realTarget(const fs::path& target) {
  std::error_code ec;
  if (!fs::is_symlink(fs::symlink_status(target, ec))) return target;
  fs::path real = fs::weakly_canonical(target, ec);
  return ec ? target : real;
}

// After the rename the folder's entry must reach the disk too, or a power
// cut could bring back the old file. Some file systems cannot flush a
// folder; the file itself is on disk already, so that is no failure.
void flushFolder(const fs::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool replaceWholeFile(const fs::path& target, std::string_view bytes) {
  const fs::path real = realTarget(target);
  struct stat old {};
  const bool exists = ::stat(real.c_str(), &old) == 0;
  if (exists && (!S_ISREG(old.st_mode) || ::access(real.c_str(), W_OK) != 0)) return false;

  const fs::path temporary = temporaryNameFor(real);
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = writeAll(fd, bytes.data(), bytes.size());
  if (ok && exists) ok = ::fchmod(fd, old.st_mode & 07777) == 0;
  if (ok) ok = ::fsync(fd) == 0;
  if (::close(fd) != 0) ok = false;
  if (ok) ok = ::rename(temporary.c_str(), real.c_str()) == 0;
  if (!ok) {
    ::unlink(temporary.c_str());
    return false;
  }
  flushFolder(real.parent_path());
  return true;
}

}  // namespace core
