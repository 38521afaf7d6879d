#pragma once
// Text that must stay inside its box: wrapped at word boundaries, inside a
// word only where the word alone is wider than the box, and set in smaller
// type until every line fits.
#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

namespace shell {

// The size the text takes in `font` when wrapped to `width` (its height, and
// the width of its widest line). A '\n' breaks the line.
QSizeF wrappedTextSize(const QString& text, const QFont& font, qreal width);

// `font` at the largest size, from its own down to `smallestPoints` in steps
// of half a point, at which the wrapped text fits `box`; the smallest size
// when even that does not fit.
QFont fittingFont(const QString& text, const QFont& font, const QSizeF& box, qreal smallestPoints);

// Draws the text wrapped as above, each line aligned as `alignment` says
// (left, right or centred) and the block placed in `box` from top to bottom
// the same way.
void drawWrappedText(QPainter& painter, const QRectF& box, Qt::Alignment alignment, const QString& text,
                     const QFont& font);

}  // namespace shell
