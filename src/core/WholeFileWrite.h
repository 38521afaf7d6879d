#pragma once
// Writing a file so that it is either all there or not changed at all: the
// new bytes go to a hidden file beside the target and are renamed into
// place only when they are complete and on disk. Both the first-start copy
// of the shipped content and every save of a whole file (records that
// belong together, the family's puzzles, the planner's year files during an
// import) work this way.
#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace core {

// A new, empty file beside `target`, opened for writing, under a hidden
// name that ends in ".partial" (an ending no reader of the data folder looks
// for) and that no other file has: a leftover of a save that was killed
// part-way, even a read-only one, is never reused, so it can never stop a
// later save. The descriptor, with the name in `temporary`; -1 with errno
// set when no such file can be made.
int createTemporaryBeside(const std::filesystem::path& target, std::filesystem::path& temporary,
                          mode_t mode = 0644);

// All `count` bytes to `fd`, going on after short writes; false on any error
// (a full disk, a file-size limit, an I/O error).
bool writeAll(int fd, const char* bytes, std::size_t count);

// Replaces `target` with `bytes` in one step: written under a temporary
// name, flushed to disk, then renamed over the old file (which keeps its
// permission bits; a symbolic link keeps pointing where it did). An existing
// target the user may not write is refused (EACCES), never replaced, as a
// save of a single record into it is; so is anything but a regular file
// (EISDIR). False, with `target` as it was, no temporary file left and the
// reason in `error` (an errno value), when any step fails. Writes past a
// file-size limit fail only if the caller ignores SIGXFSZ.
bool replaceWholeFile(const std::filesystem::path& target, std::string_view bytes, int* error = nullptr);

}  // namespace core
