/*
 * Holds a year file as one string of fixed-length day records. Each record keeps all time fields
 * first, then all activity fields, then a status field. load() is the only way to build an image.
 * day() decodes a record from the bytes, and setDay() rewrites a whole record and marks the image
 * changed. save() writes only a changed image and clears the flag only on success, so a failed
 * save can be tried again.
 */
#include "activities/planner/YearImage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/CodePage1252.h"
#include "core/WholeFileWrite.h"

namespace planner {
namespace {

// The status field comes right after the fourteen time fields and the fourteen activity fields.
constexpr int kStatusOffset = kSlotCount * (kTimeFieldBytes + kActivityFieldBytes);

std::string reasonOf(int error) { return std::strerror(error); }

// An offset past the end gives an empty text; a record cut short by the file's end gives only the
// bytes that are there.
std::string fieldText(const std::string& bytes, std::size_t at, int width) {
  if (at >= bytes.size()) return {};
  return withoutTrailingBlanks(core::fromCodePage1252(bytes.substr(at, static_cast<std::size_t>(width))));
}

// The encoded text is cut to the width or padded with blanks to it, so the record's length never
// changes.
void putField(std::string& record, std::size_t at, const std::string& text, int width) {
  std::string field = core::toCodePage1252(withoutTrailingBlanks(text));
  field.resize(static_cast<std::size_t>(width), ' ');
  record.replace(at, static_cast<std::size_t>(width), field);
}

// Day records reach no further than the record of December 31st.
off_t largestYearFileBytes() { return static_cast<off_t>(dayRecordNumber(31, 12)) * kRecordLength; }

}  // namespace

std::optional<YearImage> YearImage::load(int year, std::string* problem) {
  const std::string name = yearFileName(year);
  if (name.empty()) {
    if (problem) *problem = "the planner keeps only the years 1000 to 9999";
    return std::nullopt;
  }
  YearImage image(year);
  const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // A missing file gives an image with no bytes; no file is created.
    if (errno == ENOENT) return image;
    if (problem) *problem = reasonOf(errno);
    return std::nullopt;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    if (problem) *problem = "it is not a file";
    return std::nullopt;
  }
  // Checked before the bytes are held in memory: a file larger than a
  // year's records can make it (a sparse file of many gigabytes, say) would
  // exhaust the memory.
  if (st.st_size > largestYearFileBytes()) {
    ::close(fd);
    if (problem) *problem = kDamagedYearFileProblem;
    return std::nullopt;
  }
  std::string bytes(static_cast<std::size_t>(st.st_size), '\0');
  std::size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int error = errno;
      ::close(fd);
      if (problem) *problem = reasonOf(error);
      return std::nullopt;
    }
    // A read of zero bytes means the file ended before its reported size; the resize below keeps
    // only what was read.
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  bytes.resize(got);
  image.bytes_ = std::move(bytes);
  return image;
}

PlannerDay YearImage::day(int month, int dayOfMonth) const {
  PlannerDay result;
  const int record = dayRecordNumber(dayOfMonth, month);
  // Record number 0 is treated as no such day, and the result stays an empty day.
  if (record == 0) return result;
  const std::size_t start = static_cast<std::size_t>(record - 1) * kRecordLength;
  // Any other status, including one past the end of the bytes, reads as an unwritten day, and its
  // slots stay empty.
  result.written = fieldText(bytes_, start + kStatusOffset, kStatusFieldBytes) == kWrittenStatus;
  if (!result.written) return result;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    result.times[slot] = fieldText(bytes_, start + static_cast<std::size_t>(slot * kTimeFieldBytes), kTimeFieldBytes);
    result.activities[slot] = fieldText(
        bytes_, start + static_cast<std::size_t>(kSlotCount * kTimeFieldBytes + slot * kActivityFieldBytes),
        kActivityFieldBytes);
  }
  return result;
}

void YearImage::setDay(int month, int dayOfMonth, const SlotTexts& times, const SlotTexts& activities) {
  const int record = dayRecordNumber(dayOfMonth, month);
  if (record == 0) return;
  const std::size_t start = static_cast<std::size_t>(record - 1) * kRecordLength;
  // Grows the image with zero bytes up to this record's end; any records added in between have no
  // written status and read as empty days.
  if (bytes_.size() < start + kRecordLength) bytes_.resize(start + kRecordLength, '\0');
  // The whole record as writeDay() stores it: texts padded with blanks, the
  // status "Full", the unused tail zero.
  std::string recordBytes(kRecordLength, '\0');
  for (int slot = 0; slot < kSlotCount; ++slot) {
    putField(recordBytes, static_cast<std::size_t>(slot * kTimeFieldBytes), times[slot], kTimeFieldBytes);
    putField(recordBytes, static_cast<std::size_t>(kSlotCount * kTimeFieldBytes + slot * kActivityFieldBytes),
             activities[slot], kActivityFieldBytes);
  }
  putField(recordBytes, kStatusOffset, kWrittenStatus, kStatusFieldBytes);
  bytes_.replace(start, kRecordLength, recordBytes);
  changed_ = true;
}

bool YearImage::save(std::string* problem) {
  // An unchanged image writes nothing and counts as saved.
  if (!changed_) return true;
  // A year file the user may not write is refused, as a day's save into it is.
  int error = 0;
  if (!core::replaceWholeFile(yearFileName(year_), bytes_, &error)) {
    if (problem) *problem = reasonOf(error);
    return false;
  }
  changed_ = false;
  return true;
}

}  // namespace planner
