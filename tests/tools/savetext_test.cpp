/*
 * Checks the save-file describer. EncodeSave builds save bytes from a Pet, friend slots and a
 * window position. DescribeSave or DescribeSaveFile turns those bytes into a SaveText, whose Out
 * lists the record and whose Error gives why a file is refused. The tests cover the diary listing,
 * the word-by-word listing of the record that starts at byte 1024, refusals for size, validity
 * flag and checksum, the reasons given for paths that cannot be read, and Shift_JIS names with
 * friends' check values, escaped when they hold control bytes.
 */
#include "tools/savetext.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "core/sjis.h"
#include "state/diary.h"
#include "state/namecode.h"

namespace mofu {
namespace {

Pet NamedPet() {
  Pet p;
  // A draw function that always returns 0 keeps the name code the same on every run.
  p.NameCode = MakeNameCode("a", [] { return 0; });
  // Fills the diary with 0xFF, so any filler the describer read as an entry would show up in its
  // output.
  p.DiaryLog.fill(0xFF);
  return p;
}

int Count(const std::string& s, const std::string& what) {
  int n = 0;
  // Each search resumes one byte past the last hit, so overlapping matches are counted too.
  for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
  return n;
}

TEST(SaveText, FullDiaryEndsAtItsMark) {
  Pet p = NamedPet();
  // One event a day until the log closes itself.
  for (int day = 0; p.DiaryLength != kDiaryClosed; ++day) {
    p.DiaryToday = 0;
    PushDiaryAt(p, DiaryStamp{126, 5, 1 + day % 28, day % 7, 0, 8, 30}, 2);
  }
  std::string text = DiaryText(p.DiaryLog, p.DiaryLength);
  EXPECT_NE(text.find("event 68\n"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 9), "event 68\n");
  // Nothing past the closing mark, such as the 0xFF filler, may be printed as a date.
  EXPECT_EQ(text.find("-16-255"), std::string::npos);
  EXPECT_EQ(Count(text, "(+8n)"), Count(text, "event 2\n") + 1);
}

TEST(SaveText, GoodFileListsEverythingAndWrongFilesSayWhy) {
  Pet p = NamedPet();
  p.Nakayoshi = 57;
  PushDiaryAt(p, DiaryStamp{126, 11, 13, 0, 1, 9, 5}, 45);
  // No friend slots, and a window position of 10,20, which are listed as words 254 and 255.
  const auto good = EncodeSave(p, {}, {10, 20});
  SaveText ok = DescribeSave(good);
  EXPECT_EQ(ok.Error, "");
  EXPECT_NE(ok.Out.find(" 27 Nakayoshi              57\n"), std::string::npos);
  // Stamp month 11 is printed as 12.
  EXPECT_NE(ok.Out.find("  2002(+8n)-12-13 (日) rain\n      09:05  event 45\n"), std::string::npos);

  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    std::string error;
  };
  auto longer = good;
  longer.push_back(0);
  auto shorter = good;
  shorter.resize(good.size() - 1);
  auto noPet = good;
  noPet[0] = 0;
  auto damaged = good;
  // Flips one bit of word 27 (4 bytes per word from byte 1024), so only the checksum can tell.
  damaged[1024 + 4 * 27] ^= 1;
  const Case cases[] = {
      {"one byte more", longer, "is longer than 9216 bytes; a save file has exactly 9216"},
      {"one byte less", shorter, "is 9215 bytes; a save file has exactly 9216"},
      {"no pet", noPet, "holds no pet (validity flag is not 1)"},
      {"checksum", damaged, "fails the data check (record checksum does not match)"},
  };
  for (const Case& c : cases) EXPECT_EQ(DescribeSave(c.bytes).Error, c.error) << c.what;
}

std::string WordLine(int n, const char* name, long long value) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "  %3d %-22s %lld", n, name, value);
  return buf;
}

