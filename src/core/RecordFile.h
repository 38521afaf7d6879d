#pragma once
// A file of fixed-length records, numbered from 1, with no header. Record n
// occupies bytes (n-1)*L .. n*L-1. Bytes beyond the end of the file read as
// zero, so a record that was never written reads as empty. Every write of a
// record either completes and is flushed to disk, or fails and leaves the
// file as it was: a write cut short (full disk, size limit) is undone.
// Several records that belong together are saved as one whole file
// (openForWholeSave, commit), so that no failure or crash mixes them.
#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/OpenDataFile.h"

namespace core {

inline constexpr int DEFAULT_RECORD_LENGTH = 128;

// A tagged value: type code 0 (empty), 3 (32-bit integer) or 8 (text).
using StoredValue = std::variant<std::monostate, std::int32_t, std::string>;

// The description of a structured record: its fields in declaration order,
// packed without gaps. An array is one FieldSpec with count > 1.
struct FieldSpec {
  enum class Kind { FixedText, Int16, Int32 };
  Kind kind;
  int textWidth = 0;  // characters of a FixedText field
  int count = 1;      // elements of an array
};
using RecordLayout = std::vector<FieldSpec>;

// One value per element, arrays flattened in order.
using FieldValue = std::variant<std::int32_t, std::string>;
using StructuredRecord = std::vector<FieldValue>;

int layoutBytes(const RecordLayout& layout);
int layoutElements(const RecordLayout& layout);

class RecordFile final : public OpenDataFile {
 public:
  RecordFile() = default;
  ~RecordFile() override;
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  // Opens for reading and writing, creating a missing file. A file that can
  // only be read is opened read-only (writes then fail). Returns false when
  // the file cannot be opened at all (a directory, no permission); reads then
  // give empty values and writes fail.
  bool open(const std::string& fileName, int recordLength = DEFAULT_RECORD_LENGTH);
  // Opens for a save of several records that belong together (the family
  // names, the two answer sounds): the writes that follow change a copy of
  // the file in memory, reads see them, and commit() puts the whole file in
  // place in one step. Closing without commit() drops the writes. False when
  // the file exists but cannot be read (a directory, no permission) or is
  // larger (over 1 MiB) than records saved together can make it: damaged.
  bool openForWholeSave(const std::string& fileName, int recordLength = DEFAULT_RECORD_LENGTH);
  // Replaces the file with the copy: written under a temporary name beside
  // it, flushed, renamed over it. Then closes. False, with the file as it was
  // before the save, when any step fails or the file was not opened this way.
  bool commit();

  bool isOpen() const { return fd_ >= 0 || image_.has_value(); }
  void close() override;

  // A length-prefixed text. A damaged length (more than L-2) reads as empty.
  std::string readText(int recordNumber);
  // Refused (false, record unchanged) when the text has more than L-2 characters.
  bool writeText(int recordNumber, std::string_view text);

  StoredValue readValue(int recordNumber);
  // Refused when a text value has more than L-4 characters.
  bool writeValue(int recordNumber, const StoredValue& value);

  StructuredRecord readRecord(int recordNumber, const RecordLayout& layout);
  // Fixed texts are padded with blanks or cut; refused when the layout does
  // not fit the record length or the values do not match the layout.
  bool writeRecord(int recordNumber, const RecordLayout& layout, const StructuredRecord& record);

 private:
  std::vector<unsigned char> readBytes(int recordNumber);
  bool writeBytes(int recordNumber, const std::vector<unsigned char>& bytes);
  void undoWrite(off_t offset, const std::vector<unsigned char>& oldBytes, std::size_t written, off_t oldSize);

  int fd_ = -1;
  int length_ = DEFAULT_RECORD_LENGTH;
  // The whole file, while open for a whole save.
  std::optional<std::vector<unsigned char>> image_;
  std::string imageName_;
};

}  // namespace core
