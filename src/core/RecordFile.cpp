/*
 * Reads and writes fixed-length records, either straight on a file descriptor with positional I/O
 * or, after openForWholeSave, on an in-memory copy of the file that commit hands to
 * replaceWholeFile. The text, tagged-value and structured-record accessors encode into a
 * zero-filled buffer of length_ bytes, little-endian, and pass it through readBytes and
 * writeBytes, which pick the copy or the descriptor. open and openForWholeSave both call close
 * first, so only one of the two modes is active at a time. A direct write that fails part-way is
 * rolled back by undoWrite from the old bytes and old file size it captured beforehand.
 */
#include "core/RecordFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>

#include "core/CodePage1252.h"
#include "core/WholeFileWrite.h"

namespace core {
namespace {

// Type codes kept in the first two bytes of a tagged-value record; readValue treats any other code
// as empty.
constexpr std::uint16_t kEmptyCode = 0;
constexpr std::uint16_t kIntegerCode = 3;
constexpr std::uint16_t kTextCode = 8;

// Little-endian: bytes {0x34, 0x12} read as 0x1234; the caller keeps at+1 inside b.
std::uint16_t readU16(const std::vector<unsigned char>& b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

// The top byte is widened to unsigned before the shift by 24, and the sum is reinterpreted as
// signed, so bytes FF FF FF FF give -1.
std::int32_t readI32(const std::vector<unsigned char>& b, std::size_t at) {
  std::uint32_t v = b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
  return static_cast<std::int32_t>(v);
}

void putU16(std::vector<unsigned char>& b, std::size_t at, std::uint16_t v) {
  b[at] = v & 0xFF;
  b[at + 1] = v >> 8;
}

// Stores the two's-complement bits low byte first, so putI32 followed by readI32 gives back any
// int32 unchanged.
void putI32(std::vector<unsigned char>& b, std::size_t at, std::int32_t value) {
  auto v = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) b[at + i] = (v >> (8 * i)) & 0xFF;
}

// Raw copy with no length prefix or padding; b must already be long enough.
void putBytes(std::vector<unsigned char>& b, std::size_t at, const std::string& bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) b[at + i] = static_cast<unsigned char>(bytes[i]);
}

std::string bytesAsText(const std::vector<unsigned char>& b, std::size_t at, std::size_t count) {
  return fromCodePage1252(std::string(reinterpret_cast<const char*>(b.data()) + at, count));
}

// Bytes one element of the field takes: a FixedText field of width 10 takes 10.
int fieldBytes(const FieldSpec& f) {
  switch (f.kind) {
    case FieldSpec::Kind::FixedText: return f.textWidth;
    case FieldSpec::Kind::Int16: return 2;
    case FieldSpec::Kind::Int32: return 4;
  }
  return 0;
}

// Records start at 1; with 0 or a negative number reads give zeros and writes fail.
bool validRecordNumber(int n) { return n >= 1; }

// Records saved together are settings and names: a few kilobytes.
constexpr off_t kLargestWholeSaveBytes = 1024 * 1024;

}  // namespace

// Packed size: {FixedText width 10 count 2, Int16 count 3} gives 20 + 6 = 26 bytes.
int layoutBytes(const RecordLayout& layout) {
  int total = 0;
  for (const auto& f : layout) total += fieldBytes(f) * f.count;
  return total;
}

// Number of values a StructuredRecord for the layout holds; the example above gives 5.
int layoutElements(const RecordLayout& layout) {
  int total = 0;
  for (const auto& f : layout) total += f.count;
  return total;
}

RecordFile::~RecordFile() { close(); }

