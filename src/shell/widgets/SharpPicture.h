#pragma once
// Built-in pictures drawn for the display size. A picture such as
// ":/pictures/about.bmp" has its drawings for the larger display sizes beside
// it in an icon file of the same name (":/pictures/about.ico", made by
// tools/make_pictures.py); together they let Qt take the drawing made for the
// screen's pixel ratio instead of stretching the small picture.
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

class QWidget;

namespace shell {

// The picture and its larger drawings, for buttons and window icons.
QIcon sharpPicture(const QString& file);

// The picture at `size` (device-independent pixels), drawn for the pixel
// ratio `widget` is shown at: for labels, which take a pixmap.
QPixmap sharpPixmap(const QString& file, QSize size, const QWidget& widget);

}  // namespace shell
