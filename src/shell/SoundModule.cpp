#include "shell/SoundModule.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibrary>
#include <QStringList>

#include "shell/sound/WavPlayerModule.h"

namespace shell {
namespace {

// In the installed library folder next to the program, or where this build
// installs it; a build tree run in place (not a package build) also looks
// beside the program and in the build folder, where tests run from.
QStringList moduleFolders() {
  QString here = QCoreApplication::applicationDirPath();
  QStringList folders{here + "/../" QUILLORA_RELATIVE_MODULE_DIR, QStringLiteral(QUILLORA_INSTALL_MODULE_DIR)};
#ifdef QUILLORA_BUILD_MODULE_DIR
  folders.prepend(here);
  folders.append(QStringLiteral(QUILLORA_BUILD_MODULE_DIR));
#endif
  return folders;
}

QuilloraPlayWavAndWait loadPlayer() {
  static QuilloraPlayWavAndWait player = []() -> QuilloraPlayWavAndWait {
    for (const QString& folder : moduleFolders()) {
      QString path = folder + "/libquillora_sound.so";
      if (!QFile::exists(path)) continue;
      // A QLibrary going out of scope leaves the module loaded for the run.
      QLibrary module(path);
      if (auto entry = reinterpret_cast<QuilloraPlayWavAndWait>(module.resolve(kPlayWavAndWaitSymbol))) return entry;
    }
    return nullptr;
  }();
  return player;
}

}  // namespace

bool playThroughSoundModule(const QString& absolutePath, int limitMs) {
  QuilloraPlayWavAndWait player = loadPlayer();
  return player != nullptr && player(absolutePath.toUtf8().constData(), limitMs) == 1;
}

bool soundModuleAvailable() { return loadPlayer() != nullptr; }

}  // namespace shell
