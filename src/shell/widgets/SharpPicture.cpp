#include "shell/widgets/SharpPicture.h"

#include <QFile>
#include <QFileInfo>
#include <QWidget>

namespace shell {

QIcon sharpPicture(const QString& file) {
  QIcon picture(file);
  const QFileInfo info(file);
  const QString larger = info.path() + QLatin1Char('/') + info.completeBaseName() + QLatin1String(".ico");
  // Every entry of the icon file becomes one size of the picture.
  if (QFile::exists(larger)) picture.addFile(larger);
  return picture;
}

QPixmap sharpPixmap(const QString& file, QSize size, const QWidget& widget) {
  return sharpPicture(file).pixmap(size, widget.devicePixelRatioF());
}

}  // namespace shell
