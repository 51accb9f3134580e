#pragma once
// Short sound effects get trailing silence: a sound server may hold back a
// stream until it has a buffer's worth, so a click of a few milliseconds could
// otherwise never be heard.
#include <QByteArray>

namespace mofu {

// A PCM wave file made to last at least `minimumMs`, its sound unchanged at
// the start; the bytes as they were when they are long enough or no wave file
// that can be read.
QByteArray PaddedWave(const QByteArray& wave, int minimumMs);

}  // namespace mofu
