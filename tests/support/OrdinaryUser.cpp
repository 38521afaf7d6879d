#include "OrdinaryUser.h"

#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <exception>

namespace testing_support {
namespace {

constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;

bool becomeOrdinaryUser() {
  if (::geteuid() != 0) return true;
  // Groups first: once the user is nobody, it may no longer change them.
  return ::setgroups(0, nullptr) == 0 && ::setgid(kNoGroup) == 0 && ::setuid(kNobody) == 0 && ::geteuid() == kNobody;
}

void writeAllTo(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

}  // namespace

void giveToOrdinaryUser(const std::filesystem::path& folder) {
  if (::geteuid() != 0) return;
  ::lchown(folder.c_str(), kNobody, kNoGroup);
  std::error_code ec;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ec))
    ::lchown(entry.path().c_str(), kNobody, kNoGroup);
}

std::string asOrdinaryUser(const std::function<std::string()>& work) {
  int channel[2];
  if (::pipe(channel) != 0) return "<no pipe to the child>";
  const pid_t child = ::fork();
  if (child < 0) {
    ::close(channel[0]);
    ::close(channel[1]);
    return "<the child could not be started>";
  }
  if (child == 0) {
    ::close(channel[0]);
    std::string answer = "<the child could not become an ordinary user>";
    if (becomeOrdinaryUser()) {
      try {
        answer = work();
      } catch (const std::exception& e) {
        answer = std::string("<the child threw: ") + e.what() + ">";
      }
    }
    writeAllTo(channel[1], answer);
    // No exit handlers: the test's own state belongs to the parent.
    ::_exit(0);
  }
  ::close(channel[1]);
  std::string answer;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(channel[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    answer.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(channel[0]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "<the child did not end normally>";
  return answer;
}

}  // namespace testing_support
