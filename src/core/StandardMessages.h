#pragma once
// The three messages several windows share.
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

}  // namespace core
