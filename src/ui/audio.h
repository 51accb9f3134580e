#pragma once
// The shell's sound: hands each wave and MIDI file to the sound module, which
// is loaded the first time a sound is wanted. A pet with sound off never loads
// it. Without the module, or without a device, the pet is silent.
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace mofu {

class SoundOutput;

class Audio : public QObject {
 public:
  explicit Audio(QObject* parent = nullptr);
  ~Audio() override;

  void PlayWave(const QString& path);
  // Plays a MIDI file in a loop; each pass's end is reported to onEnded,
  // which plays the file again (PlayMidi with the same path) to go on.
  bool PlayMidi(const QString& path);
  void StopMidi();
  // Loads the module shortly, outside the current event, so the first sound is not late.
  void Prepare();
  bool Loaded() const { return output_ != nullptr; }

  std::function<void()> onEnded;

 private:
  SoundOutput* Output();

  bool tried_ = false;
  bool prepareQueued_ = false;
  std::unique_ptr<SoundOutput> output_;
};

}  // namespace mofu
