// Quillora: creates the application, the data directory, the services and
// the main window.
#include <QApplication>
#include <QMessageBox>

#include "core/ProgramState.h"
#include "shell/DataFolder.h"
#include "shell/MainWindow.h"
#include "shell/QtServices.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Quillora");
  QApplication::setApplicationVersion("2.2");
  QApplication::setDesktopFileName("quillora");

  QString problem = shell::prepareDataFolder();
  if (!problem.isEmpty()) {
    QMessageBox::critical(nullptr, "Quillora",
                          problem + "\n\nQuillora keeps its files there. Check that the folder can be written "
                                    "(or set QUILLORA_DATA_DIR to another folder) and start Quillora again.");
    return 1;
  }

  core::ProgramState state;
  shell::QtServices services;
  shell::WindowContext context{services, state, nullptr};
  shell::MainWindow window(context);
  services.setDialogParent(&window);
  window.show();
  return app.exec();
}
