#include "shell/widgets/Controls3D.h"

#include <QMouseEvent>
#include <QPainter>

namespace shell {

QString withoutAccessKeys(QString caption) {
  caption.replace(QLatin1String("&&"), QLatin1String("\x01"));
  caption.remove(QLatin1Char('&'));
  caption.replace(QLatin1Char('\x01'), QLatin1Char('&'));
  return caption;
}

namespace {
void name(QWidget& w, const QString& objectName, const QString& caption) {
  w.setObjectName(objectName);
  w.setAccessibleName(caption.isEmpty() ? objectName : withoutAccessKeys(caption));
}
}  // namespace

Frame3D::Frame3D(const QString& title, QWidget* parent, const QString& objectName) : QGroupBox(title, parent) {
  name(*this, objectName, title);
}

Option3D::Option3D(const QString& caption, QWidget* parent, const QString& objectName)
    : QRadioButton(caption, parent) {
  name(*this, objectName, caption);
}

Check3D::Check3D(const QString& caption, QWidget* parent, const QString& objectName) : QCheckBox(caption, parent) {
  name(*this, objectName, caption);
}

PictureButton::PictureButton(const QIcon& picture, const QString& accessibleName, QWidget* parent,
                             const QString& objectName)
    : QPushButton(parent) {
  setObjectName(objectName);
  setAccessibleName(accessibleName);
  setIcon(picture);
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
}

void PictureButton::setHighlighted(bool on) {
  if (highlighted_ == on) return;
  highlighted_ = on;
  update();
}

void PictureButton::mouseMoveEvent(QMouseEvent* event) {
  emit hovered();
  QPushButton::mouseMoveEvent(event);
  // Handled here: the bar underneath must not take it for a move over itself.
  event->accept();
}

void PictureButton::paintEvent(QPaintEvent* event) {
  QPushButton::paintEvent(event);
  if (!highlighted_) return;
  QPainter p(this);
  p.setPen(QPen(palette().highlight().color(), 2));
  p.drawRect(rect().adjusted(1, 1, -2, -2));
}

}  // namespace shell
