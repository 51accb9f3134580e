// Short sound effects are lengthened with silence after them, and nothing
// else about a wave file changes.
#include "ui/wave_padding.h"

#include <gtest/gtest.h>

#include <QtEndian>

namespace mofu {
namespace {

// A 16-bit mono PCM file at 44100 Hz with `samples` samples of one value, and
// an extra chunk after the sound when asked.
QByteArray Wave(int samples, bool trailingChunk = false) {
  auto word32 = [](quint32 v) {
    QByteArray b(4, '\0');
    qToLittleEndian<quint32>(v, b.data());
    return b;
  };
  auto word16 = [](quint16 v) {
    QByteArray b(2, '\0');
    qToLittleEndian<quint16>(v, b.data());
    return b;
  };
  QByteArray body = "WAVEfmt " + word32(16) + word16(1) + word16(1) + word32(44100) + word32(88200) + word16(2) +
                    word16(16) + "data" + word32(samples * 2) + QByteArray(samples * 2, '\x11');
  if (trailingChunk) body += "LIST" + word32(4) + "INFO";
  return "RIFF" + word32(body.size()) + body;
}

quint32 Word32(const QByteArray& b, int at) { return qFromLittleEndian<quint32>(b.constData() + at); }

TEST(WavePadding, AClickIsLengthenedWithSilenceAfterItsSound) {
  for (bool trailing : {false, true}) {
    SCOPED_TRACE(trailing ? "with a chunk after the sound" : "sound last");
    const QByteArray click = Wave(1984, trailing);  // 45 ms
    const QByteArray padded = PaddedWave(click, 300);
    const quint32 dataSize = Word32(padded, 40);
    EXPECT_EQ(dataSize, 26460u);  // 300 ms of 2-byte samples
    EXPECT_EQ(Word32(padded, 4), quint32(padded.size() - 8));
    EXPECT_EQ(padded.mid(8, 32), click.mid(8, 32));  // the format as it was
    EXPECT_EQ(padded.mid(44, 1984 * 2), QByteArray(1984 * 2, '\x11'));
    EXPECT_EQ(padded.mid(44 + 1984 * 2, 26460 - 1984 * 2), QByteArray(26460 - 1984 * 2, '\0'));
    EXPECT_EQ(padded.mid(44 + 26460), trailing ? QByteArray("LIST\x04\0\0\0INFO", 12) : QByteArray());
  }
}

TEST(WavePadding, LongSoundsAndWhatIsNoWaveStayAsTheyAre) {
  QByteArray lying = Wave(100);
  qToLittleEndian<quint32>(1u << 30, lying.data() + 40);  // a data chunk longer than the file
  QByteArray compressed = Wave(100);
  compressed[20] = 2;  // not PCM
  const QByteArray cases[] = {Wave(22050), QByteArray("RIFF"), QByteArray("just some bytes here"),
                              lying,       compressed,         QByteArray()};
  for (const QByteArray& c : cases) EXPECT_EQ(PaddedWave(c, 300), c);
}

}  // namespace
}  // namespace mofu
