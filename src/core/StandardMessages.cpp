#include "core/StandardMessages.h"

#include "core/OpenDataFile.h"

namespace core {

void showLoadingError(Services& services) {
  services.setPointer(Pointer::Normal);
  services.ask(MessageIcon::Stop, MessageButtons::Ok, "Loading Error", kLoadingErrorText);
  closeAllFiles();
}

void showColorConflict(Services& services) {
  services.ask(MessageIcon::Stop, MessageButtons::Ok, "Color Conflict",
               "Selected Color would cause a conflict with Text and Background Colors!");
}

void showAllDisplayed(Services& services, const std::string& what) {
  services.setPointer(Pointer::Normal);
  services.ask(MessageIcon::Information, MessageButtons::Ok, "Activity Information",
               "All " + what + " have been displayed!\rProgram will begin randomly selecting \rfrom all " + what +
                   " again.");
}

void showSettingsNotSaved(Services& services, const std::string& title, const std::string& what) {
  services.ask(MessageIcon::Exclamation, MessageButtons::Ok, title,
               what + " could not be written to the settings file.\r"
                      "The saved setting is unchanged: the Quillora data folder or the file may be read-only, "
                      "or the disk full.");
}

}  // namespace core