// If the read-write open fails for a permission or read-only-filesystem reason, a read-only
// descriptor is tried. Anything that is not a regular file is rejected, and on failure the slot
// claimed here is released again, so isOpen() is false.
bool RecordFile::open(const std::string& fileName, int recordLength) {
  close();
  claimOpenSlot();
  // A zero or negative length falls back to 128 bytes.
  length_ = recordLength > 0 ? recordLength : DEFAULT_RECORD_LENGTH;
  int fd = ::open(fileName.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
    fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
  }
  struct stat st {};
  if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
    ::close(fd);
    fd = -1;
  }
  fd_ = fd;
  if (fd_ < 0) releaseOpenSlot();
  return fd_ >= 0;
}

bool RecordFile::openForWholeSave(const std::string& fileName, int recordLength) {
  close();
  claimOpenSlot();
  length_ = recordLength > 0 ? recordLength : DEFAULT_RECORD_LENGTH;
  std::vector<unsigned char> image;
  int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
  // A missing file (ENOENT) is not an error: the copy starts empty, so commit creates the file.
  if (fd < 0 && errno != ENOENT) {
    releaseOpenSlot();
    return false;
  }
  bool readable = true;
  if (fd >= 0) {
    struct stat st {};
    // Held in memory whole: a file far larger than any record a save
    // writes is damaged, and reading it in could exhaust the memory.
    readable = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= kLargestWholeSaveBytes;
    unsigned char buffer[4096];
    // Reads 4 KiB at a time until end of file, retrying reads cut off by a signal; a read error
    // makes the copy unusable.
    while (readable) {
      ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) readable = false;
      if (n <= 0) break;
      image.insert(image.end(), buffer, buffer + n);
    }
    ::close(fd);
  }
  if (!readable) {
    releaseOpenSlot();
    return false;
  }
  // Only here does the object enter copy mode; fd_ stays -1, so no write touches the file before
  // commit.
  image_ = std::move(image);
  imageName_ = fileName;
  return true;
}

bool RecordFile::commit() {
  if (!image_) return false;
  const std::string_view bytes(reinterpret_cast<const char*>(image_->data()), image_->size());
  const bool replaced = replaceWholeFile(imageName_, bytes);
  // Closing after the replace drops the copy whatever the result, so a failed commit needs a fresh
  // openForWholeSave.
  close();
  return replaced;
}

void RecordFile::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  image_.reset();
  imageName_.clear();
  releaseOpenSlot();
}

