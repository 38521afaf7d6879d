#include "app/DataFolder.h"

#include <QDir>
#include <QFileInfo>
#include <csignal>
#include <cstdlib>

#include "core/DataDirectory.h"
#include "core/Services.h"

namespace app {

namespace {

std::filesystem::path chosenDataDirectory() {
  return core::chooseDataDirectory(std::getenv("QUILLORA_DATA_DIR"), std::getenv("XDG_DATA_HOME"),
                                   std::getenv("HOME"));
}

}  // namespace

QString shippedContentFolder() {
  // Installed: <prefix>/bin/quillora and <prefix>/share/quillora. The
  // binary's own path from the kernel, so this works before the
  // application object exists (the command line is read then).
  QString binaryFolder = QFileInfo(QFileInfo("/proc/self/exe").canonicalFilePath()).absolutePath();
  QDir besideBinary(binaryFolder + "/../share/quillora");
  if (besideBinary.exists("HelpM.Fil")) return besideBinary.canonicalPath();
  QDir installed(QStringLiteral(QUILLORA_INSTALL_DATA_DIR));
  if (installed.exists("HelpM.Fil")) return installed.canonicalPath();
#ifdef QUILLORA_SOURCE_DATA_DIR
  // Run from a build tree: the source tree's content.
  return QStringLiteral(QUILLORA_SOURCE_DATA_DIR);
#else
  // A package build names no folder of the machine that built it.
  return installed.path();
#endif
}

QString dataFolderInUse() { return QString::fromStdString(chosenDataDirectory().string()); }

DataFolderReport prepareDataFolder() {
  std::signal(SIGXFSZ, SIG_IGN);
  auto dir = chosenDataDirectory();
  auto result = core::prepareDataDirectory(dir, shippedContentFolder().toStdString());
  DataFolderReport report;
  report.folder = dir.string();
  report.notCopied = std::move(result.notCopied);
  if (!result.ready) report.problem = QString::fromStdString(result.problem);
  return report;
}

void reportContentNotCopied(core::Services& services, const DataFolderReport& report) {
  if (report.notCopied.empty()) return;
  services.ask(core::MessageIcon::Exclamation, core::MessageButtons::Ok, "Quillora",
               core::contentNotCopiedMessage(report.folder, report.notCopied));
}

}  // namespace app
