#include "activities/birthyear/YearNotesFile.h"

#include <variant>

#include "core/RecordFile.h"

namespace birthyear {
namespace {

const core::RecordLayout& notesLayout() {
  static const core::RecordLayout layout = {
      {core::FieldSpec::Kind::FixedText, kNoteWidth, 1},
      {core::FieldSpec::Kind::FixedText, kNoteWidth, 1},
  };
  return layout;
}

// Padding blanks and the zero bytes of a never-written record both end a note.
std::string withoutTrailingFill(std::string text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.pop_back();
  return text;
}

std::string textOf(const core::StructuredRecord& record, std::size_t index) {
  if (index >= record.size()) return {};
  const auto* text = std::get_if<std::string>(&record[index]);
  return text != nullptr ? withoutTrailingFill(*text) : std::string();
}

}  // namespace

YearNotes readYearNotes(int year, const std::string& fileName) {
  if (!isNotesYear(year)) return {};
  core::RecordFile file;
  file.open(fileName, kNotesRecordLength);
  core::StructuredRecord record = file.readRecord(notesRecordFor(year), notesLayout());
  core::closeAllFiles();
  return {textOf(record, 0), textOf(record, 1)};
}

bool writeYearNotes(int year, const YearNotes& notes, const std::string& fileName) {
  if (!isNotesYear(year)) return false;
  core::RecordFile file;
  bool stored = file.open(fileName, kNotesRecordLength) &&
                file.writeRecord(notesRecordFor(year), notesLayout(), {notes.serious, notes.lighter});
  core::closeAllFiles();
  return stored;
}

}  // namespace birthyear
