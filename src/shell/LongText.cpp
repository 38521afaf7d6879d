#include "shell/LongText.h"
#include <algorithm>

namespace shell {

QString beginningForReading(const QString& text, qsizetype longest, qsizetype longestParagraph) {
  qsizetype limit = std::min(text.size(), longest);
  qsizetype paragraphStart = 0;
  for (qsizetype i = 0; i < limit; ++i) {
    if (text[i] == QLatin1Char('\n')) {
      paragraphStart = i + 1;
    } else if (i - paragraphStart >= longestParagraph) {
      limit = i;
    }
  }
  if (limit == text.size()) return text;
  // A word cut in two is harder to read than one left out, unless the word
  // is very long.
  constexpr qsizetype kLongestWordKept = 40;
  qsizetype cut = limit;
  for (qsizetype i = limit; i > 0 && i >= limit - kLongestWordKept; --i) {
    if (text[i].isSpace()) {
      cut = i;
      break;
    }
  }
  // Never split a surrogate pair.
  if (cut > 0 && text[cut - 1].isHighSurrogate()) --cut;
  QString shown = text.left(cut);
  while (!shown.isEmpty() && shown.back().isSpace()) shown.chop(1);
  return shown + QChar(0x2026);
}

}  // namespace shell
