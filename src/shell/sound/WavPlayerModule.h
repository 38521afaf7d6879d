#pragma once
// The one entry point of the sound module (libquillora_sound): plays a WAV
// file and returns when it has ended, or after `limitMs` at the latest.
// Returns 1 when the sound played, 0 when it could not be played.
extern "C" {
using QuilloraPlayWavAndWait = int (*)(const char* utf8Path, int limitMs);
inline constexpr const char* kPlayWavAndWaitSymbol = "quillora_play_wav_and_wait";
}
