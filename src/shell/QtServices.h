#pragma once
// The real services: Qt message boxes and dialogs, the system beep, WAV
// playback through the sound module (Qt Multimedia, loaded on first use), the wall clock and a clock-seeded random
// generator. Waits run a local event loop that paints but defers user input.
#include <QFont>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <random>

#include "core/Services.h"

namespace shell {

class QtServices : public core::Services {
 public:
  QtServices();
  ~QtServices() override;

  // The window that message boxes and dialogs belong to.
  void setDialogParent(QWidget* parent) { dialogParent_ = parent; }

  // A text too long for the screen is cut to what fits, ending in "…".
  core::Answer ask(core::MessageIcon icon, core::MessageButtons buttons, const std::string& title,
                   const std::string& text, core::Answer defaultButton) override;
  // Shows a text for reading (a help text) with an OK button: in an
  // information message box when all of it fits the screen and it was not
  // cut, else in a scrollable window of the screen's size.
  void showLongText(const std::string& title, const std::string& text, bool cut) override;
  std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                      const std::string& initial) override;
  std::optional<core::Color> chooseColor(core::Color initial) override;
  core::Color buttonFaceColor() override;
  void beep() override;
  bool playWavAndWait(const std::string& fileName) override;
  void setPointer(core::Pointer shape) override;
  core::Pointer pointer() const override { return pointer_; }
  core::ClockTime now() override;
  void waitUntil(const core::ClockTime& moment) override;
  double random() override;
  void reseedRandomFromClock() override;

 private:
  QWidget* parentForDialogs() const;

  QPointer<QWidget> dialogParent_;
  core::Pointer pointer_ = core::Pointer::Normal;
  std::mt19937_64 generator_;
};

// The part of `text` (a display text: LF line breaks) that a message box in
// `font` shows without growing taller than `screenArea`: all of it when it
// fits, else the longest beginning that does, cut at a word where it can be
// and ended with "…".
QString textFittingMessageBox(const QString& text, const QFont& font, const QRect& screenArea);
// Whether all of `text` fits such a message box; a text of megabytes is
// refused as quickly as a short one is measured.
bool fitsMessageBox(const QString& text, const QFont& font, const QRect& screenArea);

// A modal window with `text` (a display text) in a read-only box that
// scrolls, and an OK button; it fits the screen whatever the text's length.
// A text too long to lay out quickly is shown cut, under a note saying so;
// so is a text the caller says was `cut` already.
void showScrollableText(QWidget* parent, const QString& title, const QString& text, bool cut);

// Runs a local event loop for `milliseconds`: painting and timers go on,
// user input waits in the queue until the end. No busy waiting.
void waitWithInputDeferred(int milliseconds);

}  // namespace shell
