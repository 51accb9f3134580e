/*
 * Tests the save record's codec, the name code and the file writes. EncodeSave turns a pet, its
 * friend slots and a window position into a fixed 9216-byte record, and DecodeSave plus
 * ApplyRecord bring it back. The tests check byte offsets, the fields that do not survive a round
 * trip, which bit flips the check rejects, and sizes. The file tests check that WriteSaveFile
 * keeps the previous good save as the backup, and that reads stop one byte past a record.
 */
#include "state/savefile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "state/diary.h"
#include "state/namecode.h"

namespace mofu {
namespace {

// Each word gets n*7-3, so no two words share a value (word 0 is -3) and a swapped or dropped word
// shows up; the diary is all 0xFF but its first byte, 0x85.
Pet SamplePet() {
  Pet p;
  for (int n = 0; n < kFieldWords; ++n) p.Word(n) = n * 7 - 3;
  p.BedHour = 23;
  p.NameCode = MakeNameCode("a", [] { return 3; });
  p.DiaryLog.fill(0xFF);
  p.DiaryLog[0] = 0x85;
  return p;
}

// The name's length letter is 'E' (0x45 = 69 = 1+68). The third slot's letter sits at 196 while
// byte 192 stays 0. Words start at 1024 and the diary at 2048.
TEST(SaveCodec, ByteExactLayout) {
  Pet p = SamplePet();
  FriendSlots slots{};
  slots[0][0] = 'A';
  slots[1][0] = 'B';
  slots[2][0] = 'C';
  auto bytes = EncodeSave(p, slots, {300, 200});
  ASSERT_EQ(bytes.size(), 9216u);
  EXPECT_EQ(bytes[0], 1);
  EXPECT_EQ(bytes[1], 'E');  // name length 1 + 68
  EXPECT_EQ(bytes[64], 'A');
  EXPECT_EQ(bytes[128], 'B');
  EXPECT_EQ(bytes[192], 0);
  EXPECT_EQ(bytes[196], 'C');
  // Reads word n as a little-endian int32; word 27 starts at byte 1024+108 = 1132.
  auto word = [&](int n) {
    size_t at = 1024 + 4 * n;
    return static_cast<int32_t>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | bytes[at + 3] << 24);
  };
  EXPECT_EQ(word(9), p.DayCount);
  EXPECT_EQ(word(27), p.Nakayoshi);
  EXPECT_EQ(word(113), p.PresentWaiting);
  EXPECT_EQ(word(18), 0);
  EXPECT_EQ(word(114), 0);
  EXPECT_EQ(word(252), 100);
  EXPECT_EQ(word(254), 300);
  EXPECT_EQ(word(255), 200);
  EXPECT_EQ(bytes[1024 + 1024], 0x85);
}

TEST(SaveCodec, RoundTripRestoresEveryFieldButVisitorAndWord18) {
  Pet p = SamplePet();
  auto bytes = EncodeSave(p, {}, {1, 2});
  Decoded d = DecodeSave(bytes);
  ASSERT_EQ(d.Status, DecodeStatus::Ok);
  Pet q;
  ApplyRecord(q, d.Contents);
  for (int n = 0; n < kFieldWords; ++n) {
    // Word 18 always comes back 0 and Visitor (word 23) comes back 0 whatever was saved.
    if (n == 18)
      EXPECT_EQ(q.Word(n), 0) << kWordNames[n];
    else if (n == 23)
      EXPECT_EQ(q.Visitor, 0);
    else
      EXPECT_EQ(q.Word(n), p.Word(n)) << kWordNames[n];
  }
  EXPECT_EQ(q.DiaryLog, p.DiaryLog);
  // The slots returned by decoding can be fed back into EncodeSave and give a full-size record
  // again.
  EXPECT_EQ(EncodeSave(q, d.Contents.Slots, {1, 2}).size(), bytes.size());
}

TEST(SaveCodec, WhichChangesTheCheckCatches) {
  const auto good = EncodeSave(SamplePet(), {}, {0, 0});
  struct Case {
    const char* what;
    size_t offset;
    DecodeStatus expect;
  };
  const Case cases[] = {
      {"word 0", 1024 + 0, DecodeStatus::DataError},
      {"word 251", 1024 + 4 * 251, DecodeStatus::DataError},
      {"word 252 format mark", 1024 + 4 * 252, DecodeStatus::Ok},
      {"word 254 window left", 1024 + 4 * 254, DecodeStatus::Ok},
      {"word 255 window top", 1024 + 4 * 255, DecodeStatus::Ok},
      {"diary", 2048 + 100, DecodeStatus::Ok},
      {"name letter", 7, DecodeStatus::DataError},
      {"filler letter", 4, DecodeStatus::Ok},
  };
  for (const Case& c : cases) {
    auto bytes = good;
    // Flipping the low bit changes one byte. Data words 0..251 and name letters fail the check.
    // The format mark, the window position, the diary and the filler letters are outside it.
    bytes[c.offset] ^= 0x01;
    EXPECT_EQ(DecodeSave(bytes).Status, c.expect) << c.what;
  }
}

TEST(SaveCodec, AnySizeButExactIsADataErrorAndNoFlagIsNoPet) {
  const auto good = EncodeSave(SamplePet(), {}, {0, 0});
  // One byte short, one over, and double the size all count as a data error, as does an empty
  // record.
  for (size_t size : {size_t{0}, size_t{9215}, size_t{9217}, size_t{18432}}) {
    auto bytes = good;
    bytes.resize(size, 0);
    EXPECT_EQ(DecodeSave(bytes).Status, DecodeStatus::DataError) << size;
  }
  auto noPet = good;
  // A zero first byte means no pet, even though the rest is a valid record.
  noPet[0] = 0;
  EXPECT_EQ(DecodeSave(noPet).Status, DecodeStatus::NoPet);
}

TEST(SaveCodec, LateBedHourComesBackIntoTheDay) {
  for (int saved : {24, 30, 47}) {
    Pet p = SamplePet();
    p.BedHour = saved;
    Pet q;
    ApplyRecord(q, DecodeSave(EncodeSave(p, {}, {0, 0})).Contents);
    // A saved hour of 24 or more loses 24: 24→0, 30→6, 47→23.
    EXPECT_EQ(q.BedHour, saved - 24);
  }
}

TEST(NameCode, SingleLetterA) {
  auto code = MakeNameCode("a", [] { return 0; });
  // 'a' = 0x61: "K"+6, "K"+1; length letter 'D'+1.
  EXPECT_EQ(NameCodeText(code), "EADAAAQL");  // check letter: (0x45+0x41+0x51+0x4C) & 0x17 = 3
  EXPECT_TRUE(NameCheckOk(code));
  EXPECT_EQ(DecodeNameBytes(code), "a");
}

TEST(NameCode, EightFullWidthCharactersMakeA38LetterPassword) {
  std::string sjis = "\x83\x82\x83\x74\x83\x62\x83\x5E\x83\x82\x83\x74\x83\x62\x83\x5E";  // モフッタモフッタ
  int n = 0;
  // The random source returns 0, 1, 2… in turn, so the letters at positions 3..5 are fixed by that
  // sequence.
  auto code = MakeNameCode(sjis, [&] { return n++; });
  EXPECT_EQ(NameCodeText(code).size(), 38u);
  EXPECT_EQ(code[0], 'T');  // 'D' + 16
  EXPECT_EQ(code[3], 'A');
  EXPECT_EQ(code[4], 'B');
  EXPECT_EQ(code[5], 'C');
  EXPECT_TRUE(NameCheckOk(code));
  EXPECT_EQ(DecodeNameBytes(code), sjis);
}

TEST(SaveFile, AtomicWriteKeepsTheLastGoodFileAsBackup) {
  auto dir = std::filesystem::temp_directory_path() / "mofu-save-test";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  Pet first = SamplePet();
  Pet second = SamplePet();
  second.Nakayoshi = 99;
  auto a = EncodeSave(first, {}, {0, 0});
  auto b = EncodeSave(second, {}, {0, 0});
  ASSERT_TRUE(WriteSaveFile(dir, a));
  // The second write moves the first save to the backup and leaves no temporary file.
  ASSERT_TRUE(WriteSaveFile(dir, b));
  EXPECT_EQ(*ReadBytes(dir / kSaveName), b);
  EXPECT_EQ(*ReadBytes(dir / kBackupName), a);
  EXPECT_FALSE(std::filesystem::exists(dir / "Mofuppi.sav.tmp"));
  // A damaged main file is not promoted to the backup.
  std::vector<uint8_t> junk(100, 7);
  ASSERT_TRUE(WriteAtomically(dir / kSaveName, junk));
  // The main file now holds 100 junk bytes, so it is not copied over the backup, which keeps save
  // a.
  ASSERT_TRUE(WriteSaveFile(dir, b));
  EXPECT_EQ(*ReadBytes(dir / kBackupName), a);
  std::filesystem::remove_all(dir);
}

TEST(SaveFile, ReadingStopsOneBytePastASaveFile) {
  auto dir = std::filesystem::temp_directory_path() / "mofu-read-test";
  std::filesystem::create_directories(dir);
  auto big = dir / "big.sav";
  ASSERT_TRUE(WriteAtomically(big, std::vector<uint8_t>(1 << 20, 1)));
  // A 1 MiB file yields 9217 bytes, just enough for the decoder to see that it is too long.
  EXPECT_EQ(ReadBytes(big)->size(), 9217u);
  // An endless device is not read at all.
  EXPECT_EQ(ReadFile("/dev/zero").Status, FileStatus::NotAFile);
  auto exact = EncodeSave(SamplePet(), {}, {0, 0});
  ASSERT_TRUE(WriteAtomically(big, exact));
  EXPECT_EQ(*ReadBytes(big), exact);
  std::filesystem::remove_all(dir);
}

TEST(SaveFile, UnwritableFolderReportsFailure) {
  // A folder that cannot be created or written in makes the write return false instead of
  // throwing.
  EXPECT_FALSE(WriteSaveFile("/nonexistent-folder/for/sure", {1, 2, 3}));
}

}  // namespace
}  // namespace mofu
