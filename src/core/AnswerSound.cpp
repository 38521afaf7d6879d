#include "core/AnswerSound.h"

namespace core {
namespace {

void playCue(Services& services, bool picked, const std::string& preview, const std::string& saved) {
  if (!picked) {
    if (preview == kBeepSound || saved == kBeepSound) {
      services.beep();
      return;
    }
    if (preview == kNoSound || saved == kNoSound) return;
  }
  const std::string& file = preview.empty() ? saved : preview;
  // A missing, unplayable or unsafe file name gives the default alert sound.
  if (!isBareFileName(file) || !services.playWavAndWait(file)) services.beep();
}

}  // namespace

bool isBareFileName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\\') == std::string::npos;
}

void playCorrectSound(Services& services, const ProgramState& state) {
  playCue(services, state.correctPreviewPicked, state.correctSoundPreview, state.correctSound);
}

void playIncorrectSound(Services& services, const ProgramState& state) {
  playCue(services, state.incorrectPreviewPicked, state.incorrectSoundPreview, state.incorrectSound);
}

}  // namespace core
