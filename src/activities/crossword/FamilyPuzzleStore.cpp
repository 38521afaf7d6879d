#include "activities/crossword/FamilyPuzzleStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "activities/crossword/PuzzleFileWriter.h"
#include "activities/crossword/PuzzleRules.h"

namespace crossword {
namespace {

bool writeAll(int fd, const std::string& bytes) {
  const char* at = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    ssize_t written = ::write(fd, at, left);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    at += written;
    left -= static_cast<std::size_t>(written);
  }
  return true;
}

// Whole or not at all: temporary file, flush, rename, flush the folder.
std::string writeReplacing(const std::string& fileName, const std::string& bytes) {
  const std::string temporary = "." + fileName + ".partial";
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return std::strerror(errno);
  bool ok = writeAll(fd, bytes);
  int error = ok ? 0 : errno;
  if (ok && ::fsync(fd) != 0) {
    ok = false;
    error = errno;
  }
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok && ::rename(temporary.c_str(), fileName.c_str()) != 0) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    ::unlink(temporary.c_str());
    return std::strerror(error != 0 ? error : EIO);
  }
  // The rename itself reaches the disk when the folder is flushed.
  int dir = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return {};
}

}  // namespace

std::string familyPuzzleFileName(Level level, int number) {
  return std::string("Cwpf") + gridOf(level).fileLetter + std::to_string(number) + ".Fil";
}

std::optional<FamilyPuzzle> readFamilyPuzzle(Level level, int number) {
  const std::string fileName = familyPuzzleFileName(level, number);
  std::optional<PuzzleFile> file = readPuzzleFile(fileName, level);
  if (!file || !file->faults.empty() || file->puzzle.wordCount() == 0 || !puzzleFaults(file->puzzle).empty())
    return std::nullopt;
  return FamilyPuzzle{number, readPuzzleName(fileName), std::move(file->puzzle)};
}

std::vector<FamilyPuzzle> listFamilyPuzzles(Level level) {
  std::vector<FamilyPuzzle> list;
  for (int n = 1; n <= kFamilyPuzzlesPerLevel; ++n)
    if (auto puzzle = readFamilyPuzzle(level, n)) list.push_back(std::move(*puzzle));
  return list;
}

std::optional<int> freeFamilyNumber(Level level) {
  std::error_code ec;
  for (int n = 1; n <= kFamilyPuzzlesPerLevel; ++n)
    if (!std::filesystem::exists(std::filesystem::symlink_status(familyPuzzleFileName(level, n), ec))) return n;
  return std::nullopt;
}

std::string saveFamilyPuzzle(const CrosswordPuzzle& puzzle, const std::string& name, int number) {
  if (number < 1 || number > kFamilyPuzzlesPerLevel) return "there is no room for another puzzle";
  return writeReplacing(familyPuzzleFileName(puzzle.level, number), puzzleFileBytes(puzzle, name));
}

std::string deleteFamilyPuzzle(Level level, int number) {
  if (::unlink(familyPuzzleFileName(level, number).c_str()) != 0 && errno != ENOENT) return std::strerror(errno);
  return {};
}

}  // namespace crossword
