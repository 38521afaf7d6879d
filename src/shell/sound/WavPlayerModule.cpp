// The WAV player, kept in a module of its own: Qt Multimedia and the audio
// libraries it pulls in are loaded only when the first sound plays, not at
// every start of the program.
#include <QAudioDevice>  // QMediaDevices needs it complete (Qt 6.4)
#include <QEventLoop>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

#include "shell/sound/WavPlayerModule.h"

extern "C" Q_DECL_EXPORT int quillora_play_wav_and_wait(const char* utf8Path, int limitMs) {
  // No device to hear it on: the player would wait for one that never comes.
  if (QMediaDevices::audioOutputs().isEmpty()) return 0;

  QSoundEffect effect;
  QEventLoop loop;
  bool failed = false;
  bool started = false;
  QObject::connect(&effect, &QSoundEffect::statusChanged, &loop, [&] {
    if (effect.status() == QSoundEffect::Error) {
      failed = true;
      loop.quit();
    } else if (effect.status() == QSoundEffect::Ready) {
      effect.play();
    }
  });
  QObject::connect(&effect, &QSoundEffect::playingChanged, &loop, [&] {
    if (effect.isPlaying()) {
      started = true;
    } else {
      loop.quit();
    }
  });
  QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
  effect.setSource(QUrl::fromLocalFile(QString::fromUtf8(utf8Path)));
  if (effect.status() == QSoundEffect::Error) return 0;
  // Painting goes on; clicks and keys wait until the sound has ended.
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  effect.stop();
  return started && !failed ? 1 : 0;
}
