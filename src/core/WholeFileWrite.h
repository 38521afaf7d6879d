#pragma once
// Writing a file so that it is either all there or not changed at all: the
// new bytes go to a hidden file beside the target and are renamed into
// place only when they are complete and on disk. Both the first-start copy
// of the shipped content and saves of several records that belong together
// work this way.
#include <cstddef>
#include <filesystem>
#include <string_view>

namespace core {

// Where a file is written before it is renamed into place: hidden, and with
// an ending no reader of the data folder looks for.
std::filesystem::path temporaryNameFor(const std::filesystem::path& target);

// All `count` bytes to `fd`, going on after short writes; false on any error
// (a full disk, a file-size limit, an I/O error).
bool writeAll(int fd, const char* bytes, std::size_t count);

// Replaces `target` with `bytes` in one step: written under the temporary
// name, flushed to disk, then renamed over the old file (which keeps its
// permission bits; a symbolic link keeps pointing where it did). False, with
// `target` as it was and no temporary file left, when any step fails or when
// an existing target may not be written. Writes past a file-size limit fail
// only if the caller ignores SIGXFSZ.
bool replaceWholeFile(const std::filesystem::path& target, std::string_view bytes);

}  // namespace core
