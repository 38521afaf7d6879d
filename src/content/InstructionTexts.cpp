#include "content/InstructionTexts.h"

namespace content {

std::string joinWithCarriageReturns(const TextLines& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += '\r';
    text += lines[i];
  }
  return text;
}

std::string instructionsCaption(const InstructionPage& page) { return std::string(page.name) + " Instructions"; }

}  // namespace content
