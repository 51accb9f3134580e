#include "tools/savetext.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/sjis.h"
#include "state/diary.h"
#include "state/namecode.h"

namespace mofu {
namespace {

Pet NamedPet() {
  Pet p;
  p.NameCode = MakeNameCode("a", [] { return 0; });
  p.DiaryLog.fill(0xFF);
  return p;
}

int Count(const std::string& s, const std::string& what) {
  int n = 0;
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
  EXPECT_EQ(text.find("-16-255"), std::string::npos);
  EXPECT_EQ(Count(text, "(+8n)"), Count(text, "event 2\n") + 1);
}

TEST(SaveText, GoodFileListsEverythingAndWrongFilesSayWhy) {
  Pet p = NamedPet();
  p.Nakayoshi = 57;
  PushDiaryAt(p, DiaryStamp{126, 11, 13, 0, 1, 9, 5}, 45);
  const auto good = EncodeSave(p, {}, {10, 20});
  SaveText ok = DescribeSave(good);
  EXPECT_EQ(ok.Error, "");
  EXPECT_NE(ok.Out.find(" 27 Nakayoshi              57\n"), std::string::npos);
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
  damaged[1024 + 4 * 27] ^= 1;
  const Case cases[] = {
      {"one byte more", longer, "is longer than 9216 bytes; a save file has exactly 9216"},
      {"one byte less", shorter, "is 9215 bytes; a save file has exactly 9216"},
      {"no pet", noPet, "holds no pet (validity flag is not 1)"},
      {"checksum", damaged, "fails the data check (record checksum does not match)"},
  };
  for (const Case& c : cases) EXPECT_EQ(DescribeSave(c.bytes).Error, c.error) << c.what;
}

TEST(SaveText, NamesAreReadAsShiftJisWithEachFriendsCheckValue) {
  Pet p;
  p.NameCode = MakeNameCode(*ToSjis("モフ太"), [] { return 0; });
  p.DiaryLog.fill(0xFF);
  FriendSlots slots{};
  const std::string friendName = *ToSjis("ともだちＡ");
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
    EXPECT_EQ(std::count_if(out.begin(), out.end(),
                            [](char ch) { return (ch >= 0 && ch < 0x20 && ch != '\n') || ch == 0x7F; }),
              0)
        << c.shown;
  }
}

}  // namespace
}  // namespace mofu