TEST(SaveText, EveryWordOfTheRecordIsListed) {
  Pet p = NamedPet();
  for (int n = 0; n < kFieldWords; ++n) p.Word(n) = 1000 + n;
  p.DiaryLength = 0;
  p.UntoldTrip = PackUntoldTrip(2, 1);
  auto bytes = EncodeSave(p, {}, {10, -20});
  std::string out = DescribeSave(bytes).Out;
  for (int n = 0; n < kFieldWords; ++n) {
    // Word 85 also reads back as 0 after encoding.
    const long long want = n == 18 ? 0 : n == 85 ? 0 : 1000 + n;  // 18 is always written 0
    EXPECT_NE(out.find(WordLine(n, kWordNames[n], want) + "\n"), std::string::npos) << kWordNames[n];
  }
  EXPECT_NE(out.find(WordLine(114, "UntoldTrip", PackUntoldTrip(2, 1)) + " (item 2, won)\n"), std::string::npos) << out;
  EXPECT_NE(out.find("  115..251 (unused)          all 0\n"), std::string::npos) << out;
  EXPECT_NE(out.find(WordLine(252, "FormatMark", 100) + "\n"), std::string::npos);
  EXPECT_NE(out.find("  253 Checksum               0x"), std::string::npos);
  EXPECT_NE(out.find(WordLine(254, "WindowLeft", 10) + "\n"), std::string::npos);
  EXPECT_NE(out.find(WordLine(255, "WindowTop", -20) + "\n"), std::string::npos);

  // Words no field uses, set by hand with the checksum mended: each is shown.
  auto setWord = [&bytes](int n, int32_t v) {
    // Writes v least significant byte first into word n of the record.
    for (int i = 0; i < 4; ++i) bytes[1024 + 4 * n + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
  };
  setWord(115, -7);
  setWord(251, INT_MAX);
  setWord(114, 5);
  // Rebuilds all words from the altered bytes so that the checksum in word 253 matches them.
  // Without this, DescribeSave would refuse the file instead of listing it.
  std::array<int32_t, kRecordWords> words{};
  for (int n = 0; n < kRecordWords; ++n)
    for (int i = 0; i < 4; ++i)
      words[n] |= static_cast<int32_t>(static_cast<uint32_t>(bytes[1024 + 4 * n + i]) << (8 * i));
  setWord(253, static_cast<int32_t>(RecordChecksum(words)));
  const SaveText t = DescribeSave(bytes);
  EXPECT_EQ(t.Error, "");
  EXPECT_NE(t.Out.find(WordLine(114, "UntoldTrip", 5) + " (not a trip's result)\n"), std::string::npos) << t.Out;
  EXPECT_NE(t.Out.find(WordLine(115, "(unused)", -7) + "\n"), std::string::npos);
  EXPECT_NE(t.Out.find(WordLine(251, "(unused)", INT_MAX) + "\n"), std::string::npos);
  // Once 115 and 251 are nonzero, the unused words are listed one by one instead of as a single
  // range.
  EXPECT_EQ(t.Out.find("115..251"), std::string::npos);
}

// A scratch folder for files the tool cannot read.
struct Scratch {
  // The process id keeps concurrent test processes out of each other's folder.
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("mofu-savetext-" + std::to_string(getpid()));
  Scratch() {
    // Clears anything left by an earlier run with the same pid before creating the folder.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  ~Scratch() {
    // The error_code overload keeps the destructor from throwing if removal fails.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

TEST(SaveText, AFileThatCannotBeReadSaysWhyAsTheProgramsBoxDoes) {
  Scratch s;
  const auto fifo = s.dir / "fifo", folder = s.dir / "folder", loop = s.dir / "loop", shut = s.dir / "shut";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::filesystem::create_directory(folder);
  // loop and loop2 point at each other, so resolving either never ends.
  std::filesystem::create_symlink(s.dir / "loop2", loop);
  std::filesystem::create_symlink(loop, s.dir / "loop2");
  std::ofstream(shut) << "x";
  // No permission bits, so a non-root user cannot open the file.
  std::filesystem::permissions(shut, std::filesystem::perms::none);
  struct Case {
    std::filesystem::path file;
    const char* why;
  } cases[] = {
      {s.dir / "missing", "ファイルが見つかりません"},
      {folder, "ふつうのファイルではありません"},
      {fifo, "ふつうのファイルではありません"},
      {"/dev/null", "ふつうのファイルではありません"},
      {loop, "シンボリックリンクが循環しています"},
      // Root reads any file; the box's reason is the same one either way.
      {shut, geteuid() == 0 ? nullptr : "このユーザーには読みこむ権限がありません"},
  };
  for (const Case& c : cases) {
    // Under root the permission case is skipped, since the file would read.
    if (!c.why) continue;
    const SaveText t = DescribeSaveFile(c.file);
    EXPECT_EQ(t.Error, std::string("cannot be read (") + c.why + ")") << c.file;
    EXPECT_EQ(t.Out, "") << c.file;
  }
  // WhyNotRead is called directly with EACCES, so the permission reason is checked even under
  // root.
  EXPECT_EQ(WhyNotRead({FileStatus::Unreadable, {}, EACCES}), "このユーザーには読みこむ権限がありません");
}

TEST(SaveText, NamesAreReadAsShiftJisWithEachFriendsCheckValue) {
  Pet p;
  p.NameCode = MakeNameCode(*ToSjis("モフ太"), [] { return 0; });
  p.DiaryLog.fill(0xFF);
  FriendSlots slots{};
  const std::string friendName = *ToSjis("ともだちＡ");
  // Byte 63 of a slot holds its check value. Slots are printed from 1, so slots[0] shows as slot 1
  // and the all-zero slots[1] as empty.
  std::copy(friendName.begin(), friendName.end(), slots[0].begin());
  slots[0][63] = 19;
  slots[2][0] = 'Q';
  slots[2][63] = 3;
  const std::string out = DescribeSave(EncodeSave(p, slots, {0, 0})).Out;
  EXPECT_NE(out.find("  name      モフ太\n"), std::string::npos) << out;
  EXPECT_NE(out.find("  slot 1    ともだちＡ (check 19)\n"), std::string::npos) << out;
  EXPECT_NE(out.find("  slot 2    (empty)\n"), std::string::npos) << out;
  EXPECT_NE(out.find("  slot 3    Q (check 3)\n"), std::string::npos) << out;
}

TEST(SaveText, ControlCharactersInNamesArePrintedNotObeyed) {
  // A friend's password may carry any byte in his name; the terminal must
  // only ever show it.
  struct Case {
    std::string sjis, shown;
  };
  const Case cases[] = {
      {"\x1B]0;pwned\x07", "\\x1B]0;pwned\\x07"},
      {"a\x7F\x1B[2J", "a\\x7F\\x1B[2J"},
      {*ToSjis("モフ") + "\r", "モフ\\x0D"},
  };
  for (const Case& c : cases) {
    Pet p;
    p.NameCode = MakeNameCode(c.sjis, [] { return 0; });
    p.DiaryLog.fill(0xFF);
    FriendSlots slots{};
    std::copy(c.sjis.begin(), c.sjis.end(), slots[1].begin());
    slots[1][63] = 5;
    const std::string out = DescribeSave(EncodeSave(p, slots, {0, 0})).Out;
    EXPECT_NE(out.find("  name      " + c.shown + "\n"), std::string::npos) << c.shown << "\n" << out;
    EXPECT_NE(out.find("  slot 2    " + c.shown + " (check 5)\n"), std::string::npos) << c.shown << "\n" << out;
    // The ch >= 0 test spares Shift_JIS bytes of 0x80 and up, which are negative where char is
    // signed.
    EXPECT_EQ(std::count_if(out.begin(), out.end(),
                            [](char ch) { return (ch >= 0 && ch < 0x20 && ch != '\n') || ch == 0x7F; }),
              0)
        << c.shown;
  }
}

}  // namespace
}  // namespace mofu