std::vector<unsigned char> RecordFile::readBytes(int recordNumber) {
  // The buffer starts zeroed, so bytes past the end of the file or copy, or left unread after an
  // error, come back as zero.
  std::vector<unsigned char> bytes(static_cast<std::size_t>(length_), 0);
  if (!validRecordNumber(recordNumber)) return bytes;
  if (image_) {
    // Record 3 with length 128 starts at byte 256; a partial last record copies only what the copy
    // holds.
    const std::size_t start = static_cast<std::size_t>(recordNumber - 1) * bytes.size();
    if (start < image_->size()) {
      const std::size_t count = std::min(bytes.size(), image_->size() - start);
      std::copy_n(image_->begin() + static_cast<std::ptrdiff_t>(start), count, bytes.begin());
    }
    return bytes;
  }
  if (fd_ < 0) return bytes;
  off_t offset = static_cast<off_t>(recordNumber - 1) * length_;
  std::size_t got = 0;
  // pread may return fewer bytes than asked, so the loop continues from offset + got.
  while (got < bytes.size()) {
    ssize_t n = ::pread(fd_, bytes.data() + got, bytes.size() - got, offset + static_cast<off_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;  // end of file or an error: the rest stays zero
    got += static_cast<std::size_t>(n);
  }
  return bytes;
}

bool RecordFile::writeBytes(int recordNumber, const std::vector<unsigned char>& bytes) {
  if (!validRecordNumber(recordNumber)) return false;
  if (image_) {
    // Skipped records read as zero bytes, as they do in a file.
    const std::size_t start = static_cast<std::size_t>(recordNumber - 1) * bytes.size();
    if (image_->size() < start + bytes.size()) image_->resize(start + bytes.size(), 0);
    std::copy(bytes.begin(), bytes.end(), image_->begin() + static_cast<std::ptrdiff_t>(start));
    return true;
  }
  if (fd_ < 0) return false;
  off_t offset = static_cast<off_t>(recordNumber - 1) * length_;
  // What the record held, and how long the file was, so that a write that
  // fails part-way (full disk, size limit) can be undone.
  struct stat before {};
  if (::fstat(fd_, &before) != 0) return false;
  // image_ is empty on this path, so readBytes reads the old record from the descriptor itself.
  const std::vector<unsigned char> oldBytes = readBytes(recordNumber);

  std::size_t done = 0;
  bool complete = true;
  // Partial pwrites are resumed; any other zero or negative return stops the loop with done bytes
  // written.
  while (done < bytes.size()) {
    ssize_t n = ::pwrite(fd_, bytes.data() + done, bytes.size() - done, offset + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      complete = false;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  // What the user typed must survive a crash or power cut right after saving.
  if (complete && ::fdatasync(fd_) == 0) return true;
  // Reached after a short write or a failed fdatasync; undoWrite is told how many bytes actually
  // landed.
  undoWrite(offset, oldBytes, done, before.st_size);
  return false;
}

void RecordFile::undoWrite(off_t offset, const std::vector<unsigned char>& oldBytes, std::size_t written,
                           off_t oldSize) {
  if (written == 0) return;  // nothing reached the file
  // The bytes that were there before: only those the failed write replaced,
  // since the rest were never touched (and writing them could fail again).
  if (offset < oldSize) {
    // Example: offset 128, 100 bytes written, old size 200: the first 72 bytes are restored and
    // the file is cut back to 200. With offset 256 and old size 256, nothing is restored and only
    // the cut is done.
    std::size_t restore = std::min(written, static_cast<std::size_t>(oldSize - offset));
    std::size_t done = 0;
    while (done < restore) {
      ssize_t n = ::pwrite(fd_, oldBytes.data() + done, restore - done, offset + static_cast<off_t>(done));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
  }
  // A write that was making the file longer: back to the old length, so the
  // file stays a whole number of records.
  if (offset + static_cast<off_t>(written) > oldSize) {
    // ftruncate is retried only when interrupted, and the closing fdatasync's result is not
    // checked.
    while (::ftruncate(fd_, oldSize) != 0 && errno == EINTR) {
    }
  }
  ::fdatasync(fd_);
}

std::string RecordFile::readText(int recordNumber) {
  auto b = readBytes(recordNumber);
  if (length_ < 2) return {};
  // Layout: bytes 0 and 1 hold the byte count k, then k code-page bytes follow. With L = 20 that
  // allows up to 18 bytes, and a larger count reads as empty.
  std::size_t k = readU16(b, 0);
  if (k > static_cast<std::size_t>(length_ - 2)) return {};
  return bytesAsText(b, 2, k);
}

bool RecordFile::writeText(int recordNumber, std::string_view text) {
  // Encoding comes first, so the limit counts code-page bytes, and a refused text never reaches
  // writeBytes.
  std::string bytes = toCodePage1252(text);
  if (length_ < 2 || bytes.size() > static_cast<std::size_t>(length_ - 2)) return false;
  // The whole record is zeroed, so bytes left by a longer earlier text are cleared.
  std::vector<unsigned char> b(static_cast<std::size_t>(length_), 0);
  putU16(b, 0, static_cast<std::uint16_t>(bytes.size()));
  putBytes(b, 2, bytes);
  return writeBytes(recordNumber, b);
}

StoredValue RecordFile::readValue(int recordNumber) {
  auto b = readBytes(recordNumber);
  if (length_ < 2) return {};
  // Tagged layout: the code sits in bytes 0 and 1; an integer fills bytes 2 to 5; a text has its
  // byte count in bytes 2 and 3 and its bytes from 4 on.
  switch (readU16(b, 0)) {
    case kIntegerCode:
      if (length_ < 6) return {};
      return readI32(b, 2);
    case kTextCode: {
      if (length_ < 4) return {};
      std::size_t k = readU16(b, 2);
      if (k > static_cast<std::size_t>(length_ - 4)) return {};
      return bytesAsText(b, 4, k);
    }
    default:  // code 0, or a code this program never writes
      return {};
  }
}

bool RecordFile::writeValue(int recordNumber, const StoredValue& value) {
  std::vector<unsigned char> b(static_cast<std::size_t>(length_), 0);
  if (length_ < 2) return false;
  if (const auto* number = std::get_if<std::int32_t>(&value)) {
    if (length_ < 6) return false;
    putU16(b, 0, kIntegerCode);
    putI32(b, 2, *number);
  } else if (const auto* text = std::get_if<std::string>(&value)) {
    std::string bytes = toCodePage1252(*text);
    if (length_ < 4 || bytes.size() > static_cast<std::size_t>(length_ - 4)) return false;
    putU16(b, 0, kTextCode);
    putU16(b, 2, static_cast<std::uint16_t>(bytes.size()));
    putBytes(b, 4, bytes);
  } else {
    // Code 0 with the rest zero reads back as empty, the same as a record never written.
    putU16(b, 0, kEmptyCode);
  }
  return writeBytes(recordNumber, b);
}

StructuredRecord RecordFile::readRecord(int recordNumber, const RecordLayout& layout) {
  StructuredRecord record;
  // A layout longer than the record gives an empty vector, not a partial one.
  if (layoutBytes(layout) > length_) return record;
  auto b = readBytes(recordNumber);
  std::size_t at = 0;
  for (const auto& field : layout) {
    for (int i = 0; i < field.count; ++i) {
      switch (field.kind) {
        case FieldSpec::Kind::FixedText:
          record.emplace_back(bytesAsText(b, at, static_cast<std::size_t>(field.textWidth)));
          break;
        case FieldSpec::Kind::Int16:
          // Int16 is sign-extended: stored FF FF reads as -1.
          record.emplace_back(static_cast<std::int32_t>(static_cast<std::int16_t>(readU16(b, at))));
          break;
        case FieldSpec::Kind::Int32:
          record.emplace_back(readI32(b, at));
          break;
      }
      at += static_cast<std::size_t>(fieldBytes(field));
    }
  }
  return record;
}

bool RecordFile::writeRecord(int recordNumber, const RecordLayout& layout, const StructuredRecord& record) {
  // Size and element count are checked before anything is written. A value of the wrong
  // alternative for its field also refuses the whole record before writeBytes.
  if (layoutBytes(layout) > length_ || static_cast<int>(record.size()) != layoutElements(layout)) return false;
  std::vector<unsigned char> b(static_cast<std::size_t>(length_), 0);
  std::size_t at = 0;
  std::size_t element = 0;
  for (const auto& field : layout) {
    for (int i = 0; i < field.count; ++i, ++element) {
      const FieldValue& value = record[element];
      if (field.kind == FieldSpec::Kind::FixedText) {
        const auto* text = std::get_if<std::string>(&value);
        if (text == nullptr) return false;
        std::string bytes = toCodePage1252(*text);
        // Short text is padded with blanks and long text cut to the width: "ab" in width 5 is
        // stored as "ab" plus three blanks.
        bytes.resize(static_cast<std::size_t>(field.textWidth), ' ');
        putBytes(b, at, bytes);
      } else {
        const auto* number = std::get_if<std::int32_t>(&value);
        if (number == nullptr) return false;
        if (field.kind == FieldSpec::Kind::Int16) {
          // Only the low 16 bits are kept: 70000 is stored as 4464 and reads back as 4464.
          putU16(b, at, static_cast<std::uint16_t>(*number));
        } else {
          putI32(b, at, *number);
        }
      }
      at += static_cast<std::size_t>(fieldBytes(field));
    }
  }
  return writeBytes(recordNumber, b);
}

}  // namespace core
