#include "activities/matching/CardPicture.h"

#include <QImageReader>
#include <QPainter>
#include <QPainterPath>

namespace matching {

QImage readCardPicture(const QString& path) {
  QImageReader reader(path);
  QImage best;
  const int count = std::max(1, reader.imageCount());
  for (int i = 0; i < count; ++i) {
    if (i > 0 && !reader.jumpToImage(i)) break;
    QImage image = reader.read();
    if (image.isNull()) continue;
    if (best.isNull() || image.width() * image.height() > best.width() * best.height()) best = image;
  }
  return best;
}

QImage readCardPicture(int number) { return readCardPicture(QString::number(number) + QStringLiteral(".ico")); }

QPixmap cardPixmap(const QImage& image, int logicalSize, qreal pixelRatio) {
  if (image.isNull()) return {};
  const int device = qRound(logicalSize * pixelRatio);
  QPixmap pixmap = QPixmap::fromImage(image.scaled(device, device, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  pixmap.setDevicePixelRatio(pixelRatio);
  return pixmap;
}

QPixmap smileFace(int logicalSize, qreal pixelRatio) {
  const int device = qRound(logicalSize * pixelRatio);
  QPixmap pixmap(device, device);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(device / 32.0, device / 32.0);
  const QColor ink(40, 30, 10);
  p.setPen(QPen(ink, 1.5));
  p.setBrush(QColor(255, 220, 0));
  p.drawEllipse(QRectF(1.5, 1.5, 29, 29));
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  p.drawEllipse(QRectF(9.5, 9, 4, 5.5));
  p.drawEllipse(QRectF(18.5, 9, 4, 5.5));
  QPainterPath smile;
  smile.moveTo(8, 18);
  smile.quadTo(16, 28, 24, 18);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(ink, 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(smile);
  p.end();
  pixmap.setDevicePixelRatio(pixelRatio);
  return pixmap;
}

}  // namespace matching
