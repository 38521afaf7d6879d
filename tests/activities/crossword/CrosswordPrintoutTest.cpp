// The printed crossword page, laid out with a printer's measures: every clue
// on the one page, letters only where the range asks for them; and printing
// it through the print options window.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FakePrintFlow.h"
#include "activities/crossword/CrosswordBuilder.h"
#include "activities/crossword/CrosswordPrinting.h"
#include "activities/crossword/CrosswordPrintout.h"

using crossword::Level;
using crossword::PrintRange;

namespace {

// A printer whose characters are half as wide as their size and whose lines
// are 1.2 sizes high (sizes in points, pixels at 10 a point).
class FakeMetrics : public core::PrintMetrics {
 public:
  // Both dimensions are the printable area in pixels, at 10 pixels a point; a 4800 by 6600 page is
  // 480 by 660 points.
  FakeMetrics(double w, double h) : w_(w), h_(h) {}
  double printableWidth() override { return w_; }
  double printableHeight() override { return h_; }
  // Half a character width per point size, in pixels: "ROSE" at 12 points is 4 * 12 * 5 = 240
  // pixels.
  double textWidth(const std::string& text, const core::PrintFont& font) override { return text.size() * font.pointSize * 5; }
  // A 12 point line is 144 pixels high, whatever the text.
  double textHeight(const std::string&, const core::PrintFont& font) override { return font.pointSize * 12; }

