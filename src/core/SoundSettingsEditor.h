#pragma once
// The rules of the Sound Information window, apart from its widgets: the
// three options of each cue, picking a file, the test buttons and the save
// sequence. While it exists, its preview values take part in the answer
// sounds; destroying it clears them, so only the saved settings count again.
#include <string>

#include "core/ProgramState.h"
#include "core/Services.h"

namespace core {

enum class SoundCue { Correct, Incorrect };
enum class SoundOption { None = 0, Beep = 1, SelectSound = 2 };

inline constexpr const char* kNoneSelected = "None Selected";

// What one cue's frame shows.
struct SoundCueView {
  SoundOption option = SoundOption::SelectSound;
  bool listEnabled = false;  // the file list and the test button
  std::string label = kNoneSelected;
  std::string selectedFile;  // highlighted in the list; empty for none
};

class SoundSettingsEditor {
 public:
  // Opening: the previews start from the saved settings and each cue gets
  // the option that matches its saved value.
  SoundSettingsEditor(Services& services, ProgramState& state);
  ~SoundSettingsEditor();
  SoundSettingsEditor(const SoundSettingsEditor&) = delete;
  SoundSettingsEditor& operator=(const SoundSettingsEditor&) = delete;

  const SoundCueView& view(SoundCue cue) const { return cue == SoundCue::Correct ? correct_.view : incorrect_.view; }

  void chooseOption(SoundCue cue, SoundOption option);
  // A file chosen in the cue's list, by mouse or keyboard (a bare name).
  void pickFile(SoundCue cue, const std::string& fileName);
  // The cue's test button.
  void testSound(SoundCue cue);
  // "Save New Settings & Exit": true when the settings were saved and the
  // window should close; false when the user said No or a name cannot be
  // stored (the window stays open).
  bool save();

  // A sound value a settings record can keep: "10", "99", or a file name of
  // at most 18 characters of the files' code page.
  static bool canBeStored(const std::string& value);

 private:
  struct Cue {
    SoundCueView view;
    std::string& saved;
    std::string& preview;
    bool& picked;
  };
  Cue& cue(SoundCue which) { return which == SoundCue::Correct ? correct_ : incorrect_; }
  void play(SoundCue which);
  std::string description(const std::string& value) const;

  Services& services_;
  ProgramState& state_;
  Cue correct_;
  Cue incorrect_;
};

}  // namespace core
