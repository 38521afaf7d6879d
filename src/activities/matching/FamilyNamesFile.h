#pragma once
// The family names file: a record file with the default record length, its
// records 1 to 18 holding the eighteen names as length-prefixed texts. Only
// the Family Names Entry writes it, and only all eighteen records at once;
// the Matching Game reads record 1 (are there names?) and deals from records
// 1 to 10 or 1 to 18.
#include <array>
#include <string>
#include <vector>

namespace matching {

inline constexpr const char* kFamilyNamesFile = "FNames.Fil";
inline constexpr int kFamilyNameCount = 18;
inline constexpr int kLongestFamilyName = 8;

using FamilyNames = std::array<std::string, kFamilyNameCount>;

// A name as the game deals it and the entry window shows it: control
// characters dropped (a tab or line break pasted, bytes of a damaged or
// hand-made file) and at most eight characters kept.
std::string printableFamilyName(const std::string& text);
// The text with its control characters dropped, nothing else changed.
std::string withoutControlCharacters(const std::string& text);

// Records 1 to `count`, in record order, each as printableFamilyName gives
// it. A missing file (it is created empty), a short file or a damaged
// record gives empty texts; bytes are read as code page 1252 text.
std::vector<std::string> readFamilyNames(int count);
// True when record 1 holds a name: only then does the game offer the
// "Family Names" source.
bool familyNamesSaved();

// Whether a name can be stored as typed: it must not be empty, must have at
// most eight characters, and every character must exist in the files' code
// page (anything else would be changed on the way to the disk).
enum class NameProblem { None, Empty, TooLong, NotStorable };
NameProblem checkFamilyName(const std::string& name);

// Writes records 1 to 18 in order within one opening. False when the file
// could not be opened or any record was not written; the caller tells the
// user. Names are expected to pass checkFamilyName.
bool writeFamilyNames(const FamilyNames& names);

}  // namespace matching
