#pragma once
// What a page of the shared instructions window holds: its name, texts and
// illustrations. Each activity that uses the window declares its own page in
// its folder and names it in its launch row. Texts are lists of lines that
// the window joins with CR; an ampersand marks the access letter after it.
#include <string>
#include <string_view>
#include <vector>

namespace content {

using TextLines = std::vector<std::string_view>;

// A copy of one of the activity's option frames, beside a note about it.
// A frame without options is shown as its caption alone.
struct InstructionIllustration {
  std::string_view frameCaption;
  std::vector<std::string_view> options;
  TextLines note;
};

struct InstructionPage {
  std::string_view name;        // the caption is the name + " Instructions"
  int windowHeightTwips = 5800;
  TextLines objective;
  TextLines howToUse;
  std::vector<TextLines> optionNotes;               // up to three
  std::vector<InstructionIllustration> illustrations;  // up to two
  std::string_view extraButton;                     // empty: no extra button
  TextLines extraButtonNote;
};

// The lines joined with CR (character 13), as the windows show them.
std::string joinWithCarriageReturns(const TextLines& lines);

// The window caption of a page.
std::string instructionsCaption(const InstructionPage& page);

}  // namespace content
