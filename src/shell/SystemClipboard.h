#pragma once
// The desktop's clipboard behind core::Clipboard: the one way windows and
// games put plain text on it or take plain text from it.
#include "core/Clipboard.h"

namespace shell {

class SystemClipboard : public core::Clipboard {
 public:
  std::string text() override;

 protected:
  void replaceWithPlainText(const std::string& text) override;
};

}  // namespace shell
