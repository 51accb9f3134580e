#pragma once
// What the sound module offers. The module carries Qt Multimedia and
// FluidSynth, which together cost a pet several megabytes of memory and some
// start-up time; it is loaded only once a sound is wanted.
#include <QString>
#include <functional>

namespace mofu {

class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  // Starts a wave file and returns at once; silence without a device.
  virtual void PlayWave(const QString& path) = 0;
  // Plays a MIDI file in a loop; each pass's end is reported to onEnded,
  // which plays the file again (PlayMidi with the same path) to go on.
  // False when the file cannot be played; true, and silent, without a device.
  virtual bool PlayMidi(const QString& path) = 0;
  virtual void StopMidi() = 0;

  std::function<void()> onEnded;
};

// The module's one exported function; the caller owns the result.
using MakeSoundOutputFn = SoundOutput* (*)();
inline constexpr const char* kMakeSoundOutput = "mofuppi_make_sound_output";

}  // namespace mofu
