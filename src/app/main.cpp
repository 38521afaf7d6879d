// Quillora: reads the command line, then creates the application, the data
// folder, the services and the main window.
#include <QApplication>
#include <QMessageBox>
#include <QPixmapCache>
#include <QTimer>
#include <cstdio>

#include "app/CommandLine.h"
#include "app/DataFolder.h"
#include "app/MainWindow.h"
#include "core/ProgramState.h"
#include "shell/QtServices.h"

namespace {
constexpr int kPixmapCacheKiB = 3 * 1024;
}  // namespace

int main(int argc, char** argv) {
  const app::CommandLine commandLine = app::readCommandLine(
      app::argumentList(argc, argv), {QUILLORA_VERSION, app::dataFolderInUse(), app::shippedContentFolder()});
  if (commandLine.action == app::CommandLine::Action::Exit) {
    std::fputs(commandLine.output.toLocal8Bit().constData(), stdout);
    std::fputs(commandLine.error.toLocal8Bit().constData(), stderr);
    return commandLine.exitCode;
  }

  QApplication application(argc, argv);
  QApplication::setApplicationName("Quillora");
  QApplication::setApplicationVersion(QUILLORA_VERSION);
  // The desktop entry's name without ".desktop": the desktop matches the
  // window to its entry and icon by it.
  QApplication::setDesktopFileName("io.github.quillora.Quillora");
  // The style keeps the button faces it draws in the pixmap cache, keyed by
  // palette, and each window opened brings palettes of its own: under the
  // default 10 MiB limit every opening of an activity added to memory until
  // the limit. 3 MiB holds what the main window and one activity show.
  QPixmapCache::setCacheLimit(kPixmapCacheKiB);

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
