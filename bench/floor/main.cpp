// The floor of the start-up benchmark: the least a Qt Widgets program with a
// main window and a menu bar costs to show itself. Quillora's start-up time
// and memory are judged as a ratio to this window's, measured in the same run.
//
// With --fill-screen the window covers the screen the way quillora's main
// window does, which separates the cost of a screen-sized window (painting,
// its backing store) from the program's own start-up work.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle("floor");

  // A few menus with items, as a real program's menu bar has.
  QMenu* file = window.menuBar()->addMenu("&File");
  file->addAction("&Open");
  file->addSeparator();
  file->addAction("E&xit", &window, &QWidget::close);
  QMenu* edit = window.menuBar()->addMenu("&Edit");
  edit->addAction("&Copy");
  edit->addAction("&Paste");
  window.menuBar()->addMenu("&Help")->addAction("&About");

  window.setCentralWidget(new QLabel("floor", &window));
  window.statusBar()->showMessage("Ready");
  if (app.arguments().contains("--fill-screen")) {
    window.setGeometry(window.screen()->availableGeometry());
    window.setWindowState(Qt::WindowMaximized);
  }
  window.show();
  return app.exec();
}
