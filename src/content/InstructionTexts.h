#pragma once
// The built-in instruction pages of the activity instructions window: for
// each page its name, texts and illustrations. Texts are lists of lines that
// the window joins with CR; an ampersand marks the access letter after it.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace content {

// Values of the program-wide page selector, one per activity.
inline constexpr int kCrosswordInstructions = 4;
inline constexpr int kMatchingInstructions = 5;
inline constexpr int kTicTacToeInstructions = 9;
inline constexpr int kHangmanInstructions = 11;

using TextLines = std::vector<std::string_view>;

// A copy of one of the activity's option frames, beside a note about it.
// A frame without options is shown as its caption alone.
struct InstructionIllustration {
  std::string_view frameCaption;
  std::vector<std::string_view> options;
  TextLines note;
};

struct InstructionPage {
  int page = 0;
  std::string_view name;        // the caption is the name + " Instructions"
  int windowHeightTwips = 5800;
  TextLines objective;
  TextLines howToUse;
  std::vector<TextLines> optionNotes;               // up to three
  std::vector<InstructionIllustration> illustrations;  // up to two
  std::string_view extraButton;                     // empty: no extra button
  TextLines extraButtonNote;
};

// The page for a selector value; nullptr for a value no activity uses.
const InstructionPage* instructionPage(int page);
std::span<const InstructionPage> allInstructionPages();

// The lines joined with CR (character 13), as the windows show them.
std::string joinWithCarriageReturns(const TextLines& lines);

// The window caption of a page.
std::string instructionsCaption(const InstructionPage& page);

}  // namespace content
