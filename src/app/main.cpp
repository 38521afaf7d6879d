// Quillora: reads the command line, then creates the application, the data
// folder, the services and the main window.
#include <QApplication>
#include <QMessageBox>
#include <QPixmapCache>
#include <QScreen>
#include <QTimer>
#include <cstdio>

#include "app/CommandLine.h"
#include "app/DataFolder.h"
#include "app/DisplaySizeStart.h"
#include "app/MainWindow.h"
#include "core/DisplaySize.h"
#include "core/ProgramState.h"
#include "core/ProgramSettings.h"
#include "shell/QtServices.h"

namespace {
constexpr int kPixmapCacheKiB = 3 * 1024;

// A size this screen cannot hold: the program starts anew at the largest
// that fits (saved as the new size unless it came from the command line,
// so the message about it comes once). True when the new process started.
bool restartedAtAFittingSize(const app::DisplaySizeChoice& size) {
  if (size.percent == core::kNormalDisplaySize || QGuiApplication::primaryScreen() == nullptr) return false;
  int fitting =
      app::largestDisplaySizeFor(QGuiApplication::primaryScreen()->availableGeometry(), size.percent, size.percent);
  if (fitting == size.percent) return false;
  if (!size.fromCommandLine) {
    core::writeSettingText(core::kDisplaySizeSetting, core::displaySizeText(fitting));
  }
  // The fitting size goes on the command line too, so a failed save cannot
  // bring the too large size back.
  return app::restartProgram({app::kDisplaySizeOption, QString::number(fitting)}, size.percent);
}

}  // namespace

int main(int argc, char** argv) {
  const QStringList arguments = app::argumentList(argc, argv);
  const app::CommandLine commandLine = app::readCommandLine(
      arguments, {QUILLORA_VERSION, app::dataFolderInUse(), app::shippedContentFolder()});
  if (commandLine.action == app::CommandLine::Action::Exit) {
    std::fputs(commandLine.output.toLocal8Bit().constData(), stdout);
    std::fputs(commandLine.error.toLocal8Bit().constData(), stderr);
    return commandLine.exitCode;
  }
  const app::DisplaySizeChoice displaySize = app::chooseDisplaySize(arguments, app::savedDisplaySizeText());
  if (!displaySize.error.isEmpty()) {
    std::fputs(displaySize.error.toLocal8Bit().constData(), stderr);
    return 2;
  }
  // Before the application object: Qt takes its scale factor when it starts.
  app::beginDisplaySize(arguments, displaySize.percent);

  QApplication application(argc, argv);
  QApplication::setApplicationName("Quillora");
  QApplication::setApplicationVersion(QUILLORA_VERSION);
  // The desktop entry's name without ".desktop": the desktop matches the
  // window to its entry and icon by it.
  QApplication::setDesktopFileName("io.github.quillora.Quillora");
  // The style keeps the button faces it draws in the pixmap cache, keyed by
  // palette, and each window opened brings palettes of its own: under the
  // default 10 MiB limit every opening of an activity added to memory until
  // the limit. 3 MiB holds what the main window and one activity show at
  // 100 %; a larger display size draws them on more pixels.
  QPixmapCache::setCacheLimit(kPixmapCacheKiB * displaySize.percent * displaySize.percent / 10000);

  app::DataFolderReport dataFolder = app::prepareDataFolder();
  if (!dataFolder.problem.isEmpty()) {
    QMessageBox::critical(nullptr, "Quillora",
                          dataFolder.problem +
                              "\n\nQuillora keeps its files there. Check that the folder can be written "
                              "(or set QUILLORA_DATA_DIR to another folder) and start Quillora again.");
    return 1;
  }

  if (restartedAtAFittingSize(displaySize)) return 0;

  core::ProgramState state;
  shell::QtServices services;
  shell::WindowContext context{services, state, nullptr};
  app::MainWindow window(context);
  services.setDialogParent(&window);
  window.show();
  // Once the main window is up: one message if shipped content is missing.
  QTimer::singleShot(0, &window, [&] {
    app::reportContentNotCopied(services, dataFolder);
    if (auto wanted = app::takeDisplaySizeNote()) {
      static_cast<core::Services&>(services).ask(core::MessageIcon::Information, core::MessageButtons::Ok, std::string(core::kDisplaySizeTitle),
                   core::displaySizeFellBackMessage(*wanted, app::runningDisplaySize()));
    }
  });
  return application.exec();
}
