#pragma once
// The desktop's clipboard as every window and game uses it: plain text in and
// out. Texts put on it break lines with LF, as other programs expect, and
// carry no control character but TAB (see core/PlainText.h); a game's CR
// line breaks stay its own.
#include <string>

#include "core/PlainText.h"

namespace core {

class Clipboard {
 public:
  virtual ~Clipboard() = default;

  // Empties the clipboard and puts `text` on it as plain text.
  void putText(const std::string& text) { replaceWithPlainText(clipboardText(text)); }
  // The clipboard's plain text; empty when it holds none (nothing, or a picture).
  virtual std::string text() = 0;

 protected:
  // `text` is already plain: LF line breaks, control characters blanked.
  virtual void replaceWithPlainText(const std::string& text) = 0;
};

}  // namespace core
