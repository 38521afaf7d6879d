/*
 * Turns a puzzle into file bytes (a header of pattern and name, the Down records, an END record,
 * then the Across records, all converted to Windows-1252) and reads the name back from a header's
 * second field.
 */
#include "activities/crossword/PuzzleFileWriter.h"

#include "core/CodePage1252.h"
#include "core/TextListFile.h"

namespace crossword {
namespace {

std::string field(std::string text) {
  for (char& c : text) {
    if (c == '"') c = '\'';
    if (c == '\r' || c == '\n') c = ' ';
  }
  // Quoted only when the text holds a comma or starts or ends with a blank; e.g. Big, red is
  // written as "Big, red", while Red stays bare.
  const bool quote = text.find(',') != std::string::npos || (!text.empty() && (text.front() == ' ' || text.back() == ' '));
  return quote ? "\"" + text + "\"" : text;
}

std::string record(const std::string& a, const std::string& b, const std::string& c, const std::string& d) {
  return field(a) + "," + field(b) + "," + field(c) + "," + field(d) + "\r\n";
}

}  // namespace

std::string puzzleFileBytes(const CrosswordPuzzle& puzzle, const std::string& name) {
  std::string text = record(puzzle.pattern, name, "", "");
  for (const ClueEntry& e : puzzle.down) text += record(e.number, e.answer, e.clue, e.startCell);
  text += record("END", "", "", "");
  for (const ClueEntry& e : puzzle.across) text += record(e.number, e.answer, e.clue, e.startCell);
  return core::toCodePage1252(text);
}

std::string readPuzzleName(const std::string& fileName) {
  core::TextListFile file;
  std::string name;
  if (file.open(fileName)) {
    file.readField();
    // The second field is read only when the first did not end the line, so a one-field header
    // leaves the name empty instead of taking text from the next record.
    if (!file.fieldEndedLine()) name = file.readField();
  }
  core::closeAllFiles();
  return name;
}

}  // namespace crossword
