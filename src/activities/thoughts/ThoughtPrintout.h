#pragma once
// Printing a thought: the print variables the print options window starts
// from, and the page itself, each line centred across the printable width
// and the whole text centred down the printable height.
#include <functional>
#include <string>
#include <vector>

#include "activities/thoughts/ThoughtsSettings.h"
#include "core/PrintPage.h"
#include "core/ProgramState.h"

namespace thoughts {

// The size a thought shown in a screen font is printed at.
inline constexpr const char* kScreenFontPrintSize = "24";
inline constexpr const char* kPrintSerifFont = "Times New Roman";
inline constexpr const char* kPrintLastResortFont = "Courier";

// The font family the printer takes for a name; empty when it refuses it.
using PrinterFontName = std::function<std::string(const std::string& wanted)>;

// Fills the print variables for `text` shown in `font` and `color`. A
// thought shown in a screen font (`screenFont`) is printed in a serif at 24
// points; otherwise in its own font at the size the last print left. A
// refused name falls back on the serif, then on the last resort.
void preparePrint(core::PrintSettings& print, const std::string& text, const DisplayFont& font, core::Color color,
                  bool screenFont, const PrinterFontName& printerFontName);

// The lines the printout holds: the text cut at each CR; a CR at the very end
// ends the last line and adds none.
std::vector<std::string> printedLines(const std::string& text);

// The page: the lines one below the other, each centred across the
// printable width, the block centred down the printable height, in the
// print variables' font; white text is printed black.
core::PrintPage thoughtPage(core::PrintMetrics& metrics, const std::string& text, const core::PrintSettings& print);

}  // namespace thoughts
