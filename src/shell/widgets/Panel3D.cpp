#include "shell/widgets/Panel3D.h"

#include <QMouseEvent>
#include <QPainter>

#include "shell/QtBridge.h"
#include "shell/widgets/FittedText.h"

namespace shell {

Panel3D::Panel3D(QWidget* parent, const QString& objectName) : QFrame(parent) {
  setObjectName(objectName);
  setAccessibleName(objectName);
}

Panel3D::Panel3D(QWidget* parent, const QString& objectName, const QRect& geometry) : Panel3D(parent, objectName) {
  setGeometry(geometry);
}

void Panel3D::setCaption(const std::string& text) { setCaption(displayText(text)); }

void Panel3D::setCaption(const QString& text) {
  if (caption_ == text) return;
  caption_ = text;
  if (!text.isEmpty()) setAccessibleName(QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')));
  update();
}

void Panel3D::setCaptionAlignment(Qt::Alignment alignment) {
  alignment_ = alignment;
  update();
}

void Panel3D::setBevel(Bevel outer, int width) {
  bevel_ = outer;
  bevelWidth_ = width;
  update();
}

void Panel3D::setBackColor(core::Color color) {
  backColor_ = color;
  update();
}

void Panel3D::setForeColor(core::Color color) {
  foreColor_ = color;
  update();
}

void Panel3D::setFillPercent(int percent) {
  fillPercent_ = std::clamp(percent, 0, 100);
  update();
}

void Panel3D::setFillColor(core::Color color) {
  fillColor_ = color;
  update();
}

void Panel3D::setCaptionFits(bool fits) {
  captionFits_ = fits;
  update();
}

QRect Panel3D::captionArea() const {
  return rect().adjusted(bevelWidth_ + 1, bevelWidth_ + 1, -bevelWidth_ - 1, -bevelWidth_ - 1);
}

QFont Panel3D::captionFont() const {
  if (!captionFits_ || caption_.isEmpty()) return font();
  return fittingFont(caption_, font(), captionArea().size(), kSmallestFittedPoints);
}

void Panel3D::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QRect r = rect();
  QColor back = toQColor(backColor_);
  p.fillRect(r, back);
  if (bevel_ != Bevel::None) {
    QColor light = back.lighter(170);
    QColor dark = back.darker(170);
    if (bevel_ == Bevel::Inset) std::swap(light, dark);
    // Each line of the bevel is a filled strip one pixel wide inside the
    // panel. A line drawn with a pen is centred on its coordinate, so at a
    // display size with a fractional pixel ratio (125 %, 150 %, 175 %) part
    // of it falls outside the panel and is clipped, and on some positions
    // all of it: the crossword grid lost its lines that way.
    for (int i = 0; i < bevelWidth_; ++i) {
      const QRect b = r.adjusted(i, i, -i - 1, -i - 1);
      p.fillRect(QRect(b.left(), b.top(), b.width(), 1), light);
      p.fillRect(QRect(b.left(), b.top(), 1, b.height()), light);
      p.fillRect(QRect(b.left(), b.bottom(), b.width(), 1), dark);
      p.fillRect(QRect(b.right(), b.top(), 1, b.height()), dark);
    }
  }
  const QRect inner = captionArea();
  if (fillPercent_ >= 0) {
    QRect fill = inner;
    fill.setWidth(inner.width() * fillPercent_ / 100);
    p.fillRect(fill, toQColor(fillColor_));
  }
  if (!caption_.isEmpty()) {
    p.setPen(toQColor(foreColor_));
    if (captionFits_) {
      drawWrappedText(p, inner, alignment_, caption_, captionFont());
    } else {
      p.setFont(font());
      p.drawText(inner, static_cast<int>(alignment_) | Qt::TextWordWrap, caption_);
    }
  }
}

void Panel3D::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
  QFrame::mouseReleaseEvent(event);
}

}  // namespace shell
