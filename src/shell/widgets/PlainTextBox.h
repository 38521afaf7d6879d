#pragma once
// A multi-line text box that takes only plain text from the clipboard, the
// selection (middle click) or a drop. An empty clipboard, one that holds no
// text (a picture, say) or no clipboard data at all is nothing to paste; the
// box never hands such data to Qt's own paste, which cannot cope with it.
#include <QTextEdit>

class QMimeData;

namespace shell {

class PlainTextBox : public QTextEdit {
  Q_OBJECT
 public:
  explicit PlainTextBox(QWidget* parent = nullptr);

  // At most this many characters of a paste reach the box (none: no limit),
  // so a huge clipboard is never laid out only to be cut by the box's owner.
  void setPasteLimit(int characters) { pasteLimit_ = characters; }

  // Whether `source` holds text to paste: false for null, empty or non-text data.
  static bool holdsText(const QMimeData* source);

  // Public so every way of pasting can be driven with any data, including none.
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  int pasteLimit_ = -1;
};

}  // namespace shell
