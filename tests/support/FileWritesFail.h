#pragma once
// Every write to a regular file fails while one of these exists, and reading
// goes on: a data folder that cannot be written, even for a test run as
// root. It sets a file-size limit of 0 with SIGXFSZ ignored, as the program
// ignores it, so a write fails with EFBIG instead of ending the process.
// With a limit of N bytes, a write fails part-way instead: the bytes up to
// offset N reach the file and the rest fail, like a disk that fills up.
#include <sys/resource.h>

#include <csignal>

namespace testing_support {

class FileWritesFail {
 public:
  explicit FileWritesFail(rlim_t limitBytes = 0) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit none = saved_;
    none.rlim_cur = limitBytes;
    ::setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FileWritesFail() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previousHandler_);
  }
  FileWritesFail(const FileWritesFail&) = delete;
  FileWritesFail& operator=(const FileWritesFail&) = delete;

 private:
  rlimit saved_{};
  void (*previousHandler_)(int) = SIG_DFL;
};

}  // namespace testing_support
