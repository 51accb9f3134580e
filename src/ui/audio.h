#pragma once
// Music through FluidSynth and sound effects through Qt Multimedia. Without
// an audio device both stay silent; nothing waits on a device.
#include <QHash>
#include <QObject>
#include <QString>
#include <atomic>
#include <functional>

class QSoundEffect;
typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_synth_t fluid_synth_t;
typedef struct _fluid_audio_driver_t fluid_audio_driver_t;
typedef struct _fluid_player_t fluid_player_t;

namespace mofu {

class Audio : public QObject {
  Q_OBJECT
 public:
  explicit Audio(QObject* parent = nullptr);
  ~Audio() override;

  void PlayWave(const QString& path);
  // Plays a MIDI file in a loop; each pass's end is reported to onEnded,
  // which plays the file again (PlayMidi with the same path) to go on.
  bool PlayMidi(const QString& path);
  void StopMidi();
  bool HasOutput() const { return output_; }

  std::function<void()> onEnded;

 private:
  void EnsureSynth();
  void LoopRestarted();
  static int TickCallback(void* data, int tick);

  bool output_ = false;
  bool synthTried_ = false;
  QHash<QString, QSoundEffect*> effects_;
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
