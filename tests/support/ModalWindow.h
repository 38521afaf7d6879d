#pragma once
// Driving a window that opens modally. Its opener returns only once the
// window has closed, so the test acts on the window from inside the window's
// event loop, queued before the opener is called.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace testing_support {

// Calls `open`; once a window of type Window is the active modal window,
// hands it to `use`, which must close it. Returns whether such a window
// appeared and was modal.
template <class Window>
bool useModalWindow(const std::function<void()>& open, const std::function<void(Window&)>& use) {
  bool appeared = false;
  QTimer::singleShot(0, [&] {
    auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
    if (window == nullptr) return;
    appeared = window->isModal();
    use(*window);
  });
  open();
  return appeared;
}

// Clicks the window's control of that name. A missing control fails the
// test and closes the window, so that its opener returns (an exception
// cannot cross the window's event loop).
inline void clickControl(QWidget& window, const QString& name) {
  auto* control = window.findChild<QWidget*>(name);
  if (control == nullptr) {
    ADD_FAILURE() << "no control named \"" << name.toStdString() << "\"";
    window.close();
    return;
  }
  QTest::mouseClick(control, Qt::LeftButton);
}

}  // namespace testing_support
