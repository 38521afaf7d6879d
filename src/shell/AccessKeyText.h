#pragma once
// A bordered text box for fixed instruction texts: it keeps every blank of
// its text, breaks lines at CR, and shows an ampersand as the underline of
// the access letter that follows it (as menu captions do).
#include <QLabel>
#include <string>

#include "core/Color.h"

namespace shell {

// The rich text that shows `text` that way ("&&" is one ampersand).
QString accessKeyRichText(const QString& text);

class AccessKeyTextBox : public QLabel {
  Q_OBJECT
 public:
  AccessKeyTextBox(const std::string& text, QWidget* parent, const QString& objectName);
  // The text as given, CR line breaks and ampersands included.
  const std::string& sourceText() const { return sourceText_; }
  void setBackColor(core::Color color);

 private:
  std::string sourceText_;
};

}  // namespace shell
