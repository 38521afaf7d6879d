#pragma once
// The messages several windows share.
#include <string>

#include "core/Services.h"

namespace core {

inline constexpr const char* kLoadingErrorText =
    "The files used by this activity cannot be loaded.  Either the files are missing or corrupted.  "
    "Please re-install the program, if error continues, you may have a bad install disk(s), please "
    "write us and tell us what has occurred and we will send you a new disk(s).";

// Normal pointer, the stop message "Loading Error", then closes all data files.
void showLoadingError(Services& services);
void showColorConflict(Services& services);
// "All <what> have been displayed!" and that drawing starts again.
void showAllDisplayed(Services& services, const std::string& what);

// A settings save that failed: one exclamation message, in the window's own
// title, saying what was not saved ("The sound settings", "The background
// color") and that the saved setting is unchanged. Every settings writer
// calls this when its write reports failure; the caller then goes on as if
// the save had been made (the choice still holds where it is in use).
void showSettingsNotSaved(Services& services, const std::string& title, const std::string& what);

}  // namespace core
