#pragma once
// A read-only text file of fields separated by commas and line ends, with
// optional double quotes around a field. The whole file is small, so it is
// read into memory when opened (or only its beginning, for a reader of its
// first field); it still counts as the one open data file until
// closeAllFiles() or close().
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/OpenDataFile.h"

namespace core {

class TextListFile final : public OpenDataFile {
 public:
  TextListFile() = default;
  ~TextListFile() override;
  TextListFile(const TextListFile&) = delete;
  TextListFile& operator=(const TextListFile&) = delete;

  // False when the file is missing, not a regular file, unreadable or
  // unreasonably large for a content file.
  bool open(const std::string& fileName);
  // Opens the file as open() does but reads no more than its first `bytes`
  // bytes: for a reader of the first field of a file whose fields may be
  // megabytes long. The file ends there for the reader, and a field that
  // reaches that end while more of the file is left reads as cut
  // (readFieldBeginning).
  bool openBeginning(const std::string& fileName, std::size_t bytes);
  void close() override;
  bool isOpen() const { return open_; }

  // The next field, converted from Windows-1252. Past the end: the empty text.
  std::string readField();
  // The next field as readField() reads it, but of a field longer than
  // `longest` bytes only the first `longest` are converted and returned
  // (the reader still moves past the whole field); `cut` tells whether bytes
  // were left out, here or by openBeginning(). For a reader that shows only the beginning of a field
  // that may be megabytes long.
  std::string readFieldBeginning(std::size_t longest, bool& cut);
  // Whether the field last read ended its line (a line end or the end of the
  // file came after it, not a comma): lets a reader of fixed-size records
  // notice a record that is short of fields.
  bool fieldEndedLine() const { return !fieldAfterComma_; }

  // True when nothing but blanks, line ends or an end-of-file mark remains
  // (a hand-edited file often ends with an empty line). A comma always
  // separates two fields: after "a," the empty field behind it is still to
  // come, even at the end of the file.
  bool atEnd() const;

 private:
  bool openReading(const std::string& fileName, std::uintmax_t mostBytes);
  bool atLineEnd() const;
  // The next field's bytes as they stand in the file, without its quotes
  // and trailing blanks; the reader moves past it.
  std::string_view nextRawField();
  void skipLineEnd();

  std::string bytes_;
  std::size_t pos_ = 0;
  bool open_ = false;
  bool fieldAfterComma_ = false;  // the last field read ended with a comma
  bool fileLeftUnread_ = false;   // openBeginning() read only part of the file
  bool fieldRanIntoUnread_ = false;  // the last field reached what was left unread
};

}  // namespace core
