// Which sound files reach the player: only complete WAV files. Anything else
// must fail at once, so the caller beeps instead of waiting for a sound.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "TempDataDir.h"
#include "shell/QtServices.h"
#include "shell/WavFileCheck.h"

namespace {

void put32(std::string& s, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}
void put16(std::string& s, std::uint16_t v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>(v >> 8);
}

// A 16-bit mono PCM file of `samples` samples at 22050 Hz, with an optional
// extra chunk before the data.
std::string wav(std::uint32_t samples, const std::string& extraChunk = {}, std::uint16_t bits = 16) {
  std::string fmt;
  put16(fmt, 1);
  put16(fmt, 1);
  put32(fmt, 22050);
  put32(fmt, 22050 * bits / 8);
  put16(fmt, bits / 8);
  put16(fmt, bits);
  std::string body = "WAVEfmt ";
  put32(body, 16);
  body += fmt + extraChunk + "data";
  put32(body, samples * 2);
  body += std::string(samples * 2, '\0');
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
  EXPECT_EQ(shell::inspectWavFile("sound.wav").has_value(), GetParam().playable);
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
  auto info = shell::inspectWavFile("half.wav");
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->durationMs, 500);
  EXPECT_FALSE(shell::inspectWavFile("missing.wav").has_value());
  EXPECT_FALSE(shell::inspectWavFile(dir.path().string()).has_value());
}

TEST(WavFileCheckTest, PlayerRefusesADamagedFileInsteadOfWaiting) {
  testing_support::TempDataDir dir;
  dir.writeBytes("cut.wav", wav(22050 * 3).substr(0, 4000));
  dir.writeBytes("text.wav", "just some words");
  shell::QtServices services;
  EXPECT_FALSE(services.playWavAndWait("cut.wav"));
  EXPECT_FALSE(services.playWavAndWait("text.wav"));
}

}  // namespace
