#include "activities/matching/FamilyNamesFile.h"

#include "core/CodePage1252.h"
#include "core/RecordFile.h"

namespace matching {

std::vector<std::string> readFamilyNames(int count) {
  std::vector<std::string> names;
  core::RecordFile file;
  file.open(kFamilyNamesFile);
  for (int record = 1; record <= count; ++record) names.push_back(file.readText(record));
  core::closeAllFiles();
  return names;
}

bool familyNamesSaved() { return !readFamilyNames(1).front().empty(); }

NameProblem checkFamilyName(const std::string& name) {
  if (name.empty()) return NameProblem::Empty;
  const std::string stored = core::toCodePage1252(name);
  if (core::fromCodePage1252(stored) != name) return NameProblem::NotStorable;
  // One byte per character on disk, so the stored length counts characters.
  if (stored.size() > static_cast<std::size_t>(kLongestFamilyName)) return NameProblem::TooLong;
  return NameProblem::None;
}

bool writeFamilyNames(const FamilyNames& names) {
  core::RecordFile file;
  bool saved = file.open(kFamilyNamesFile);
  for (int record = 1; saved && record <= kFamilyNameCount; ++record) {
    saved = file.writeText(record, names[static_cast<std::size_t>(record - 1)]);
  }
  core::closeAllFiles();
  return saved;
}

}  // namespace matching
