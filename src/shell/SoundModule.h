#pragma once
// Finds and loads the sound module the first time a sound is played.
#include <QString>

namespace shell {

// Plays a WAV file through the sound module and waits for its end, at most
// `limitMs`. False when the module is missing or the sound cannot be played.
bool playThroughSoundModule(const QString& absolutePath, int limitMs);

// Whether the module was found and loaded (loading it if not yet done).
bool soundModuleAvailable();

}  // namespace shell
