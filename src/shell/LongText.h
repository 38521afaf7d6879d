#pragma once
// Texts for reading cut to a size that lays out quickly: a help file may hold
// a field of megabytes in one paragraph, and laying that out with word
// wrapping takes seconds. What is cut away is marked, so the reader knows.
#include <QString>

#include "core/Services.h"

namespace shell {

// What a scrolling text window shows at most, in characters: in all, and in
// one paragraph (a paragraph is laid out whole; many short ones only as they
// scroll into view).
inline constexpr qsizetype kLongestScrollingText = static_cast<qsizetype>(core::kLongestTextForReading);
inline constexpr qsizetype kLongestScrollingParagraph = 16 * 1024;
// What a help window's text area shows at most, in characters.
inline constexpr qsizetype kLongestHelpArea = 600;

// The note a shortened text carries.
inline const QString kShortenedNote = QStringLiteral("This text is too long to be shown whole; only its beginning is shown.");

// `text` itself when it has at most `longest` characters and no paragraph
// (text between line breaks) of more than `longestParagraph`; else its
// beginning up to the first of those limits, ended at a word where there is
// one near the cut, with "…" behind it.
QString beginningForReading(const QString& text, qsizetype longest, qsizetype longestParagraph);

}  // namespace shell
