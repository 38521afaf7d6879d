#include "shell/widgets/FittedText.h"

#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <memory>
#include <vector>

namespace shell {
namespace {

// One paragraph per '\n', each laid out line by line at `width`.
class WrappedText {
 public:
  WrappedText(const QString& text, const QFont& font, qreal width, Qt::Alignment alignment = Qt::AlignLeft) {
    QTextOption option(alignment & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
      auto layout = std::make_unique<QTextLayout>(paragraph, font);
      layout->setTextOption(option);
      layout->beginLayout();
      for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height_));
        height_ += line.height();
        widest_ = std::max(widest_, line.naturalTextWidth());
      }
      layout->endLayout();
      paragraphs_.push_back(std::move(layout));
    }
  }
  QSizeF size() const { return {widest_, height_}; }
  void draw(QPainter& painter, const QPointF& topLeft) const {
    for (const auto& layout : paragraphs_) layout->draw(&painter, topLeft);
  }

 private:
  std::vector<std::unique_ptr<QTextLayout>> paragraphs_;
  qreal height_ = 0;
  qreal widest_ = 0;
};

}  // namespace

QSizeF wrappedTextSize(const QString& text, const QFont& font, qreal width) {
  return WrappedText(text, font, width).size();
}

QFont fittingFont(const QString& text, const QFont& font, const QSizeF& box, qreal smallestPoints) {
  QFont fitted = font;
  if (font.pointSizeF() <= 0) return fitted;  // sized in pixels: left as it is
  for (qreal points = font.pointSizeF(); points > smallestPoints; points -= 0.5) {
    fitted.setPointSizeF(points);
    const QSizeF size = wrappedTextSize(text, fitted, box.width());
    if (size.height() <= box.height() && size.width() <= box.width()) return fitted;
  }
  fitted.setPointSizeF(std::min(smallestPoints, font.pointSizeF()));
  return fitted;
}

void drawWrappedText(QPainter& painter, const QRectF& box, Qt::Alignment alignment, const QString& text,
                     const QFont& font) {
  const WrappedText wrapped(text, font, box.width(), alignment);
  qreal top = box.top();
  if (alignment & Qt::AlignBottom) {
    top = box.bottom() - wrapped.size().height();
  } else if (!(alignment & Qt::AlignTop)) {
    top = box.top() + (box.height() - wrapped.size().height()) / 2;
  }
  painter.save();
  painter.setClipRect(box);
  wrapped.draw(painter, QPointF(box.left(), top));
  painter.restore();
}

}  // namespace shell
