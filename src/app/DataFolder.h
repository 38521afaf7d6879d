#pragma once
// Finds the shipped content and prepares the user's data folder at start-up.
#include <QString>
#include <string>
#include <vector>

namespace core {
class Services;
}

namespace app {

// The installed share folder next to the binary, or the source tree's data/
// when the program runs from a build tree. Needs no application object.
QString shippedContentFolder();

// The data folder a start would use now ($QUILLORA_DATA_DIR, else the XDG
// one); nothing is created.
QString dataFolderInUse();

struct DataFolderReport {
  QString problem;                     // not empty: the program cannot run
  std::string folder;                  // the data folder chosen
  std::vector<std::string> notCopied;  // shipped files missing this time
};

// Chooses the data folder, creates it, copies in missing content and makes
// it the working directory. From here on the program ignores SIGXFSZ: a
// write past the file-size limit fails like any other failed write instead
// of ending the program.
DataFolderReport prepareDataFolder();

// Tells the user, in one message, which shipped files could not be copied
// (nothing when all were).
void reportContentNotCopied(core::Services& services, const DataFolderReport& report);

}  // namespace app
