#pragma once
// Whether a file is a complete, playable WAV file, read from its header
// alone. The sound player is handed only such files: anything else (missing,
// not a WAV, truncated, an unknown format) gets the alert sound at once
// instead of a player that waits for data that never comes.
#include <optional>
#include <string>

namespace shell {

struct WavFileInfo {
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  long long durationMs = 0;
};

std::optional<WavFileInfo> inspectWavFile(const std::string& path);

}  // namespace shell
