#pragma once
// Music through FluidSynth and sound effects through Qt Multimedia. Without
// an audio device both stay silent; nothing waits on a device.
#include <QHash>
#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <atomic>

#include "ui/soundoutput.h"

class QSoundEffect;
typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_synth_t fluid_synth_t;
typedef struct _fluid_audio_driver_t fluid_audio_driver_t;
typedef struct _fluid_player_t fluid_player_t;

namespace mofu {

class SoundModule : public QObject, public SoundOutput {
 public:
  SoundModule();
  ~SoundModule() override;

  void PlayWave(const QString& path) override;
  bool PlayMidi(const QString& path) override;
  void StopMidi() override;

 private:
  // The file to play for a wave: a copy with trailing silence when it is short.
  QString Lasting(const QString& path);
  void EnsureSynth();
  // The synth's output to the sound server, opened while music plays.
  bool OpenDevice();
  void LoopRestarted();
  static int TickCallback(void* data, int tick);

  bool synthTried_ = false;
  QHash<QString, QSoundEffect*> effects_;
  QTemporaryDir padded_;
  fluid_settings_t* settings_ = nullptr;
  fluid_synth_t* synth_ = nullptr;
  fluid_audio_driver_t* driver_ = nullptr;
  fluid_player_t* player_ = nullptr;
  QString playing_;
  std::atomic<int> lastTick_{0};
  bool inEnded_ = false;
  bool continueLoop_ = false;
};

}  // namespace mofu
