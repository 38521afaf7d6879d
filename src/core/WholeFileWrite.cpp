#include "core/WholeFileWrite.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>
#include <system_error>

namespace core {

namespace fs = std::filesystem;

namespace {

// Enough tries to step past any number of leftovers a crashing program
// could plausibly leave under this process's id.
constexpr int kTemporaryNameTries = 1000;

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

// The process id a temporary name of `target` holds, or 0 when `name` is
// not one of them: ".<target name>.<pid>-<counter>.partial".
pid_t savingProcess(const std::string& name, const std::string& targetName) {
  const std::string head = "." + targetName + ".";
  const std::string tail = ".partial";
  if (name.size() <= head.size() + tail.size() || name.compare(0, head.size(), head) != 0 ||
      name.compare(name.size() - tail.size(), tail.size(), tail) != 0)
    return 0;
  const std::string middle = name.substr(head.size(), name.size() - head.size() - tail.size());
  const std::size_t dash = middle.find('-');
  if (dash == 0 || dash == std::string::npos) return 0;
  pid_t pid = 0;
  for (std::size_t i = 0; i < dash; ++i) {
    if (middle[i] < '0' || middle[i] > '9' || pid > 4'000'000) return 0;
    pid = pid * 10 + (middle[i] - '0');
  }
  return pid;
}

// A save that was killed leaves its temporary file behind under its own
// process's id; once that process is gone nobody will finish or remove it,
// so a later save of the same file clears it away instead of letting such
// files pile up. A file whose process still runs may be a save in progress
// in another copy of the program, and is left alone.
void removeLeftoversOfEndedSaves(const fs::path& target) {
  std::error_code ec;
  const std::string targetName = target.filename().string();
  for (fs::directory_iterator it(target.parent_path().empty() ? "." : target.parent_path(), ec), end;
       !ec && it != end; it.increment(ec)) {
    const pid_t pid = savingProcess(it->path().filename().string(), targetName);
    if (pid <= 0 || pid == ::getpid()) continue;
    if (::kill(pid, 0) != 0 && errno == ESRCH) ::unlink(it->path().c_str());
  }
}

bool fail(int reason, int* error) {
  if (error != nullptr) *error = reason;
  return false;
}

}  // namespace

int createTemporaryBeside(const fs::path& target, fs::path& temporary, mode_t mode) {
  // The process id keeps two running copies of the program apart, the
  // counter two saves of one copy; O_EXCL steps past whatever is there.
  static std::atomic<unsigned> counter{0};
  const std::string stem = "." + target.filename().string() + "." + std::to_string(::getpid()) + "-";
  for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
    const fs::path candidate = target.parent_path() / (stem + std::to_string(counter++) + ".partial");
    const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0) {
      temporary = candidate;
      return fd;
    }
    if (errno != EEXIST) return -1;
  }
  errno = EEXIST;
  return -1;
}

bool writeAll(int fd, const char* bytes, std::size_t count) {
  while (count > 0) {
    ssize_t written = ::write(fd, bytes, count);
    if (written < 0 && errno == EINTR) continue;
    if (written == 0) errno = EIO;
    if (written <= 0) return false;  // ENOSPC, EFBIG, EIO, ...
    bytes += written;
    count -= static_cast<std::size_t>(written);
  }
  return true;
}

bool replaceWholeFile(const fs::path& target, std::string_view bytes, int* error) {
  const fs::path real = realTarget(target);
  struct stat old {};
  const bool exists = ::stat(real.c_str(), &old) == 0;
  if (exists && !S_ISREG(old.st_mode)) return fail(EISDIR, error);
  // The rename needs only the folder to be writable; the file itself must
  // be too, or a file the user was not meant to change would be replaced.
  if (exists && ::access(real.c_str(), W_OK) != 0) return fail(errno, error);

  fs::path temporary;
  int fd = createTemporaryBeside(real, temporary);
  if (fd < 0) return fail(errno, error);
  bool ok = writeAll(fd, bytes.data(), bytes.size());
  if (ok && exists) ok = ::fchmod(fd, old.st_mode & 07777) == 0;
  if (ok) ok = ::fsync(fd) == 0;
  int reason = ok ? 0 : errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    reason = errno;
  }
  if (ok && ::rename(temporary.c_str(), real.c_str()) != 0) {
    ok = false;
    reason = errno;
  }
  if (!ok) {
    ::unlink(temporary.c_str());
    return fail(reason != 0 ? reason : EIO, error);
  }
  flushFolder(real.parent_path());
  removeLeftoversOfEndedSaves(real);
  return true;
}

}  // namespace core
