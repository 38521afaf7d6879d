#pragma once
// The cues for a correct and an incorrect answer. Outside the Sound
// Information window only the saved settings count: "10" beeps, "99" is
// silent, anything else names a WAV file of the data directory. While that
// window is open, its preview values and "picked" flags take part.
#include <string>

#include "core/ProgramState.h"
#include "core/Services.h"

namespace core {

inline constexpr const char* kBeepSound = "10";
inline constexpr const char* kNoSound = "99";

void playCorrectSound(Services& services, const ProgramState& state);
void playIncorrectSound(Services& services, const ProgramState& state);

// A stored sound value is only ever a bare file name inside the data
// directory: a value with a directory part names no file.
bool isBareFileName(const std::string& name);

}  // namespace core
