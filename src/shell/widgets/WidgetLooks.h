#pragma once
// The small changes of type and colour every window makes to its controls,
// written once. Each changes the palette or font only where it differs, so
// a window may call them on every render.
#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>
#include <initializer_list>

#include "core/Color.h"

class QWidget;

namespace shell {

class Frame3D;

// Bold type, at `points` when it is above zero.
void setBold(QWidget* widget, int points = 0);
QFont boldFont(const QFont& base, qreal points);
// Type of `points`, bold or not.
void setPointsAndBold(QWidget* widget, qreal points, bool bold);

// The colour of the widget's text in the given roles and colour groups; by
// default in every group, so a control locked during a game keeps it.
void setTextColor(QWidget* widget, const QColor& color, std::initializer_list<QPalette::ColorRole> roles,
                  std::initializer_list<QPalette::ColorGroup> groups = {QPalette::Active, QPalette::Inactive,
                                                                         QPalette::Disabled});
void setTextColor(QWidget* widget, core::Color color, std::initializer_list<QPalette::ColorRole> roles,
                  std::initializer_list<QPalette::ColorGroup> groups = {QPalette::Active, QPalette::Inactive,
                                                                         QPalette::Disabled});

// The colour the widget paints behind its children, filled in.
void setBackground(QWidget* widget, core::Color color);

// A titled frame at `geometry` (pixels) in `parent`.
Frame3D* placedFrame(const QString& title, QWidget* parent, const QString& name, const QRect& geometry);

// How a frame on the button face shows while its options are locked during a
// game: its title and its options' captions in mid grey, or its title alone
// in a darker grey.
enum class LockedFrame { GreyCaptions, DarkGreyTitle };
// A placed frame painted in the window's button face colour, its captions
// readable while locked.
Frame3D* frameOnFace(const QString& title, QWidget* parent, const QString& name, const QRect& geometry,
                     core::Color face, LockedFrame locked = LockedFrame::GreyCaptions);

}  // namespace shell
