#include "shell/widgets/PlainTextBox.h"

#include <QMimeData>

namespace shell {

PlainTextBox::PlainTextBox(QWidget* parent) : QTextEdit(parent) { setAcceptRichText(false); }

bool PlainTextBox::holdsText(const QMimeData* source) {
  return source != nullptr && source->hasText() && !source->text().isEmpty();
}

bool PlainTextBox::canInsertFromMimeData(const QMimeData* source) const { return holdsText(source); }

void PlainTextBox::insertFromMimeData(const QMimeData* source) {
  if (isReadOnly() || !holdsText(source)) return;
  // As plain text: formatting, pictures and other formats are left behind.
  QString text = source->text();
  if (pasteLimit_ >= 0 && text.size() > pasteLimit_) {
    text.truncate(pasteLimit_);
    // Never half a character made of two UTF-16 units.
    if (!text.isEmpty() && text.back().isHighSurrogate()) text.chop(1);
  }
  textCursor().insertText(text);
  ensureCursorVisible();
}

}  // namespace shell
