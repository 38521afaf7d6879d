/*
 * Finds the shipped content by checking two folders for HelpM.Fil, falling back to the source
 * tree's data folder, and passes it to core code that chooses and prepares the user's data
 * directory.
 */
#include "shell/DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdlib>

#include "core/DataDirectory.h"

namespace shell {

QString shippedContentFolder() {
  // Installed: <prefix>/bin/quillora and <prefix>/share/quillora.
  QDir besideBinary(QCoreApplication::applicationDirPath() + "/../share/quillora");
  if (besideBinary.exists("HelpM.Fil")) return besideBinary.canonicalPath();
  QDir installed(QStringLiteral(QUILLORA_INSTALL_DATA_DIR));
  if (installed.exists("HelpM.Fil")) return installed.canonicalPath();
  return QStringLiteral(QUILLORA_SOURCE_DATA_DIR);
}

QString prepareDataFolder() {
  auto dir = core::chooseDataDirectory(std::getenv("QUILLORA_DATA_DIR"), std::getenv("XDG_DATA_HOME"),
                                       std::getenv("HOME"));
  auto result = core::prepareDataDirectory(dir, shippedContentFolder().toStdString());
  // Empty means ready; otherwise the core's problem text is handed back.
  return result.ready ? QString() : QString::fromStdString(result.problem);
}

}  // namespace shell
