#include "ui/sound/sound_module.h"

#include <fluidsynth.h>

#include <QAudioDevice>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include "ui/wave_padding.h"

namespace mofu {

namespace {
// Long enough for any sound server's first buffer.
constexpr int kShortestEffectMs = 300;
// Bigger files are no clicks: played as they are.
constexpr qint64 kLongestWave = 1 << 20;
const char* const kSoundFonts[] = {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2",
                                   "/usr/share/sounds/sf2/FluidR3_GM.sf2"};
}  // namespace

// Asking for the devices now has Qt meet the sound server, which answers a
// little later: the list is read again at each sound.
SoundModule::SoundModule() { QMediaDevices::audioOutputs(); }

SoundModule::~SoundModule() {
  StopMidi();
  if (synth_) delete_fluid_synth(synth_);
  if (settings_) delete_fluid_settings(settings_);
}

void SoundModule::PlayWave(const QString& path) {
  // No device: QSoundEffect would never finish; stay quiet instead.
  if (path.isEmpty() || QMediaDevices::audioOutputs().isEmpty()) return;
  QSoundEffect* e = effects_.value(path);
  if (!e) {
    e = new QSoundEffect(this);
    e->setSource(QUrl::fromLocalFile(Lasting(path)));
    e->setVolume(0.6);
    effects_.insert(path, e);
  }
  if (e->status() == QSoundEffect::Error) return;
  e->play();
}

QString SoundModule::Lasting(const QString& path) {
  QFile in(path);
  if (!in.open(QIODevice::ReadOnly) || in.size() > kLongestWave) return path;
  const QByteArray wave = in.readAll();
  const QByteArray padded = PaddedWave(wave, kShortestEffectMs);
  if (padded == wave || !padded_.isValid()) return path;
  QFile out(padded_.filePath(QString::number(effects_.size()) + ".wav"));
  if (!out.open(QIODevice::WriteOnly) || out.write(padded) != padded.size()) return path;
  return out.fileName();
}

void SoundModule::EnsureSynth() {
  if (synthTried_) return;
  synthTried_ = true;
  for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
    fluid_set_log_function(level, nullptr, nullptr);
  settings_ = new_fluid_settings();
  fluid_settings_setnum(settings_, "synth.gain", 1.2);
  synth_ = new_fluid_synth(settings_);
  bool font = false;
  for (const char* sf : kSoundFonts)
    if (QFileInfo::exists(sf) && fluid_synth_sfload(synth_, sf, 1) != FLUID_FAILED) {
      font = true;
      break;
    }
  if (!font) {
    delete_fluid_synth(synth_);
    synth_ = nullptr;
  }
}

bool SoundModule::OpenDevice() {
  if (driver_) return true;
  EnsureSynth();
  if (!synth_) return false;
  for (const char* d : {"pulseaudio", "alsa"}) {
    fluid_settings_setstr(settings_, "audio.driver", d);
    if ((driver_ = new_fluid_audio_driver(settings_, synth_))) return true;
  }
  return false;
}

int SoundModule::TickCallback(void* data, int tick) {
  auto* self = static_cast<SoundModule*>(data);
  int last = self->lastTick_.exchange(tick);
  // The tick falls back to the start when a pass is over and the loop begins again.
  if (tick < last)
    QMetaObject::invokeMethod(
        self, [self] { self->LoopRestarted(); }, Qt::QueuedConnection);
  return FLUID_OK;
}

void SoundModule::LoopRestarted() {
  if (!player_) return;
  inEnded_ = true;
  continueLoop_ = false;
  if (onEnded) onEnded();
  inEnded_ = false;
  if (!continueLoop_) StopMidi();
}

bool SoundModule::PlayMidi(const QString& path) {
  if (path.isEmpty() || !QFileInfo(path).isFile()) return false;
  if (inEnded_ && path == playing_) {
    continueLoop_ = true;  // fluidsynth is already playing the next pass
    return true;
  }
  StopMidi();
  // Without a device the music is silent, not missing.
  if (!OpenDevice()) return true;
  player_ = new_fluid_player(synth_);
  fluid_player_set_tick_callback(player_, &SoundModule::TickCallback, this);
  if (fluid_player_add(player_, path.toLocal8Bit().constData()) != FLUID_OK) {
    delete_fluid_player(player_);
    player_ = nullptr;
    return false;
  }
  fluid_player_set_loop(player_, -1);
  lastTick_ = 0;
  fluid_player_play(player_);
  playing_ = path;
  return true;
}

void SoundModule::StopMidi() {
  if (!player_) return;
  fluid_player_stop(player_);
  fluid_player_join(player_);
  delete_fluid_player(player_);
  player_ = nullptr;
  playing_.clear();
  // The music ends at once, and the device is closed: an open one would feed
  // the sound server silence for as long as the pet runs.
  fluid_synth_all_sounds_off(synth_, -1);
  delete_fluid_audio_driver(driver_);
  driver_ = nullptr;
}

}  // namespace mofu

extern "C" Q_DECL_EXPORT mofu::SoundOutput* mofuppi_make_sound_output() { return new mofu::SoundModule; }
