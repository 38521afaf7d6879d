#include "core/TextListFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "core/CodePage1252.h"

namespace core {
namespace {

// Content files are a few hundred kilobytes at most; refuse anything that
// could only be a wrong file, rather than reading it all into memory.
constexpr std::uintmax_t kLargestContentFile = 16u * 1024u * 1024u;

bool isBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

TextListFile::~TextListFile() { close(); }

bool TextListFile::open(const std::string& fileName) { return openReading(fileName, kLargestContentFile); }

bool TextListFile::openBeginning(const std::string& fileName, std::size_t bytes) {
  return openReading(fileName, bytes);
}

bool TextListFile::openReading(const std::string& fileName, std::uintmax_t mostBytes) {
  close();
  claimOpenSlot();
  std::error_code ec;
  auto status = std::filesystem::status(fileName, ec);
  std::uintmax_t size = ec ? 0 : std::filesystem::file_size(fileName, ec);
  if (!ec && std::filesystem::is_regular_file(status) && size <= kLargestContentFile) {
    std::ifstream in(fileName, std::ios::binary);
    if (in) {
      // One read of the whole file (or of as much as is wanted), not a
      // character at a time.
      const std::uintmax_t wanted = std::min(size, mostBytes);
      bytes_.resize(static_cast<std::size_t>(wanted));
      in.read(bytes_.data(), static_cast<std::streamsize>(wanted));
      bytes_.resize(static_cast<std::size_t>(in.gcount()));
      fileLeftUnread_ = wanted < size;
      open_ = !in.bad();
    }
  }
  if (!open_) {
    bytes_.clear();
    releaseOpenSlot();
  }
  return open_;
}

void TextListFile::close() {
  open_ = false;
  bytes_.clear();
  pos_ = 0;
  fieldAfterComma_ = false;
  fileLeftUnread_ = false;
  fieldRanIntoUnread_ = false;
  releaseOpenSlot();
}

bool TextListFile::atLineEnd() const {
  return pos_ < bytes_.size() && (bytes_[pos_] == '\r' || bytes_[pos_] == '\n');
}

void TextListFile::skipLineEnd() {
  if (pos_ < bytes_.size() && bytes_[pos_] == '\r') ++pos_;
  if (pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
}

bool TextListFile::atEnd() const {
  if (!open_) return true;
  if (fieldAfterComma_) return false;
  for (std::size_t i = pos_; i < bytes_.size(); ++i) {
    char c = bytes_[i];
    if (!isBlank(c) && c != '\r' && c != '\n' && c != '\x1A') return false;
  }
  return true;
}

std::string_view TextListFile::nextRawField() {
  if (!open_) return {};
  fieldAfterComma_ = false;
  while (pos_ < bytes_.size() && isBlank(bytes_[pos_])) ++pos_;
  // A field with no end in the bytes read may go on in the part of the file
  // left unread.
  fieldRanIntoUnread_ = fileLeftUnread_ && pos_ >= bytes_.size();
  if (pos_ >= bytes_.size()) return {};

  const std::string_view all(bytes_);
  std::string_view raw;
  if (bytes_[pos_] == '"') {
    // A quoted field runs to the next quote, across commas and line ends.
    std::size_t close = bytes_.find('"', pos_ + 1);
    if (close == std::string::npos) {
      close = bytes_.size();
      fieldRanIntoUnread_ = fileLeftUnread_;
    }
    raw = all.substr(pos_ + 1, close - pos_ - 1);
    pos_ = close < bytes_.size() ? close + 1 : close;
  } else {
    const std::size_t start = pos_;
    const std::size_t end = bytes_.find_first_of(",\r\n", pos_);
    fieldRanIntoUnread_ = fileLeftUnread_ && end == std::string::npos;
    pos_ = end == std::string::npos ? bytes_.size() : end;
    raw = all.substr(start, pos_ - start);
    while (!raw.empty() && isBlank(raw.back())) raw.remove_suffix(1);
  }
  // Skip to and including the next comma, or to the line end.
  while (pos_ < bytes_.size() && bytes_[pos_] != ',' && !atLineEnd()) ++pos_;
  if (pos_ < bytes_.size() && bytes_[pos_] == ',') {
    ++pos_;
    fieldAfterComma_ = true;
  } else {
    skipLineEnd();
  }
  return raw;
}

std::string TextListFile::readField() { return fromCodePage1252(nextRawField()); }

std::string TextListFile::readFieldBeginning(std::size_t longest, bool& cut) {
  const std::string_view raw = nextRawField();
  cut = raw.size() > longest || fieldRanIntoUnread_;
  return fromCodePage1252(raw.substr(0, longest));
}

}  // namespace core