 private:
  double w_, h_;
};

// The fixed seed of 4 gives the same layout every run, so across[0] and the pattern are stable
// between tests.
crossword::CrosswordPuzzle familyPuzzle() {
  std::vector<crossword::WordClue> words;
  // Each clue ends with the word's first letter lowercased by adding 32 to its ASCII code, so
  // "GRANDMA" gets "...g...".
  for (const char* w : {"GRANDMA", "GRANDPA", "BISCUIT", "SEASIDE", "PICNIC", "GARDEN", "TEDDY", "PUPPY", "BIRTHDAY",
                        "CHRISTMAS", "KITTEN", "ROSE", "UNCLE", "COUSIN", "PANCAKE"})
    words.push_back({w, std::string("Something the family calls ") + static_cast<char>(w[0] + 32) + "..."});
  crossword::LayoutRandom random(4);
  return crossword::buildLayout(words, Level::Two, random).puzzle;
}

// Only a single uppercase character counts as a letter placed in the grid; titles, clues and
// numbers are longer or not A to Z.
bool isLetterText(const core::PrintText& t) { return t.text.size() == 1 && t.text[0] >= 'A' && t.text[0] <= 'Z'; }

TEST(CrosswordPrintout, EachRangeFitsOnePageWithEveryClueAndLettersOnlyWhereAsked) {
  const crossword::CrosswordPuzzle puzzle = familyPuzzle();
  ASSERT_GE(puzzle.wordCount(), 12);
  // One entry per cell index, with just the first cell of the first across answer filled, so the
  // Entered range should print exactly one letter.
  std::vector<char> entered(144, 0);
  entered[static_cast<std::size_t>(puzzle.across[0].start())] = puzzle.across[0].answer[0];
  int letterCells = 0;
  // Every cell that isn't '*' holds a letter, and the Answers range prints one letter in each.
  for (char c : puzzle.pattern) letterCells += c != '*';

  for (auto [w, h] : {std::pair{4800.0, 6600.0}, std::pair{6600.0, 4800.0}}) {  // portrait, landscape
    for (PrintRange range : {PrintRange::Blank, PrintRange::Entered, PrintRange::Answers}) {
      FakeMetrics metrics(w, h);
      core::PrintFont font{"Helvetica", 12};
      const core::PrintPage page = crosswordPage(metrics, puzzle, "Our summer", range, entered, font);
      SCOPED_TRACE(std::to_string(static_cast<int>(range)) + " on " + std::to_string(w) + " x " + std::to_string(h));
      for (const core::PrintText& t : page.texts) {
        EXPECT_GE(t.x, 0);
        // The half-pixel slack allows for rounding in the layout's arithmetic.
        EXPECT_LE(t.x + metrics.textWidth(t.text, t.font), w + 0.5) << t.text;
        EXPECT_LE(t.y + metrics.textHeight(t.text, t.font), h + 0.5) << t.text;
      }
      // Grid lines are checked only against the bottom edge.
      for (const core::PrintLine& l : page.lines) EXPECT_LE(std::max(l.y1, l.y2), h);
      for (const auto* list : {&puzzle.across, &puzzle.down}) {
        for (const crossword::ClueEntry& clue : *list) {
          bool found = false;
          for (const core::PrintText& t : page.texts) found |= t.text.find(clue.clue) != std::string::npos;
          EXPECT_TRUE(found) << clue.clue;
        }
      }
      const auto letters = std::count_if(page.texts.begin(), page.texts.end(), isLetterText);
      // Blank prints no letters, Entered prints the one entered letter, and Answers prints a
      // letter in every cell.
      EXPECT_EQ(letters, range == PrintRange::Blank ? 0 : range == PrintRange::Entered ? 1 : letterCells);
      // The title is the first text on the page, and only the Answers range adds " - Answers" to
      // it.
      EXPECT_EQ(page.texts.front().text, range == PrintRange::Answers ? "Our summer - Answers" : "Our summer");
    }
  }
}

TEST(CrosswordPrintout, CluesShrinkToFitASmallPage) {
  const crossword::CrosswordPuzzle puzzle = familyPuzzle();
  // 300 by 300 points is smaller than both earlier pages, so the clues can't stay at 12 points.
  FakeMetrics metrics(3000, 3000);
  core::PrintFont font{"Helvetica", 12};
  const core::PrintPage page = crosswordPage(metrics, puzzle, "Small", PrintRange::Blank, {}, font);
  double clueSize = 0;
  for (const core::PrintText& t : page.texts)
    if (t.text.find(puzzle.across[0].clue) != std::string::npos) clueSize = t.font.pointSize;
  EXPECT_GT(clueSize, 0);
  EXPECT_LT(clueSize, 12);
  // The shrunken clues must still end above the bottom edge.
  for (const core::PrintText& t : page.texts) EXPECT_LE(t.y + metrics.textHeight(t.text, t.font), 3000.5) << t.text;
}


// Printing a puzzle: the print options window in its crossword variant, the
// range chosen there deciding the page; a puzzle without words prints nothing.
TEST(CrosswordPrinting, TheRangeChosenDecidesThePageAndAnEmptyPuzzlePrintsNothing) {
  core::PrintSettings settings;
  // The options window still opens with size "12", so the crossword flow replaces this preset.
  settings.fontSize = "30";
  testing_support::FakePrintFlow printing(settings);
  // The printer reports "Serif Face" for Times New Roman, and the window and the page text both
  // use that name.
  printing.printerFonts["Times New Roman"] = "Serif Face";
  // A puzzle with no words never opens the options window.
  crossword::printCrosswordPuzzle(printing, crossword::CrosswordPuzzle{}, "Nothing", {});
  EXPECT_EQ(printing.printOptionsOpened(), 0);

  const crossword::CrosswordPuzzle puzzle = familyPuzzle();
  std::vector<char> entered(144, 0);
  entered[static_cast<std::size_t>(puzzle.across[0].start())] = puzzle.across[0].answer[0];
  // Stands in for the user confirming the window with the entered-letters range.
  printing.onPrintOptions = [](core::PrintSettings& print) {
    print.confirmed = true;
    print.options = 2;  // the letters entered
  };
  crossword::printCrosswordPuzzle(printing, puzzle, "Our summer", entered);
  EXPECT_EQ(printing.callers, std::vector<core::PrintCaller>{core::PrintCaller::Crossword});
  // The title is handed to the window as the text to fit.
  EXPECT_EQ(printing.printAtOpening.fitText, "Our summer");
  EXPECT_EQ(printing.printAtOpening.fontSize, "12");
  EXPECT_EQ(printing.printAtOpening.fontName, "Serif Face");
  ASSERT_EQ(printing.printedPages.size(), 1u);
  const auto& texts = printing.printedPages[0].texts;
  EXPECT_EQ(std::count_if(texts.begin(), texts.end(), isLetterText), 1);
  EXPECT_EQ(texts.front().font.name, "Serif Face");
}

}  // namespace
