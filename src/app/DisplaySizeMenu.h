#pragma once
// The "Display &Size" items of the main window's Program Display menu: the
// five sizes, the running one checked, those the screen cannot hold
// disabled with a hint. Choosing another size saves it and starts the
// program anew at that size; this one then closes.
#include <QObject>
#include <QRect>
#include <functional>
#include <map>

class QAction;
class QMenu;

namespace core {
class Services;
}

namespace app {

struct DisplaySizeSession {
  int percent = 100;  // the size this process runs at
  // Starts the program anew (it reads the saved size); false when the new
  // process could not be started.
  std::function<bool()> restart;

  // This process's size, restarted as a new process.
  static DisplaySizeSession ofThisProcess();
};

class DisplaySizeMenu : public QObject {
  Q_OBJECT
 public:
  // `screenArea`: the available screen area in pixels at the running size.
  // `close`: ends this process once the new one is on its way.
  DisplaySizeMenu(QMenu& programDisplay, core::Services& services, DisplaySizeSession session,
                  std::function<QRect()> screenArea, std::function<void()> close);

  // Checks the running size and enables the sizes the screen can hold; run
  // each time the menu opens.
  void offerSizes();
  void choose(int percent);
  QAction* item(int percent) const { return items_.at(percent); }

 private:
  core::Services& services_;
  DisplaySizeSession session_;
  std::function<QRect()> screenArea_;
  std::function<void()> close_;
  std::map<int, QAction*> items_;
};

}  // namespace app
