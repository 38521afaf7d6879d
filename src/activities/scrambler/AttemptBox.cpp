#include "activities/scrambler/AttemptBox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "shell/QtBridge.h"

namespace scrambler {

AttemptBox::AttemptBox(QWidget* parent, const QString& objectName) : QWidget(parent) {
  setObjectName(objectName);
  setAccessibleName(objectName);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_InputMethodEnabled);
  QFont f = font();
  f.setPointSize(14);
  f.setBold(true);
  setFont(f);
}

void AttemptBox::setText(const QString& text) {
  if (text_ == text) return;
  text_ = text;
  setAccessibleDescription(text);
  update();
}

void AttemptBox::setLook(BoxLook look) {
  if (look == BoxLook::Active) inset_ = true;
  if (look == BoxLook::Plain || look == BoxLook::Wrong) inset_ = false;
  if (look_ == look) return;
  look_ = look;
  update();
}

void AttemptBox::setBackColor(core::Color color) {
  if (backColor_ == color) return;
  backColor_ = color;
  update();
}

void AttemptBox::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      emit enterPressed();
      return;
    case Qt::Key_Backspace:
      emit typed(8);
      return;
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      event->ignore();  // Esc closes the window; Tab moves the focus
      return;
    default:
      break;
  }
  if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
    event->ignore();  // menu access keys and shortcuts are not letters
    return;
  }
  const QString text = event->text();
  if (text.isEmpty()) {
    event->ignore();
    return;
  }
  for (char32_t code : text.toUcs4()) emit typed(code);
}

void AttemptBox::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    setFocus(Qt::MouseFocusReason);
    emit clicked();
    return;
  }
  QWidget::mouseReleaseEvent(event);
}

void AttemptBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QRect r = rect();
  p.fillRect(r, shell::toQColor(backColor_));
  // A sunken button edge.
  p.setPen(QColor(128, 128, 128));
  p.drawLine(r.topLeft(), r.topRight());
  p.drawLine(r.topLeft(), r.bottomLeft());
  p.setPen(Qt::white);
  p.drawLine(r.bottomLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomRight());

  QRect textArea = r.adjusted(8, 2, -30, -2);
  p.setFont(font());
  QColor ink = look_ == BoxLook::Right   ? shell::toQColor(core::kPalette[1])
               : look_ == BoxLook::Wrong ? shell::toQColor(core::kPalette[4])
                                         : QColor(Qt::black);
  if (inset_) {
    // Engraved lettering: a light copy one pixel down and right under a grey one.
    p.setPen(Qt::white);
    p.drawText(textArea.translated(1, 1), Qt::AlignVCenter | Qt::AlignLeft, text_);
    if (look_ == BoxLook::Active) ink = QColor(96, 96, 96);
  }
  p.setPen(ink);
  p.drawText(textArea, Qt::AlignVCenter | Qt::AlignLeft, text_);

  if (look_ == BoxLook::Wrong) {
    // The wrong mark: a red cross at the right end of the box.
    QRect mark(r.right() - 24, r.center().y() - 8, 16, 16);
    p.setPen(QPen(shell::toQColor(core::kPalette[4]), 3));
    p.drawLine(mark.topLeft(), mark.bottomRight());
    p.drawLine(mark.topRight(), mark.bottomLeft());
  }
  if (hasFocus()) {
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.drawRect(r.adjusted(3, 3, -4, -4));
  }
}

QPixmap smilingFace(qreal pixelRatio) {
  // Drawn on as many pixels as the screen shows it on, so it stays sharp at
  // every display size.
  const int device = qRound(32 * pixelRatio);
  QPixmap face(device, device);
  face.fill(Qt::transparent);
  QPainter p(&face);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(device / 32.0, device / 32.0);
  p.setPen(QPen(Qt::black, 1.5));
  p.setBrush(QColor(255, 220, 0));
  p.drawEllipse(QRectF(1.5, 1.5, 29, 29));
  p.setBrush(Qt::black);
  p.drawEllipse(QRectF(10, 9, 3.5, 5));
  p.drawEllipse(QRectF(18.5, 9, 3.5, 5));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap));
  p.drawArc(QRectF(8, 8, 16, 15), -20 * 16, -140 * 16);
  p.end();
  face.setDevicePixelRatio(pixelRatio);
  return face;
}

}  // namespace scrambler
