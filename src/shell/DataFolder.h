#pragma once
// Finds the shipped content and prepares the user's data directory.
#include <QString>

namespace shell {

// The installed share folder next to the binary, or the source tree's data/
// when the program runs from a build tree.
QString shippedContentFolder();

// Chooses the data directory, creates it, copies in missing content and
// makes it the working directory. On failure returns a message for the user.
QString prepareDataFolder();

}  // namespace shell
