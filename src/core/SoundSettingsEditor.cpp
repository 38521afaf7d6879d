#include "core/SoundSettingsEditor.h"

#include "core/AnswerSound.h"
#include "core/CodePage1252.h"
#include "core/ProgramSettings.h"
#include "core/StandardMessages.h"

namespace core {
namespace {

bool isFileName(const std::string& value) { return value != kBeepSound && value != kNoSound; }

SoundOption optionFor(const std::string& saved) {
  if (saved == kNoSound) return SoundOption::None;
  if (saved == kBeepSound) return SoundOption::Beep;
  return SoundOption::SelectSound;
}

}  // namespace

SoundSettingsEditor::SoundSettingsEditor(Services& services, ProgramState& state)
    : services_(services),
      state_(state),
      correct_{{}, state.correctSound, state.correctSoundPreview, state.correctPreviewPicked},
      incorrect_{{}, state.incorrectSound, state.incorrectSoundPreview, state.incorrectPreviewPicked} {
  for (SoundCue which : {SoundCue::Correct, SoundCue::Incorrect}) {
    Cue& c = cue(which);
    c.preview = c.saved;
    c.picked = false;
    chooseOption(which, optionFor(c.saved));
  }
}

SoundSettingsEditor::~SoundSettingsEditor() {
  // Closing, whichever way: the answer sounds follow the saved settings again.
  for (Cue* c : {&correct_, &incorrect_}) {
    c->preview.clear();
    c->picked = false;
  }
}

void SoundSettingsEditor::chooseOption(SoundCue which, SoundOption option) {
  Cue& c = cue(which);
  c.view.option = option;
  c.view.selectedFile.clear();
  c.view.label = kNoneSelected;
  if (option != SoundOption::SelectSound) {
    c.preview = option == SoundOption::None ? kNoSound : kBeepSound;
    c.view.listEnabled = false;
    return;
  }
  // "Select Sound:" stands for the saved sound until a file is picked, so
  // what the label shows is what Test plays and what Save keeps. (An earlier
  // pick, abandoned by choosing None or Beep, no longer counts.)
  c.view.listEnabled = true;
  c.preview = c.saved;
  c.picked = false;
  if (isFileName(c.saved) && !c.saved.empty()) {
    c.view.label = c.saved;
    c.view.selectedFile = c.saved;
  }
}

void SoundSettingsEditor::pickFile(SoundCue which, const std::string& fileName) {
  Cue& c = cue(which);
  if (c.view.option != SoundOption::SelectSound || fileName.empty()) return;
  c.preview = fileName;
  c.picked = true;
  c.view.label = fileName;
  c.view.selectedFile = fileName;
}

void SoundSettingsEditor::play(SoundCue which) {
  if (which == SoundCue::Correct) {
    playCorrectSound(services_, state_);
  } else {
    playIncorrectSound(services_, state_);
  }
}

void SoundSettingsEditor::testSound(SoundCue which) { play(which); }

bool SoundSettingsEditor::canBeStored(const std::string& value) {
  if (value.size() > kLongestSettingText * 4) return false;  // cannot be 18 characters
  std::string bytes = toCodePage1252(value);
  // A character outside the code page would be stored as '?', naming another file.
  return bytes.size() <= kLongestSettingText && fromCodePage1252(bytes) == value;
}

std::string SoundSettingsEditor::description(const std::string& value) const {
  if (value == kBeepSound) return "Beep";
  if (value == kNoSound) return "None";
  return value.size() > 3 ? value : std::string();
}

bool SoundSettingsEditor::save() {
  for (Cue* c : {&correct_, &incorrect_}) {
    if (!c->picked && c->view.option == SoundOption::SelectSound) c->preview = c->saved;
    // A cue with nothing chosen (no sound saved yet and no file picked) is
    // stored as no sound. The option stays as it is, so a file can still be
    // picked if the user answers No.
    if (c->preview.empty()) c->preview = kNoSound;
  }

  // A name the record cannot keep is refused here, before any sound or
  // question, so the user never believes it was saved.
  for (Cue* c : {&correct_, &incorrect_}) {
    if (canBeStored(c->preview)) continue;
    services_.ask(MessageIcon::Exclamation, MessageButtons::Ok, "Sound Settings",
                  "The sound file \"" + c->preview + "\" cannot be saved as a setting:\r" +
                      "a saved sound file name may have at most 18 letters, digits or signs.\r\r" +
                      "Choose another sound file, or give this one a shorter name.");
    return false;
  }

  if (correct_.preview != kNoSound) play(SoundCue::Correct);
  if (incorrect_.preview != kNoSound) play(SoundCue::Incorrect);

  std::string question = "Sound Settings are:\rIf  Correct: " + description(correct_.preview) +
                         "\rIf Incorrect: " + description(incorrect_.preview) + "\r\rSave Settings?";
  if (services_.ask(MessageIcon::Question, MessageButtons::YesNo, "Sound Settings", question,
                    Answer::Yes) != Answer::Yes) {
    return false;
  }

  // A picked file is both the preview and the list's selection, so the
  // previews are exactly what was described in the question.
  correct_.saved = correct_.preview;
  incorrect_.saved = incorrect_.preview;
  bool stored = writeSettingTexts(
      {{kCorrectSoundSetting, correct_.saved}, {kIncorrectSoundSetting, incorrect_.saved}});
  // The new sounds are in use from now on, stored or not.
  if (!stored) showSettingsNotSaved(services_, "Sound Settings", "The sound settings");
  return true;
}

}  // namespace core
