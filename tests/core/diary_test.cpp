/*
 * Checks the bytes PushDiary writes into the pet's diary log. The first entry of a day writes a
 * three-byte header (year bits with month, then day, then weekday with rain) before a three-byte
 * entry of hour, minute and code. Later entries that day add three bytes each, up to fifteen. A
 * full log ends with code 68 and takes nothing more, and an impossible stored length is left as it
 * is.
 */
#include "state/diary.h"

#include <gtest/gtest.h>

namespace mofu {
namespace {

Pet NewLog() {
  Pet p;
  p.DiaryLog.fill(0xFF);
  p.Year = 126;
  p.Month = 11;
  p.Day = 12;
  p.Weekday = 6;
  p.RainToday = 1;
  p.Hour = 9;
  p.Minute = 5;
  return p;
}

TEST(Diary, FirstEntryOfADayWritesTheHeader) {
  Pet p = NewLog();
  PushDiary(p, 45);
  ASSERT_EQ(p.DiaryLength, 6);
  // (126 - 98) & 7 is 4, so the byte is 0x80 | 0x40 | 11 = 0xCB.
  EXPECT_EQ(p.DiaryLog[0], 0x80 | ((126 - 98) & 7) << 4 | 11);
  EXPECT_EQ(p.DiaryLog[1], 12);
  EXPECT_EQ(p.DiaryLog[2], 6 * 16 + 1);
  EXPECT_EQ(p.DiaryLog[3], 9);
  EXPECT_EQ(p.DiaryLog[4], 5);
  EXPECT_EQ(p.DiaryLog[5], 45);
}

TEST(Diary, SixteenthEventOfADayIsDroppedAndMidnightStartsANewHeader) {
  Pet p = NewLog();
  for (int i = 0; i < 16; ++i) PushDiary(p, 2);
  EXPECT_EQ(p.DiaryLength, 3 + 15 * 3);
  p.DiaryToday = 0;  // the tick resets it at midnight
  p.Day = 13;
  PushDiary(p, 3);
  EXPECT_EQ(p.DiaryLength, 3 + 15 * 3 + 6);
  EXPECT_EQ(p.DiaryLog[48] & 0x80, 0x80);
  EXPECT_EQ(p.DiaryLog[49], 13);
}

TEST(Diary, FullLogClosesWithCode68) {
  Pet p = NewLog();
  p.DiaryLength = 7152;
  p.DiaryToday = 3;
  PushDiary(p, 2);
  EXPECT_EQ(p.DiaryLength, 7166);
  EXPECT_EQ(p.DiaryLog[7154], 68);
  auto before = p.DiaryLog;
  PushDiary(p, 2);
  EXPECT_EQ(p.DiaryLog, before);
  EXPECT_EQ(p.DiaryLog[7166], 0xFF);
  EXPECT_EQ(p.DiaryLog[7167], 0xFF);
}

TEST(Diary, ImpossibleLengthFromAFileNeverWritesOutside) {
  Pet p = NewLog();
  for (int bad : {-3, 7165, 100000}) {
    p.DiaryLength = bad;
    PushDiary(p, 2);
    EXPECT_EQ(p.DiaryLength, bad);
  }
}

}  // namespace
}  // namespace mofu
