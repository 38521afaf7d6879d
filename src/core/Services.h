#pragma once
// Everything a game or window needs from outside itself: message boxes, the
// input box, the colour dialog, sounds, the pointer, the clock and the random
// source. QtServices is the real one; tests use FakeServices.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "core/Color.h"

namespace core {

enum class MessageIcon { None, Stop, Question, Exclamation, Information };
enum class MessageButtons { Ok, YesNo, YesNoCancel };
enum class Answer { Ok, Yes, No, Cancel };
// TextCursor: the I-beam, shown while the Matching Game plays a sound file for a match.
enum class Pointer { Normal, Busy, NoDrop, TextCursor };

// The most of a text for reading (showLongText) that is ever shown, in
// characters: a caller need not read more of a text than this.
inline constexpr std::size_t kLongestTextForReading = 512 * 1024;

// A moment of the wall clock, local time.
struct ClockTime {
  int year = 2000;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;

  // Milliseconds since 2000-01-01 00:00:00, for comparing moments.
  std::int64_t totalMilliseconds() const;
  static ClockTime fromTotalMilliseconds(std::int64_t ms);
};

class Services {
 public:
  virtual ~Services() = default;

  // Texts use CR (character 13) as the line break.
  virtual Answer ask(MessageIcon icon, MessageButtons buttons, const std::string& title,
                     const std::string& text, Answer defaultButton = Answer::Ok) = 0;
  // The input box; no value when the user cancels.
  // Shows a text for reading (a help text) with an OK button: here as an
  // information message; the desktop's services show a text taller than the
  // screen in a scrolling window instead. `cut`: the text is only the
  // beginning of a longer one, which the desktop's window says.
  virtual void showLongText(const std::string& title, const std::string& text, bool /*cut*/) {
    ask(MessageIcon::Information, MessageButtons::Ok, title, text, Answer::Ok);
  }
  virtual std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                              const std::string& initial = {}) = 0;
  // The colour selection dialog; no value when the user cancels.
  virtual std::optional<Color> chooseColor(Color initial) = 0;
  // The desktop's button-face colour: the "system default" colour.
  virtual Color buttonFaceColor() = 0;

  virtual void beep() = 0;
  // Plays a WAV file of the data directory and returns when it has ended.
  // False, at once, when the file is missing or cannot be played.
  virtual bool playWavAndWait(const std::string& fileName) = 0;

  virtual void setPointer(Pointer shape) = 0;
  virtual Pointer pointer() const = 0;

  virtual ClockTime now() = 0;
  // Waits until the clock has reached the moment; the window keeps painting
  // and user input waits until the end. Returns at once if it has passed.
  virtual void waitUntil(const ClockTime& moment) = 0;

  // A uniform random number in [0, 1).
  virtual double random() = 0;
  virtual void reseedRandomFromClock() = 0;
};

// Int(n * r) + 1: a random whole number from 1 to n.
int randomFrom1To(Services& services, int n);

// Waits the given milliseconds as a pause does (for animation steps).
void waitMilliseconds(Services& services, int milliseconds);

}  // namespace core
