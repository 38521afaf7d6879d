// What the real services do with a sound that cannot play: fail at once, so
// the caller beeps, instead of waiting for the player or for a writer.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <string>

#include "TempDataDir.h"
#include "shell/QtServices.h"

namespace {

TEST(SoundPlaybackTest, PlayerRefusesADamagedFileInsteadOfWaiting) {
  testing_support::TempDataDir dir;
  // A header that promises three seconds of sound, cut off after it.
  dir.writeBytes("cut.wav", std::string("RIFF\x24\x02\x02\x00WAVEfmt ", 16) + std::string(4000, '\x01'));
  dir.writeBytes("text.wav", "just some words");
  shell::QtServices services;
  EXPECT_FALSE(services.playWavAndWait("cut.wav"));
  EXPECT_FALSE(services.playWavAndWait("text.wav"));
}

TEST(SoundPlaybackTest, ASoundSettingNamingAFifoFailsAtOnce) {
  testing_support::TempDataDir dir;
  ASSERT_EQ(::mkfifo("pipe.wav", 0644), 0);
  shell::QtServices services;
  // The check runs on another thread so that a hang fails the test instead
  // of stopping it; the services themselves are used as the program does.
  auto played = std::async(std::launch::async, [&] { return services.playWavAndWait("pipe.wav"); });
  if (played.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
    int writer = ::open("pipe.wav", O_WRONLY | O_NONBLOCK);
    if (writer >= 0) ::close(writer);
    FAIL() << "a FIFO named as a sound blocked the player";
  }
  EXPECT_FALSE(played.get());
}

}  // namespace
