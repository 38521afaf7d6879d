#include "content/HelpTexts.h"

#include <array>
#include <string_view>

namespace content {

std::string plannerHelpText() {
  static constexpr std::array<std::string_view, 5> paragraphs = {
      "Never forget an appointment or activity, etc. again.",
      "Select the appropriate date by using the mouse or the arrow keys to move around the calendar.  After "
      "selecting the date, enter appointments etc. in the appropriate boxes, then  save, and or print for future "
      "use.",
      "Command Buttons are all self explanatory - so use as desired or required!",
      "Please use the Enter key or Tab key to move from text entry box to text entry box.",
      "NOTE: Upon startup of Quillora a routine will run to see if you have any appointments or activities "
      "scheduled for the day, if you do a reminder box will appear on the Startup screen.",
  };
  std::string text;
  for (std::size_t i = 0; i < paragraphs.size(); ++i) {
    if (i > 0) text += "\r\r";
    text += paragraphs[i];
  }
  return text;
}

}  // namespace content
