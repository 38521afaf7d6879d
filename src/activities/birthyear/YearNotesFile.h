#pragma once
// The birthyear notes file: one 1100-byte record per year, record n for the
// year 1899 + n (1900 is record 1, 2025 is record 126). A record holds the
// serious-side note in bytes 1-500 and the lighter-side note in bytes
// 501-1000, each one byte per character (Windows-1252), left-aligned and
// padded with spaces; bytes 1001-1100 carry nothing and are written as zero.
#include <string>

namespace birthyear {

inline constexpr const char* kNotesFileName = "Bhday1.FIL";
inline constexpr int kNotesRecordLength = 1100;
inline constexpr int kNoteWidth = 500;
inline constexpr int kFirstYear = 1900;
inline constexpr int kLastYear = 2025;

struct YearNotes {
  std::string serious;  // UTF-8
  std::string lighter;
  bool operator==(const YearNotes&) const = default;
};

constexpr bool isNotesYear(int year) { return year >= kFirstYear && year <= kLastYear; }
constexpr int notesRecordFor(int year) { return year - (kFirstYear - 1); }

// Reads the notes of `year`. A missing file, a record beyond its end or a
// year outside 1900-2025 gives two empty notes; trailing spaces (and the
// zero bytes of a record never written) are removed.
YearNotes readYearNotes(int year, const std::string& fileName = kNotesFileName);

// Writes both notes into the year's record, each padded or cut to 500
// characters, and flushes it to disk. False when nothing was stored: a year
// outside 1900-2025, a file that cannot be opened for writing, a failed write.
bool writeYearNotes(int year, const YearNotes& notes, const std::string& fileName = kNotesFileName);

}  // namespace birthyear
