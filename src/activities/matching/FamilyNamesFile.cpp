#include "activities/matching/FamilyNamesFile.h"

#include "core/CodePage1252.h"
#include "core/RecordFile.h"
#include "core/Utf8.h"

namespace matching {
namespace {

// C0 controls, DEL and the C1 controls (where the bytes that code page 1252
// leaves undefined end up).
bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

}  // namespace

std::string withoutControlCharacters(const std::string& text) {
  std::u32string kept = core::toCodePoints(text);
  std::erase_if(kept, isControl);
  return core::toUtf8(kept);
}

std::string printableFamilyName(const std::string& text) {
  std::u32string kept = core::toCodePoints(withoutControlCharacters(text));
  if (kept.size() > static_cast<std::size_t>(kLongestFamilyName)) kept.resize(kLongestFamilyName);
  return core::toUtf8(kept);
}

std::vector<std::string> readFamilyNames(int count) {
  std::vector<std::string> names;
  core::RecordFile file;
  file.open(kFamilyNamesFile);
  for (int record = 1; record <= count; ++record) names.push_back(printableFamilyName(file.readText(record)));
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
  // All eighteen or none: a save cut short (a full disk, a crash) must never
  // leave the first names new and the rest old.
  core::RecordFile file;
  bool saved = file.openForWholeSave(kFamilyNamesFile);
  for (int record = 1; saved && record <= kFamilyNameCount; ++record) {
    saved = file.writeText(record, names[static_cast<std::size_t>(record - 1)]);
  }
  saved = saved && file.commit();
  core::closeAllFiles();
  return saved;
}

}  // namespace matching
