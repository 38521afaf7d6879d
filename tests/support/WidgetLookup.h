#pragma once
// Finding a window's controls in window tests. A control that is missing
// fails the test with its name and type (gtest reports the exception)
// instead of crashing the test binary on a null pointer.
#include <QAction>
#include <QMenu>
#include <QObject>
#include <QString>
#include <QWidget>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace testing_support {

// The control of that name and type; with no name, the one control of that
// type (a window's menu bar, a dialog's font chooser).
template <class T = QWidget>
T* findControl(const QObject& root, const QString& name = QString()) {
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

// An item as this menu or menu bar shows it, whoever owns the action (a
// pop-up menu often shows actions that belong to its window).
inline QAction* findShownMenuItem(const QWidget& menu, const QString& caption) {
  for (QAction* item : menu.actions()) {
    if (item->text() == caption) return item;
  }
  throw std::runtime_error("no item \"" + caption.toStdString() + "\" on menu \"" + menu.objectName().toStdString() +
                           "\"");
}

// An item of the submenu titled `submenu`, somewhere under `root`.
inline QAction* findSubmenuItem(const QObject& root, const QString& submenu, const QString& caption) {
  for (QMenu* menu : root.findChildren<QMenu*>()) {
    if (menu->title() == submenu) return findShownMenuItem(*menu, caption);
  }
  throw std::runtime_error("no submenu \"" + submenu.toStdString() + "\"");
}

}  // namespace testing_support
