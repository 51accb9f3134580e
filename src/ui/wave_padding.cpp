/*
 * Pads a short PCM RIFF wave with zero bytes after its sound so that it lasts at least minimumMs.
 * It walks the chunks from byte 12, takes the byte rate and block alignment from fmt, then grows
 * the data chunk and rewrites its size and the RIFF size. Any file it cannot follow comes back
 * unchanged.
 */
#include "ui/wave_padding.h"

#include <QtEndian>

namespace mofu {

namespace {
quint32 Word32(const QByteArray& b, qsizetype at) { return qFromLittleEndian<quint32>(b.constData() + at); }
quint16 Word16(const QByteArray& b, qsizetype at) { return qFromLittleEndian<quint16>(b.constData() + at); }
void SetWord32(QByteArray& b, qsizetype at, quint32 v) { qToLittleEndian<quint32>(v, b.data() + at); }
}  // namespace

QByteArray PaddedWave(const QByteArray& wave, int minimumMs) {
  if (wave.size() < 12 || !wave.startsWith("RIFF") || wave.mid(8, 4) != "WAVE") return wave;
  quint32 byteRate = 0, blockAlign = 0;
  for (qsizetype at = 12; at + 8 <= wave.size();) {
    const QByteArray id = wave.mid(at, 4);
    const quint32 size = Word32(wave, at + 4);
    if (size > quint32(wave.size() - at - 8)) return wave;
    if (id == "fmt " && size >= 16) {
      if (Word16(wave, at + 8) != 1) return wave;  // PCM only
      byteRate = Word32(wave, at + 16);
      blockAlign = Word16(wave, at + 20);
    }
    if (id == "data") {
      // Chunks of an odd size carry a pad byte; such files are left alone.
      if (byteRate == 0 || blockAlign == 0 || size % 2) return wave;
      // Rounded up to whole blocks: 16-bit stereo at 44100 Hz for 300 ms gives 176400*300/1000 =
      // 52920, already a multiple of 4.
      quint64 want = (quint64(byteRate) * minimumMs / 1000 + blockAlign - 1) / blockAlign * blockAlign;
      // An odd length would need a pad byte; one more block keeps it even.
      if (want % 2) want += blockAlign;
      if (size >= want) return wave;
      const qsizetype end = at + 8 + size;
      QByteArray out = wave.left(end);
      out.append(QByteArray(qsizetype(want - size), '\0'));
      out.append(wave.mid(end));
      SetWord32(out, at + 4, quint32(want));
      SetWord32(out, 4, quint32(out.size() - 8));
      return out;
    }
    // Skips the header, the body and the pad byte an odd chunk carries.
    at += 8 + size + size % 2;
  }
  return wave;
}

}  // namespace mofu
