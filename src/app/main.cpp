// Quillora: creates the application, the data folder, the services and the
// main window.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "app/DataFolder.h"
#include "app/MainWindow.h"
#include "core/ProgramState.h"
#include "shell/QtServices.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName("Quillora");
  QApplication::setApplicationVersion("2.2");
  QApplication::setDesktopFileName("quillora");

  app::DataFolderReport dataFolder = app::prepareDataFolder();
  if (!dataFolder.problem.isEmpty()) {
    QMessageBox::critical(nullptr, "Quillora",
                          dataFolder.problem +
                              "\n\nQuillora keeps its files there. Check that the folder can be written "
                              "(or set QUILLORA_DATA_DIR to another folder) and start Quillora again.");
    return 1;
  }

  core::ProgramState state;
  shell::QtServices services;
  shell::WindowContext context{services, state, nullptr};
  app::MainWindow window(context);
  services.setDialogParent(&window);
  window.show();
  // Once the main window is up: one message if shipped content is missing.
  QTimer::singleShot(0, &window, [&] { app::reportContentNotCopied(services, dataFolder); });
  return application.exec();
}
