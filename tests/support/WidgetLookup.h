#pragma once
// Finding a window's controls in window tests. A control that is missing
// fails the test with its name and type (gtest reports the exception)
// instead of crashing the test binary on a null pointer.
#include <QAction>
#include <QMenu>
#include <QObject>
#include <QString>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace testing_support {

template <class T = QWidget>
T* findControl(const QObject& root, const QString& name) {
  T* found = root.findChild<T*>(name);
  if (found == nullptr) {
    throw std::runtime_error("no control named \"" + name.toStdString() + "\" of type " + typeid(T).name());
  }
  return found;
}

// A menu item (or a submenu's item) by its caption, access keys included.
inline QAction* findMenuItem(const QObject& root, const QString& caption) {
  for (QAction* item : root.findChildren<QAction*>()) {
    if (item->text() == caption) return item;
  }
  for (QMenu* menu : root.findChildren<QMenu*>()) {
    if (menu->title() == caption) return menu->menuAction();
  }
  throw std::runtime_error("no menu item \"" + caption.toStdString() + "\"");
}

}  // namespace testing_support
