#pragma once
// At most one data file is open at a time, and closeAllFiles() closes it.
// Both file kinds register here when they open; opening a second file closes
// the first, so a forgotten closeAllFiles() can never leave two files open.

namespace core {

class OpenDataFile {
 public:
  virtual ~OpenDataFile() = default;
  virtual void close() = 0;

 protected:
  // Called by a file kind right before it opens: closes any other open file.
  void claimOpenSlot();
  // Called when the file closes; a no-op when another file holds the slot.
  void releaseOpenSlot();
};

// Closes the open data file, of either kind, if there is one.
void closeAllFiles();

// True while a data file is open; for tests of the one-file rule.
bool anyDataFileOpen();

}  // namespace core
