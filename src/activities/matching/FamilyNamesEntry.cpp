#include "activities/matching/FamilyNamesEntry.h"

namespace matching {
namespace {

constexpr const char* kSaveTitle = "Save and Exit Command";
constexpr const char* kAllNamesText = "All Names must be Entered\rin Order to Save.";
constexpr const char* kTooLongText = "A Name can have at most 8 letters.\rPlease shorten the highlighted Name.";
constexpr const char* kNotStorableText =
    "The highlighted Name holds a letter that cannot be saved.\rPlease use other letters.";
constexpr const char* kEntryTitle = "Family Names Entry";
constexpr const char* kUnsavedText = "Save changes made to the Family Names?";
constexpr const char* kNotSavedText =
    "The Family Names could not be saved.\rPlease check that the data folder can be written to.";

bool validBox(int box) { return box >= 0 && box < kFamilyNameCount; }

}  // namespace

std::string familyNameLabel(int box) {
  if (!validBox(box)) return {};
  const int n = box + 1;
  const char* suffix = n == 1 ? "st" : n == 2 ? "nd" : n == 3 ? "rd" : "th";
  const std::string ordinal = std::to_string(n) + suffix;
  return box < 9 ? ordinal + " Name:" : ":" + ordinal + " Name";
}

FamilyNamesEntry::FamilyNamesEntry(core::Services& services) : ActivityGame(services) {}

bool FamilyNamesEntry::open() {
  const std::vector<std::string> names = readFamilyNames(kFamilyNameCount);
  for (int box = 0; box < kFamilyNameCount; ++box) view_.names[box] = names[box];
  stored_ = view_.names;
  view_.highlighted = kNoHighlight;
  publish();
  return true;
}

void FamilyNamesEntry::setName(int box, const std::string& text) {
  if (!validBox(box)) return;
  // A pasted tab or line break is dropped, never stored.
  operation([&] { view_.names[box] = withoutControlCharacters(text); });
}

void FamilyNamesEntry::highlight(int box) {
  if (!validBox(box)) return;
  operation([&] { view_.highlighted = box; });
}

void FamilyNamesEntry::clearHighlight() {
  operation([&] { view_.highlighted = kNoHighlight; });
}

void FamilyNamesEntry::returnFromHelp() {
  operation([&] { requestFocus(view_.focus, view_.highlighted == kNoHighlight ? kSaveButtonFocus : view_.highlighted); });
}

bool FamilyNamesEntry::confirmExit() {
  if (view_.names == stored_) return true;
  bool leave = false;
  operation([&] {
    const core::Answer answer =
        ask(core::MessageIcon::Question, core::MessageButtons::YesNoCancel, kEntryTitle, kUnsavedText, core::Answer::Yes);
    if (answer == core::Answer::Cancel) return;
    leave = answer == core::Answer::No || saveNow();
  });
  return leave;
}

bool FamilyNamesEntry::saveAndExit() {
  bool saved = false;
  operation([&] { saved = saveNow(); });
  return saved;
}

void FamilyNamesEntry::refuse(int box, const std::string& text) {
  ask(core::MessageIcon::Information, core::MessageButtons::Ok, kSaveTitle, text);
  requestFocus(view_.focus, box);
}

bool FamilyNamesEntry::saveNow() {
  for (int box = 0; box < kFamilyNameCount; ++box) {
    if (view_.names[box].empty()) {
      beep();
      refuse(box, kAllNamesText);
      return false;
    }
  }
  for (int box = 0; box < kFamilyNameCount; ++box) {
    const NameProblem problem = checkFamilyName(view_.names[box]);
    if (problem == NameProblem::None) continue;
    view_.highlighted = box;
    refuse(box, problem == NameProblem::TooLong ? kTooLongText : kNotStorableText);
    return false;
  }
  if (!writeFamilyNames(view_.names)) {
    ask(core::MessageIcon::Exclamation, core::MessageButtons::Ok, kSaveTitle, kNotSavedText);
    return false;
  }
  stored_ = view_.names;
  return true;
}

}  // namespace matching
