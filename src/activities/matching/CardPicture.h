#pragma once
// The card pictures: "<number>.ico" in the data directory, each holding the
// same picture at 32x32 and 64x64. The largest image is taken, so a card
// stays sharp on a high-density screen.
#include <QImage>
#include <QPixmap>
#include <QString>

namespace matching {

// The largest image of an icon file; a null image when the file is missing
// or is not a picture Qt can read.
QImage readCardPicture(const QString& path);
// The picture of card number `number` (1-27) in the working directory.
QImage readCardPicture(int number);

// The picture drawn at `logicalSize` pixels on a screen with the given pixel
// ratio; a null pixmap for a null image.
QPixmap cardPixmap(const QImage& image, int logicalSize, qreal pixelRatio);

// The 32x32 smiling face shown after a match, drawn here.
QPixmap smileFace(int logicalSize, qreal pixelRatio);

}  // namespace matching
