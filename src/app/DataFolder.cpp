#include "app/DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <csignal>
#include <cstdlib>

#include "core/DataDirectory.h"
#include "core/Services.h"

namespace app {

QString shippedContentFolder() {
  // Installed: <prefix>/bin/quillora and <prefix>/share/quillora.
  QDir besideBinary(QCoreApplication::applicationDirPath() + "/../share/quillora");
  if (besideBinary.exists("HelpM.Fil")) return besideBinary.canonicalPath();
  QDir installed(QStringLiteral(QUILLORA_INSTALL_DATA_DIR));
  if (installed.exists("HelpM.Fil")) return installed.canonicalPath();
  return QStringLiteral(QUILLORA_SOURCE_DATA_DIR);
}

DataFolderReport prepareDataFolder() {
  std::signal(SIGXFSZ, SIG_IGN);
  auto dir = core::chooseDataDirectory(std::getenv("QUILLORA_DATA_DIR"), std::getenv("XDG_DATA_HOME"),
                                       std::getenv("HOME"));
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
