#include "state/diary.h"

namespace mofu {
namespace {

void Put3(Pet& p, uint8_t a, uint8_t b, uint8_t c) {
  p.DiaryLog[p.DiaryLength] = a;
  p.DiaryLog[p.DiaryLength + 1] = b;
  p.DiaryLog[p.DiaryLength + 2] = c;
  p.DiaryLength += 3;
}

}  // namespace

void PushDiaryAt(Pet& p, const DiaryStamp& when, int code) {
  if (p.DiaryLength == kDiaryClosed) return;
  // A length the log could never reach (a hand-edited file) would write past
  // the buffer: treat the log as closed.
  if (p.DiaryLength < 0 || p.DiaryLength > kDiaryClosed - 6) return;
  if (p.DiaryToday == 0) {
    Put3(p, static_cast<uint8_t>(0x80 | (((when.Year - 98) & 7) << 4) | (when.Month & 0x0F)),
         static_cast<uint8_t>(when.Day), static_cast<uint8_t>(when.Weekday * 16 + when.RainNibble));
  }
  if (p.DiaryLength > 7151) {
    Put3(p, static_cast<uint8_t>(when.Hour), static_cast<uint8_t>(when.Minute), 68);
    p.DiaryLength = kDiaryClosed;
    return;
  }
  p.DiaryToday += 1;
  if (p.DiaryToday >= 16) return;
  Put3(p, static_cast<uint8_t>(when.Hour), static_cast<uint8_t>(when.Minute), static_cast<uint8_t>(code));
}

void PushDiary(Pet& p, int code) {
  PushDiaryAt(p, DiaryStamp{p.Year, p.Month, p.Day, p.Weekday, p.RainToday, p.Hour, p.Minute}, code);
}

}  // namespace mofu
