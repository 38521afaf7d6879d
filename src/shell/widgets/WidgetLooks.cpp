#include "shell/widgets/WidgetLooks.h"

#include <QWidget>

#include "shell/QtBridge.h"
#include "shell/widgets/Controls3D.h"

namespace shell {

void setBold(QWidget* widget, int points) {
  QFont font = widget->font();
  font.setBold(true);
  if (points > 0) font.setPointSize(points);
  widget->setFont(font);
}

QFont boldFont(const QFont& base, qreal points) {
  QFont font = base;
  font.setBold(true);
  font.setPointSizeF(points);
  return font;
}

void setPointsAndBold(QWidget* widget, qreal points, bool bold) {
  QFont font = widget->font();
  font.setPointSizeF(points);
  font.setBold(bold);
  if (widget->font() != font) widget->setFont(font);
}

void setTextColor(QWidget* widget, const QColor& color, std::initializer_list<QPalette::ColorRole> roles,
                  std::initializer_list<QPalette::ColorGroup> groups) {
  QPalette palette = widget->palette();
  bool changed = false;
  for (QPalette::ColorGroup group : groups) {
    for (QPalette::ColorRole role : roles) {
      if (palette.color(group, role) == color) continue;
      palette.setColor(group, role, color);
      changed = true;
    }
  }
  if (changed) widget->setPalette(palette);
}

void setTextColor(QWidget* widget, core::Color color, std::initializer_list<QPalette::ColorRole> roles,
                  std::initializer_list<QPalette::ColorGroup> groups) {
  setTextColor(widget, toQColor(color), roles, groups);
}

void setBackground(QWidget* widget, core::Color color) {
  const QColor wanted = toQColor(color);
  if (widget->palette().color(QPalette::Window) != wanted) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, wanted);
    widget->setPalette(palette);
  }
  widget->setAutoFillBackground(true);
}

Frame3D* placedFrame(const QString& title, QWidget* parent, const QString& name, const QRect& geometry) {
  auto* frame = new Frame3D(title, parent, name);
  frame->setGeometry(geometry);
  return frame;
}

Frame3D* frameOnFace(const QString& title, QWidget* parent, const QString& name, const QRect& geometry,
                     core::Color face, LockedFrame locked) {
  Frame3D* frame = placedFrame(title, parent, name, geometry);
  frame->setAutoFillBackground(true);
  QPalette palette = frame->palette();
  palette.setColor(QPalette::Window, toQColor(face));
  frame->setPalette(palette);
  if (locked == LockedFrame::GreyCaptions) {
    setTextColor(frame, QColor(110, 110, 110), {QPalette::WindowText, QPalette::Text, QPalette::ButtonText},
                 {QPalette::Disabled});
  } else {
    setTextColor(frame, QColor(90, 90, 90), {QPalette::WindowText}, {QPalette::Disabled});
  }
  return frame;
}

}  // namespace shell
