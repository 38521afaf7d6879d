// Which sound files reach the player: only complete WAV files in regular
// files. Anything else must fail at once, so the caller beeps instead of
// waiting for a sound.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <future>
#include <string>

#include "TempDataDir.h"
#include "core/WavFileCheck.h"

namespace {

void put32(std::string& s, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}
void put16(std::string& s, std::uint16_t v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>(v >> 8);
}

// A mono PCM file of `samples` samples at `rate` Hz, 16-bit unless told,
// with an optional extra chunk before the data.
std::string wav(std::uint32_t samples, const std::string& extraChunk = {}, std::uint16_t bits = 16,
                std::uint32_t rate = 22050) {
  std::string fmt;
  put16(fmt, 1);
  put16(fmt, 1);
  put32(fmt, rate);
  put32(fmt, rate * bits / 8);
  put16(fmt, bits / 8);
  put16(fmt, bits);
  std::string body = "WAVEfmt ";
  put32(body, 16);
  body += fmt + extraChunk + "data";
  put32(body, samples * (bits / 8));
  body += std::string(samples * (bits / 8), '\0');
  std::string file = "RIFF";
  put32(file, static_cast<std::uint32_t>(body.size()));
  return file + body;
}

struct WavCase {
  const char* name;
  std::string bytes;
  bool playable;
};

class WavFileCheckTest : public ::testing::TestWithParam<WavCase> {};

TEST_P(WavFileCheckTest, AcceptsOnlyCompleteWavFiles) {
  testing_support::TempDataDir dir;
  dir.writeBytes("sound.wav", GetParam().bytes);
  EXPECT_EQ(core::inspectWavFile("sound.wav").has_value(), GetParam().playable);
}

std::string oddChunk() {
  std::string c = "LIST";
  put32(c, 3);
  return c + "abc" + '\0';  // padded to an even length
}

INSTANTIATE_TEST_SUITE_P(
    Files, WavFileCheckTest,
    ::testing::Values(WavCase{"Complete", wav(22050), true},
                      WavCase{"WithPaddedExtraChunk", wav(100, oddChunk()), true},
                      WavCase{"Truncated", wav(22050).substr(0, 2000), false},
                      WavCase{"HeaderOnly", wav(22050).substr(0, 44), false},
                      WavCase{"Empty", "", false},
                      WavCase{"NotRiff", "ID3" + std::string(100, 'x'), false},
                      WavCase{"UnknownSampleSize", wav(100, {}, 12), false},
                      WavCase{"NoSamples", wav(0), false}),
    [](const auto& info) { return info.param.name; });

TEST(WavFileCheckTest, ReportsTheLengthOfTheSound) {
  testing_support::TempDataDir dir;
  dir.writeBytes("half.wav", wav(11025));
  auto info = core::inspectWavFile("half.wav");
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->durationMs, 500);
  EXPECT_FALSE(core::inspectWavFile("missing.wav").has_value());
  EXPECT_FALSE(core::inspectWavFile(dir.path().string()).has_value());
}

TEST(WavFileCheckTest, AFifoNamedAsASoundIsRefusedWithoutWaiting) {
  testing_support::TempDataDir dir;
  ASSERT_EQ(::mkfifo("pipe.wav", 0644), 0);
  auto check = std::async(std::launch::async, [] { return core::inspectWavFile("pipe.wav").has_value(); });
  if (check.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
    // Stuck opening the FIFO: a writer that comes and goes lets it end.
    int writer = ::open("pipe.wav", O_WRONLY | O_NONBLOCK);
    if (writer >= 0) ::close(writer);
    FAIL() << "checking a FIFO waited for a writer";
  }
  EXPECT_FALSE(check.get());
  EXPECT_FALSE(core::inspectWavFile("/dev/zero").has_value());
}

TEST(WavFileCheckTest, TheWaitLastsAsLongAsTheSoundWhateverItsLength) {
  testing_support::TempDataDir dir;
  // 25 seconds of 8-bit sound at 8000 Hz: a long sound, a small file.
  dir.writeBytes("long.wav", wav(8000 * 25, {}, 8, 8000));
  auto info = core::inspectWavFile("long.wav");
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->durationMs, 25000);
  EXPECT_GE(core::playbackWaitLimitMs(*info), 25000);
  EXPECT_LE(core::playbackWaitLimitMs(*info), 25000 + 3000);
}

}  // namespace
