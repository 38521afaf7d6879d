#pragma once
// The rules of the Family Names Entry window without the window: the
// eighteen names as loaded and typed, which box is highlighted, and Save and
// Exit, which saves only when every box holds a name that can be stored.
#include <array>
#include <string>

#include "activities/matching/FamilyNamesFile.h"
#include "core/ActivityGame.h"
#include "core/Services.h"

namespace matching {

// The Save and Exit button, as a focus target beside the boxes 0-17.
inline constexpr int kSaveButtonFocus = -1;
inline constexpr int kNoHighlight = -1;

struct FamilyNamesView {
  FamilyNames names;
  int highlighted = kNoHighlight;
  core::FocusRequest<int> focus;
};

// "1st Name:" ... "9th Name:" for the left column (boxes 0-8), ":10th Name"
// ... ":18th Name" for the right column (boxes 9-17).
std::string familyNameLabel(int box);

class FamilyNamesEntry : public core::ActivityGame<FamilyNamesView> {
 public:
  explicit FamilyNamesEntry(core::Services& services);

  // Reads records 1-18 into boxes 0-17.
  bool open() override;

  // The text of a box as the user typed or pasted it, control characters
  // dropped.
  void setName(int box, const std::string& text);
  // A box got the focus or was clicked.
  void highlight(int box);
  // The Save and Exit button got the focus.
  void clearHighlight();
  // Save and Exit: true when all names were written and the window closes.
  bool saveAndExit();
  // After the instructions window: the focus returns to the highlighted box,
  // or to Save and Exit.
  void returnFromHelp();

  // Leaving by Exit, Esc or the close box: names typed since they were
  // read would be lost, so they are offered for saving first (Yes saves as
  // Save and Exit does; No drops them). False when the window stays open.
  bool confirmExit() override;

 private:
  bool saveNow();
  void refuse(int box, const std::string& text);

  FamilyNames stored_;  // the names as read or last saved
};

}  // namespace matching
