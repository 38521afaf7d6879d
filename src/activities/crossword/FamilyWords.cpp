/*
 * Checks the words and clues a family types. plainFormOf maps Latin letters, accented ones
 * included, to capital A-Z; foldAnswer uses it to refuse anything else, and clueHoldsAnswer uses
 * it to find an answer given away in its clue. clueFitsLine works out the clue's shown width from
 * Helvetica widths scaled to twips, adds the entry box, and compares the sum with the grid's right
 * edge. checkWordList runs each table row through these tests in a fixed order and stops at the
 * row's first problem. parsePastedRows turns clipboard lines into rows for it.
 */
#include "activities/crossword/FamilyWords.h"

#include <cctype>
#include <set>

#include "core/CodePage1252.h"
#include "core/Utf8.h"

namespace crossword {
namespace {

// The plain form of a letter, or null when it has none.
const char* plainFormOf(char32_t c) {
  if (c >= 'A' && c <= 'Z') {
    static const char* const upper[26] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                          "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
    // c has been checked to lie in A-Z, so the index is 0 to 25.
    return upper[c - 'A'];
  }
  // Lower case goes through the upper-case branch, so 'q' gets the entry for 'Q'.
  if (c >= 'a' && c <= 'z') return plainFormOf(c - 'a' + 'A');
  switch (c) {
    case U'À': case U'Á': case U'Â': case U'Ã': case U'Ä': case U'Å':
    case U'à': case U'á': case U'â': case U'ã': case U'ä': case U'å': return "A";
    case U'Æ': case U'æ': return "AE";
    case U'Ç': case U'ç': return "C";
    case U'È': case U'É': case U'Ê': case U'Ë': case U'è': case U'é': case U'ê': case U'ë': return "E";
    case U'Ì': case U'Í': case U'Î': case U'Ï': case U'ì': case U'í': case U'î': case U'ï': return "I";
    case U'Ñ': case U'ñ': return "N";
    case U'Ò': case U'Ó': case U'Ô': case U'Õ': case U'Ö': case U'Ø':
    case U'ò': case U'ó': case U'ô': case U'õ': case U'ö': case U'ø': return "O";
    case U'Œ': case U'œ': return "OE";
    case U'Š': case U'š': return "S";
    case U'ß': return "SS";
    case U'Ù': case U'Ú': case U'Û': case U'Ü': case U'ù': case U'ú': case U'û': case U'ü': return "U";
    case U'Ý': case U'ý': case U'ÿ': case U'Ÿ': return "Y";
    case U'Ž': case U'ž': return "Z";
    // Digits, blanks, signs and any letter not listed above have no plain form.
    default: return nullptr;
  }
}

// Helvetica advance widths in thousandths of an em, for the characters of
// printable ASCII; anything else counts as wide as "@".
int advanceOf(char32_t c) {
  static const int widths[95] = {
      278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,  //  !"#$%&'()*+,-./
      556, 556, 556, 556, 556, 556, 556, 556, 556, 556,                                 // 0-9
      278, 278, 584, 584, 584, 556, 1015,                                               // :;<=>?@
      667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833,                  // A-M
      722, 778, 667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611,                  // N-Z
      278, 278, 278, 469, 556, 333,                                                     // [\]^_`
      556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833,                  // a-m
      556, 556, 556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500,                  // n-z
      334, 260, 334, 584};                                                              // {|}~
  // The index c - 32 runs from 0 (blank) to 94 ('~'). For example, 'A' (65) gives widths[33] =
  // 667.
  if (c >= 32 && c < 127) return widths[c - 32];
  return 1015;
}

// The clue line: it starts 100 twips into the puzzle panel and must end, box
// included, by the grid's right edge. The window places the box by taking
// 1770 twips off the measured line for its 30 trailing blanks, so a blank
// (0.278 em) is 59 twips and the em about 212 twips.
constexpr double kEmTwips = 1770.0 / 30.0 / 0.278;
constexpr int kClueLineLeft = 100;

// Level One comes to 250 + 5400 + 460 = 6110 twips and Level Two to 210 + 5610 + 340 = 6160.
int gridRightEdge(Level level) { return level == Level::One ? 250 + 12 * 450 + 460 : 210 + 17 * 330 + 340; }

// Strips blanks and tabs only, not CR or LF; text that is all blanks gives an empty string.
std::string trimmed(const std::string& text) {
  std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  std::size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

std::string upperAscii(std::string text) {
  // The unsigned char cast keeps bytes above 127 in the range toupper accepts.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Whether `answer` stands in the clue as a word of its own (any case, any
// accents folded), not merely inside a longer word.
bool clueHoldsAnswer(const std::string& clue, const std::string& answer) {
  std::string folded;
  for (char32_t c : core::toCodePoints(clue)) {
    const char* plain = plainFormOf(c);
    // Each character with no plain form becomes a blank, so signs and digits split words:
    // "sun-hat" folds to "SUN HAT".
    folded += plain != nullptr ? plain : " ";
  }
  folded = upperAscii(folded);
  // Every occurrence is tried, starting again one past the last hit, so a match inside a longer
  // word does not hide a later match that stands as a word.
  for (std::size_t at = folded.find(answer); at != std::string::npos; at = folded.find(answer, at + 1)) {
    bool startsWord = at == 0 || folded[at - 1] == ' ';
    std::size_t end = at + answer.size();
    // A single trailing S is accepted as a plural, so CAT is found in "Two cats", which folds to
    // "TWO CATS".
    bool endsWord = end == folded.size() || folded[end] == ' ' || (folded[end] == 'S' && (end + 1 == folded.size() || folded[end + 1] == ' '));
    if (startsWord && endsWord) return true;
  }
  return false;
}

}  // namespace

std::optional<std::string> foldAnswer(const std::string& typed) {
  std::string answer;
  for (char32_t c : core::toCodePoints(typed)) {
    const char* plain = plainFormOf(c);
    // One character with no plain form refuses the whole answer. Empty input gives an empty
    // answer, not no value.
    if (plain == nullptr) return std::nullopt;
    answer += plain;
  }
  return answer;
}

int longestAnswer(Level level) { return gridOf(level).columns; }

bool clueFitsLine(Level level, const std::string& clue, int answerLetters) {
  double width = 0;
  // The clue is measured with a leading blank and a trailing colon, as the line shows it.
  for (char32_t c : core::toCodePoints(" " + clue + ":")) width += advanceOf(c);
  // Thousandths of an em are converted to twips: a sum of 10000 is 10 em, about 2122 twips.
  width = width * kEmTwips / 1000.0;
  // 200 twips per letter, but any answer under 3 letters gets 700. So 2 letters give 700 rather
  // than 400, while 3 letters give 600.
  int box = answerLetters * 200;
  if (box < 600) box = 700;
  // For example, on Level One a clue of about 2122 twips with a 5-letter box gives 100 + 2122 +
  // 1000 = 3222, within 6110.
  return kClueLineLeft + width + box <= gridRightEdge(level);
}

WordListCheck checkWordList(const std::vector<TypedRow>& rows, Level level) {
  WordListCheck result;
  std::set<std::string> seen;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string row = "Row " + std::to_string(i + 1) + ": ";
    const std::string typed = trimmed(rows[i].answer);
    const std::string clue = trimmed(rows[i].clue);
    // A row with both boxes blank is skipped silently, but the row numbers of later rows still
    // count it.
    if (typed.empty() && clue.empty()) continue;
    std::optional<std::string> answer = foldAnswer(typed);
    if (typed.empty()) {
      result.problems.push_back(row + "the word is missing.");
      continue;
    }
    if (!answer) {
      result.problems.push_back(row + "\"" + typed + "\" may hold only the letters A to Z (no blanks, digits or signs).");
      continue;
    }
    const int letters = static_cast<int>(answer->size());
    // The bounds apply to the folded length, so ß counts as two letters: "straße" folds to
    // STRASSE, 7 letters.
    if (letters < kMinAnswerLetters || letters > longestAnswer(level)) {
      result.problems.push_back(row + *answer + " has " + std::to_string(letters) + " letters; a word of this level has 2 to " +
                                std::to_string(longestAnswer(level)) + ".");
      continue;
    }
    // Duplicates are judged after folding, so "été" and "ETE" collide; the first row is kept and
    // the later one is reported.
    if (!seen.insert(*answer).second) {
      result.problems.push_back(row + *answer + " is already in the list.");
      continue;
    }
    if (clue.empty()) {
      result.problems.push_back(row + *answer + " has no clue.");
      continue;
    }
    if (clue.find('"') != std::string::npos) {
      result.problems.push_back(row + "the clue may not hold a double quote (\"); use a single quote (') instead.");
      continue;
    }
    // The clue must come back unchanged from a round trip through Windows-1252; any character that
    // code page lacks changes on the way and fails the test.
    if (core::fromCodePage1252(core::toCodePage1252(clue)) != clue) {
      result.problems.push_back(row + "the clue holds a character the puzzle file cannot keep.");
      continue;
    }
    if (!clueFitsLine(level, clue, letters)) {
      result.problems.push_back(row + "the clue is too long for the clue line; please shorten it.");
      continue;
    }
    // Only a warning: the row is still added to words below.
    if (clueHoldsAnswer(clue, *answer)) result.warnings.push_back(row + "the clue gives away its answer " + *answer + ".");
    result.words.push_back({*answer, clue});
  }
  return result;
}

std::vector<TypedRow> parsePastedRows(const std::string& text) {
  std::vector<TypedRow> rows;
  std::size_t start = 0;
  // The <= lets the loop reach an empty last piece after a final newline, which is then skipped as
  // blank.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // Drops the CR of a CR LF line ending.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!trimmed(line).empty()) {
      std::size_t tab = line.find('\t');
      // With no tab, the whole line is the answer and the clue is empty, which checkWordList then
      // reports as a missing clue.
      if (tab == std::string::npos) rows.push_back({trimmed(line), ""});
      else rows.push_back({trimmed(line.substr(0, tab)), trimmed(line.substr(tab + 1))});
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return rows;
}

}  // namespace crossword
