#pragma once
// Whether a file is a complete, playable WAV file, read from its header
// alone. The sound player is handed only such files: anything else (missing,
// not a regular file, not a WAV, truncated, an unknown format) gets the
// alert sound at once instead of a player that waits for data that never
// comes.
#include <optional>
#include <string>

namespace core {

struct WavFileInfo {
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  long long durationMs = 0;
};

// Only a regular file is opened: a FIFO, a device or a folder named as a
// sound gives no value at once, without waiting for a writer or for data.
std::optional<WavFileInfo> inspectWavFile(const std::string& path);

// How long to wait for a sound to end: its own length and a margin for the
// player to start and stop, however long the sound is.
inline constexpr long long kPlaybackMarginMs = 1500;
long long playbackWaitLimitMs(const WavFileInfo& wav);

}  // namespace core
