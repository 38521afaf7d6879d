#include "core/WavFileCheck.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace core {
namespace {

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kFloat = 3;
constexpr std::uint16_t kExtensible = 0xFFFE;
// A real file has three or four chunks; a long chain of them is damage.
constexpr int kMostChunks = 64;

std::uint32_t u32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t u16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

struct Format {
  std::uint16_t tag = 0;
  std::uint16_t channels = 0;
  std::uint32_t sampleRate = 0;
  std::uint16_t blockAlign = 0;
  std::uint16_t bits = 0;
};

bool sane(const Format& f) {
  bool knownTag = f.tag == kPcm || f.tag == kFloat || f.tag == kExtensible;
  bool knownBits = f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32;
  return knownTag && knownBits && f.channels >= 1 && f.channels <= 8 && f.sampleRate >= 1000 &&
         f.sampleRate <= 384000 && f.blockAlign == f.channels * (f.bits / 8);
}

// Reads exactly `count` bytes at `offset`.
bool readAt(int fd, void* into, std::size_t count, long long offset) {
  auto* bytes = static_cast<unsigned char*>(into);
  while (count > 0) {
    ssize_t got = ::pread(fd, bytes, count, static_cast<off_t>(offset));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    bytes += got;
    count -= static_cast<std::size_t>(got);
    offset += got;
  }
  return true;
}

std::optional<WavFileInfo> inspectOpenFile(int fd) {
  // Opening did not wait (O_NONBLOCK); anything but a regular file is no sound.
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  const long long fileSize = st.st_size;
  if (fileSize < 12) return std::nullopt;

  std::array<unsigned char, 12> head{};
  if (!readAt(fd, head.data(), head.size(), 0)) return std::nullopt;
  if (std::memcmp(head.data(), "RIFF", 4) != 0 || std::memcmp(head.data() + 8, "WAVE", 4) != 0) return std::nullopt;

  std::optional<Format> format;
  long long offset = 12;
  for (int chunk = 0; chunk < kMostChunks && offset + 8 <= fileSize; ++chunk) {
    std::array<unsigned char, 8> header{};
    if (!readAt(fd, header.data(), header.size(), offset)) return std::nullopt;
    const long long size = u32(header.data() + 4);
    const long long body = offset + 8;
    // A chunk that claims more bytes than the file holds: the file was cut off.
    if (body + size > fileSize) return std::nullopt;

    if (std::memcmp(header.data(), "fmt ", 4) == 0) {
      if (size < 16) return std::nullopt;
      std::array<unsigned char, 16> f{};
      if (!readAt(fd, f.data(), f.size(), body)) return std::nullopt;
      format = Format{u16(f.data()), u16(f.data() + 2), u32(f.data() + 4), u16(f.data() + 12), u16(f.data() + 14)};
      if (!sane(*format)) return std::nullopt;
    } else if (std::memcmp(header.data(), "data", 4) == 0) {
      if (!format || size < format->blockAlign) return std::nullopt;
      WavFileInfo info;
      info.channels = format->channels;
      info.sampleRate = static_cast<int>(format->sampleRate);
      info.bitsPerSample = format->bits;
      info.durationMs = size * 1000 / (static_cast<long long>(format->sampleRate) * format->blockAlign);
      return info;
    }
    offset = body + size + (size & 1);  // chunks are padded to an even length
  }
  return std::nullopt;
}

}  // namespace

std::optional<WavFileInfo> inspectWavFile(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return std::nullopt;
  auto info = inspectOpenFile(fd);
  ::close(fd);
  return info;
}

long long playbackWaitLimitMs(const WavFileInfo& wav) { return wav.durationMs + kPlaybackMarginMs; }

}  // namespace core
