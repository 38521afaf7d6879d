#pragma once
// Small conversions between the Qt-free core and Qt.
#include <QColor>
#include <QString>
#include <string>

#include "core/Color.h"
#include "core/Placement.h"

namespace shell {

inline QColor toQColor(core::Color c) { return QColor(core::redOf(c), core::greenOf(c), core::blueOf(c)); }
inline core::Color fromQColor(const QColor& c) { return core::rgb(c.red(), c.green(), c.blue()); }

// Texts from the core break lines with CR; Qt wants LF.
inline QString displayText(const std::string& text) {
  QString s = QString::fromStdString(text);
  s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return s;
}

inline int px(int twips) { return core::twipsToPixels(twips); }
inline int twips(int pixels) { return core::pixelsToTwips(pixels); }

}  // namespace shell
