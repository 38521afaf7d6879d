#pragma once
// Opening and closing a window many times must leave nothing behind: no
// top-level widget, no child of the main window, no object hung on the
// application. Used by every activity's window tests.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <functional>

namespace testing_support {

struct ObjectCounts {
  qsizetype topLevels = 0;
  qsizetype mainWindowChildren = 0;
  qsizetype applicationChildren = 0;
  bool operator==(const ObjectCounts&) const = default;
};

inline ObjectCounts countObjects(QWidget* mainWindow) {
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
  ObjectCounts counts;
  counts.topLevels = QApplication::topLevelWidgets().size();
  counts.mainWindowChildren = mainWindow != nullptr ? mainWindow->findChildren<QObject*>().size() : 0;
  counts.applicationChildren = qApp->findChildren<QObject*>().size();
  return counts;
}

// Runs `openAndClose` (which opens the window, uses it and closes it) a few
// times to warm up, then `rounds` times more, and expects the object counts
// not to have changed over those rounds.
inline void expectNothingLeftBehind(QWidget* mainWindow, const std::function<void()>& openAndClose, int rounds = 20) {
  for (int i = 0; i < 2; ++i) openAndClose();
  const ObjectCounts before = countObjects(mainWindow);
  for (int i = 0; i < rounds; ++i) openAndClose();
  const ObjectCounts after = countObjects(mainWindow);
  EXPECT_EQ(after.topLevels, before.topLevels) << "top-level widgets left behind";
  EXPECT_EQ(after.mainWindowChildren, before.mainWindowChildren) << "children of the main window left behind";
  EXPECT_EQ(after.applicationChildren, before.applicationChildren) << "objects left on the application";
}

}  // namespace testing_support
