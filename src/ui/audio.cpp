#include "ui/audio.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QTimer>

#include "ui/soundoutput.h"

namespace mofu {

namespace {

// Beside the program in a build tree; in the library folder once installed.
QStringList ModulePlaces() {
  const QString bin = QCoreApplication::applicationDirPath();
  return {bin + "/" MOFUPPI_SOUND_MODULE, QDir::cleanPath(bin + "/" MOFUPPI_SOUND_MODULE_FROM_BIN)};
}

}  // namespace

Audio::Audio(QObject* parent) : QObject(parent) {}

Audio::~Audio() = default;

SoundOutput* Audio::Output() {
  if (tried_) return output_.get();
  tried_ = true;
  for (const QString& path : ModulePlaces()) {
    if (!QFileInfo(path).isFile()) continue;
    // Never unloaded: the output's code stays in use until the end.
    QLibrary lib(path);
    auto make = reinterpret_cast<MakeSoundOutputFn>(lib.resolve(kMakeSoundOutput));
    if (!make) continue;
    output_.reset(make());
    output_->onEnded = [this] {
      if (onEnded) onEnded();
    };
    break;
  }
  return output_.get();
}

void Audio::Prepare() {
  if (tried_ || prepareQueued_) return;
  prepareQueued_ = true;
  QTimer::singleShot(300, this, [this] { Output(); });
}

void Audio::PlayWave(const QString& path) {
  if (path.isEmpty()) return;
  if (SoundOutput* out = Output()) out->PlayWave(path);
}

bool Audio::PlayMidi(const QString& path) {
  if (path.isEmpty() || !QFileInfo(path).isFile()) return false;
  SoundOutput* out = Output();
  // Without the module the music is silent, not missing.
  return out ? out->PlayMidi(path) : true;
}

void Audio::StopMidi() {
  // Nothing loaded, nothing playing.
  if (output_) output_->StopMidi();
}

}  // namespace mofu
