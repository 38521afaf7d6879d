#pragma once
// The program-wide values: created once in main() and handed by reference to
// every window that reads or sets them. Each group names its owner.
#include <cstdint>
#include <string>

#include "core/Color.h"

namespace core {

// The print variables: what the user chose in the print options window, kept
// for the next printout of any window, and what a printout asks of it.
struct PrintSettings {
  std::string fontName;
  std::string fontSize;         // whole points as text; empty until the first print
  bool fontBold = false;
  bool fontItalic = false;
  bool fontUnderline = false;
  Color color = kBlack;
  std::string fitText;
  int copies = 1;
  int options = 1;              // 3 while grid lines are ticked; the crossword's range 1..3
  bool confirmed = false;
};

struct ProgramState {
  // Main window: its frame in twips (for placing the other windows over it;
  // any screen fits), display mode, background, saved answer sounds.
  int mainWidth = 0;
  int mainHeight = 0;
  int mainLeft = 0;
  int mainTop = 0;
  bool smallerDisplay = false;
  Color mainBackColor = kPureBlue;
  std::string correctSound;
  std::string incorrectSound;

  // Sound Information window: values being edited while it is open.
  std::string correctSoundPreview;
  std::string incorrectSoundPreview;
  bool correctPreviewPicked = false;
  bool incorrectPreviewPicked = false;

  // Page selector of the help window.
  std::int16_t helpPage = 0;

  PrintSettings print;
};

}  // namespace core
