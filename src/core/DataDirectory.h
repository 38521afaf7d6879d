#pragma once
// The one directory that holds every file the program touches. It becomes
// the working directory at start-up, and shipped content files that are
// missing there are copied in; a file that exists is never overwritten.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace core {

// $QUILLORA_DATA_DIR, else $XDG_DATA_HOME/quillora, else ~/.local/share/quillora.
std::filesystem::path chooseDataDirectory(const char* dataDirEnv, const char* xdgDataHomeEnv, const char* homeEnv);

struct SeedResult {
  bool ready = false;                 // the directory exists and is now the working directory
  std::vector<std::string> copied;    // shipped files copied in this time
  // Shipped files that could not be copied this time (a full disk, a file
  // size limit, an unreadable source). None of them was left behind in
  // part, so each is tried again at the next start.
  std::vector<std::string> notCopied;
  std::string problem;                // why it is not ready, for the message the user sees
};

// Creates `dataDir`, copies in the regular files of `shippedDir` that it
// lacks, and makes it the working directory. Each file is copied under a
// temporary name in `dataDir` and renamed into place only when the whole
// copy is on disk. Writes past a file-size limit fail only if the caller
// ignores SIGXFSZ (otherwise the signal ends the process).
SeedResult prepareDataDirectory(const std::filesystem::path& dataDir, const std::filesystem::path& shippedDir);

// The one message for the user when shipped files could not be copied.
std::string contentNotCopiedMessage(const std::filesystem::path& dataDir, const std::vector<std::string>& notCopied);

}  // namespace core
