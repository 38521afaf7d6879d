#include "core/OpenDataFile.h"

namespace core {
namespace {
OpenDataFile* openFile = nullptr;
}

void OpenDataFile::claimOpenSlot() {
  if (openFile != nullptr && openFile != this) openFile->close();
  openFile = this;
}

void OpenDataFile::releaseOpenSlot() {
  if (openFile == this) openFile = nullptr;
}

void closeAllFiles() {
  if (openFile != nullptr) openFile->close();
  openFile = nullptr;
}

bool anyDataFileOpen() { return openFile != nullptr; }

}  // namespace core
