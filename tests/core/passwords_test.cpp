/*
 * Tests the name-code and password functions round trip and refuse what they should. Name codes
 * are built from scripted draws and feed the おでかけ, return and visit password makers. `CheckEntry`
 * and `CheckFriendPassword` then decode the text into a verdict, a kind and the carried record. A
 * friend slot keeps the receiver's check value in its last byte, and an outing password made with
 * that slot is accepted only by the name code whose third letter gives the same check.
 */
#include "exchange/passwords.h"

#include <gtest/gtest.h>

#include "core/sjis.h"
#include "password_maker.h"
#include "state/namecode.h"

namespace mofu {
namespace {

// Converts the name to Shift_JIS and hands `MakeNameCode` a draw function that yields the listed
// values in order and then 0 once they run out, so every code is reproducible.
NameCodeBytes CodeFor(std::string_view utf8, std::vector<int> draws = {3, 4, 5}) {
  auto sjis = ToSjis(utf8);
  EXPECT_TRUE(sjis) << utf8;
  size_t i = 0;
  // The lambda keeps `i` by reference, so each call consumes the next scripted draw.
  return MakeNameCode(*sjis, [&] { return i < draws.size() ? draws[i++] : 0; });
}

// Builds a friend slot with a non-zero first byte and the check value `c` in byte 63; an outing
// password made with it is addressed to whoever has that check.
FriendPassword SlotWithCheck(int c) {
  FriendPassword s{};
  s[0] = 'x';
  s[63] = static_cast<uint8_t>(c);
  return s;
}

TEST(Passwords, KnownVectors) {
  // With draws {5, 19, 0}, the one-byte name "a" always gives this exact eight-letter code.
  NameCodeBytes a = CodeFor("a", {5, 19, 0});
  EXPECT_EQ(NameCodeText(a), "EADFTAQL");

  Pet p;
  p.KurabeFlags = 0;
  p.Nakayoshi = 25;
  p.Items = 0;
  p.SlotMismatch1 = 0;
  p.SlotTrips1 = 2;
  EXPECT_EQ(MakeOutingPassword(p, a, SlotWithCheck(3), 1), "FDESCAIGAEDNEQL");

  VisitRecord r;
  r.ShiftLetter = 'A';
  r.Result = 1;
  EXPECT_EQ(MakeReturnPassword(r), "WADUDFMSTOAHWEMM");
}

// A user password is 6 letters plus 2 per Shift_JIS byte, so "a" gives 8 letters, as in the known
// vector. Its check is the third letter minus 'A'.
TEST(Passwords, UserPasswordsGiveBackTheNameBytes) {
  const char* names[] = {"a",          "Z9", "もふ",  "ﾓﾌｯﾀ", "漢字のなまえ", "ABCDEFGHIJKLMNOP", "あいうえおかきく",
                         "ｱa漢ｲb字ｳc", "～", "ー・￥"};
  for (const char* utf8 : names) {
    auto sjis = ToSjis(utf8);
    ASSERT_TRUE(sjis);
    // Names are limited to 16 Shift_JIS bytes; "ABCDEFGHIJKLMNOP" and the eight two-byte kana both
    // sit exactly at that limit.
    ASSERT_LE(sjis->size(), 16u) << utf8;
    std::string text = NameCodeText(CodeFor(utf8, {19, 0, 7}));
    EXPECT_EQ(text.size(), 6 + 2 * sjis->size());
    UserPasswordFields f;
    ASSERT_EQ(ReadUserPassword(text, f), Verdict::Ok) << utf8 << " " << text;
    EXPECT_EQ(f.Name, *sjis) << utf8;
    EXPECT_EQ(f.Check, text[2] - 'A');
  }
}

// A pet with distinct values in every field a おでかけ password can carry.
Pet Traveller(int kurabe) {
  Pet p;
  p.KurabeFlags = kurabe;
  p.Nakayoshi = 77;
  p.Stamina = 55;
  p.Kashikosa = 66;
  p.Power = 44;
  p.Items = 0x99;  // the medal makes the high half negative
  p.JourneyCount = 12;
  p.FarthestStage = 4;
  p.CardWins = 150;
  p.CardLosses = 50;
  p.Weight = 30;
  p.BloomDays = 9;
  p.SlotTrips2 = 5;
  p.SlotMismatch2 = 1;
  return p;
}

TEST(Passwords, OutingRoundTripsEveryCategory) {
  NameCodeBytes sender = CodeFor("ﾀﾛｳ"), receiver = CodeFor("はなこ");
  // The receiver's check is its third letter minus 'A'; it is put into the sender's slot so the
  // outing password is addressed to this receiver.
  int receiverCheck = receiver[2] - 'A';
  struct Case {
    int kurabe;
    // Pointer to the `VisitRecord` field that the category in `kurabe` should fill.
    int32_t VisitRecord::*field;
    int32_t value;
  };
  // Score: (77 + 66 + 55 + 44 + 4 - 30) / 6 = 36.
  const Case cases[] = {
      {0, &VisitRecord::Nakayoshi, 77},    {1, &VisitRecord::Stamina, 55},      {2, &VisitRecord::Kashikosa, 66},
      {3, &VisitRecord::Power, 44},        {4, &VisitRecord::Items, 0x99},      {5, &VisitRecord::JourneyCount, 12},
      {6, &VisitRecord::FarthestStage, 4}, {7, &VisitRecord::CardMatches, 200}, {8, &VisitRecord::Score, 36},
      {9, &VisitRecord::BloomDays, 9},     {0x42, &VisitRecord::Kashikosa, 66},
  };
  for (const Case& c : cases) {
    // Each case changes only the pet's category word, so each field's value can be traced back to
    // `Traveller`. `CardMatches` 200 is wins 150 plus losses 50.
    std::string text = MakeOutingPassword(Traveller(c.kurabe), sender, SlotWithCheck(receiverCheck), 2);
    VisitRecord before;
    // The weight is preset to 31 to show that decoding leaves it untouched, because the password
    // does not carry it.
    before.Weight = 31;
    EntryResult e = CheckEntry(text, receiver, false, "", before);
    ASSERT_EQ(e.verdict, Verdict::Ok) << c.kurabe << " " << text;
    ASSERT_EQ(e.kind, EntryKind::Outing);
    EXPECT_EQ(e.record.*c.field, c.value) << c.kurabe;
    EXPECT_EQ(e.record.CategoryWord, c.kurabe);
    EXPECT_EQ(e.record.Items, 0x99);
    // `Mismatch` and `TripCount` come from the pet's `SlotMismatch2` = 1 and `SlotTrips2` = 5.
    EXPECT_EQ(e.record.Mismatch, 1);
    EXPECT_EQ(e.record.TripCount, 5);
    EXPECT_EQ(e.record.Weight, 31) << "an おでかけ password does not carry the weight";
    EXPECT_EQ(e.record.Name, *ToSjis("ﾀﾛｳ"));
    EXPECT_EQ(e.record.ShiftLetter, 'A');
  }
}

// Twelve return passwords, one for each item 0..3 and result 0..2. Item 2, for example, gives
// category word 0x47. They are checked with a trip under way, the only state in which a return
// password is taken.
TEST(Passwords, ReturnAndVisitPasswordsRoundTrip) {
  NameCodeBytes own = CodeFor("もふ");
  for (int item = 0; item <= 3; ++item)
    for (int result = 0; result <= 2; ++result) {
      VisitRecord r;
      r.Mismatch = item & 1;
      r.ItemCode = item;
      r.CategoryWord = 0x40 | (item + 5);
      r.Result = result;
      std::string text = MakeReturnPassword(r);
      ASSERT_EQ(text.size(), 16u);
      EntryResult e = CheckEntry(text, own, true, "FOWN", {});
      ASSERT_EQ(e.verdict, Verdict::Ok) << text;
      EXPECT_EQ(e.kind, EntryKind::Return);
      EXPECT_EQ(e.ret.Mismatch, r.Mismatch);
      EXPECT_EQ(e.ret.ItemCode, item);
      EXPECT_EQ(e.ret.CategoryWord, r.CategoryWord);
      EXPECT_EQ(e.ret.Result, result);
      EXPECT_FALSE(e.ret.Present);
    }

  VisitRecord v;
  v.Nakayoshi = 90;
  v.Stamina = 200;
  v.Kashikosa = 12;
  v.Power = 60;
  v.TripCount = 2;
  v.Items = 0x19;
  v.CategoryWord = 0x47;
  v.Mismatch = 1;
  v.JourneyCount = 3;
  v.FarthestStage = 5;
  v.CardMatches = 15;
  v.Weight = 25;
  v.BloomDays = 4;
  // A visit password is made for this pet's own check. The expected score is (90 + 12 + 200 + 60 +
  // 5 - 25) / 6 = 342 / 6 = 57.
  std::string text = MakeVisitPasswordForTest(v, own[2] - 'A', *ToSjis("ジロー"), 1);
  EntryResult e = CheckEntry(text, own, false, "", {});
  ASSERT_EQ(e.verdict, Verdict::Ok) << text;
  EXPECT_EQ(e.kind, EntryKind::Visit);
  EXPECT_EQ(e.record.Stamina, 200);
  EXPECT_EQ(e.record.Items, 0x19);
  EXPECT_EQ(e.record.CategoryWord, 0x47);
  EXPECT_EQ(e.record.CardMatches, 15);
  EXPECT_EQ(e.record.Weight, 25);
  EXPECT_EQ(e.record.Score, (90 + 12 + 200 + 60 + 5 - 25) / 6);
  EXPECT_EQ(e.record.Name, *ToSjis("ジロー"));
  EXPECT_EQ(e.record.ShiftLetter, 'B');
}

// Only leading and trailing ASCII blanks and the UTF-8 ideographic space E3 80 80 are stripped. An
// inner space stays, and an incomplete two-byte sequence is left as it is.
TEST(Passwords, StripBlanksTakesOnlyTheEdges) {
  const std::pair<std::string, std::string> cases[] = {
      {"  ABC\r\n", "ABC"},
      {"\n\tABC", "ABC"},
      {"\xE3\x80\x80"
       "ABC\xE3\x80\x80",
       "ABC"},
      {"A B", "A B"},
      {" \r\n ", ""},
      {"", ""},
      {"\xE3\x80", "\xE3\x80"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(StripBlanks(in), out) << in;
  // `FirstChars` counts characters, not bytes: "あいう" cut to 2 gives "あい", and a text shorter than
  // the limit comes back whole.
  EXPECT_EQ(FirstChars("あいう", 2), "あい");
  EXPECT_EQ(FirstChars("ab", 5), "ab");
}

// The slot's name and check come straight from the decoded fields. The cases then show that the
// own name, a name held in another slot, and every malformed text are each refused with their own
// verdict.
TEST(Passwords, RegisteringRefusesInTheirOrder) {
  NameCodeBytes own = CodeFor("もふ");
  std::string friendB = NameCodeText(CodeFor("たろう"));
  std::string friendC = NameCodeText(CodeFor("C"));
  FriendSlots slots{};
  UserPasswordFields f;
  ASSERT_EQ(ReadUserPassword(friendB, f), Verdict::Ok);
  slots[1] = MakeFriendSlot(f);
  EXPECT_EQ(SlotName(slots[1]), *ToSjis("たろう"));
  EXPECT_EQ(slots[1][63], f.Check);

  std::string lowerCheck = friendC;
  // Raising the check letter by one makes the check disagree with the name, so the password is
  // refused.
  lowerCheck[2] = static_cast<char>(lowerCheck[2] + 1);
  std::string digit = friendB;
  digit.back() = '7';
  std::string lower = NameCodeText(own);
  // Adding 32 turns an ASCII capital into its lower-case letter.
  lower[4] = static_cast<char>(lower[4] + 32);
  struct Case {
    std::string text;
    int slot;
    Verdict want;
  };
  const Case cases[] = {
      {"", 0, Verdict::Wrong},
      {NameCodeText(own), 0, Verdict::Own},
      {lower, 0, Verdict::Wrong},  // the own password with one lower-case filler letter
      {digit, 0, Verdict::Wrong},
      {friendB, 0, Verdict::NameTaken},
      {friendB, 1, Verdict::Ok},  // its own slot does not count
      {friendC, 2, Verdict::Ok},
      {lowerCheck, 2, Verdict::Wrong},
      {friendC.substr(0, friendC.size() - 2), 2, Verdict::Wrong},
      {"ＥＡＤ", 2, Verdict::Wrong},
      {std::string(65, 'A'), 2, Verdict::Wrong},
      {std::string(10000, 'Q'), 2, Verdict::Wrong},
      {"DA" + std::string(1, 'A' + UserCheckValue("DA")) + "AAA", 2, Verdict::Wrong},  // no name at all
  };
  for (const Case& c : cases) {
    UserPasswordFields out;
    EXPECT_EQ(CheckFriendPassword(c.text, own, slots, c.slot, out), c.want) << c.text;
  }
}

// Decoding depends on whether a trip is under way. With no trip, an unrecognised first letter or a
// return password gives Ok with kind None; during a trip, only return passwords and one's own trip
// password are taken.
TEST(Passwords, EntryModeRefusals) {
  NameCodeBytes own = CodeFor("もふ"), other = CodeFor("ほか");
  int check = own[2] - 'A';
  // The test's premise is that the two checks differ in their low four bits, so passwords
  // addressed to "ほか" are not taken for this pet's.
  ASSERT_NE(check & 15, (other[2] - 'A') & 15);
  Pet p = Traveller(1);
  std::string outing = MakeOutingPassword(p, CodeFor("ﾀﾛｳ"), SlotWithCheck(check), 2);
  std::string elsewhere = MakeOutingPassword(p, CodeFor("ﾀﾛｳ"), SlotWithCheck(other[2] - 'A'), 2);
  // This pet's own outing password; during a trip it is passed as the trip text, and entering it
  // again gives `CallOff`.
  std::string myTrip = MakeOutingPassword(p, own, SlotWithCheck(other[2] - 'A'), 2);
  VisitRecord r;
  r.Result = 1;
  std::string ret = MakeReturnPassword(r);
  VisitRecord away;
  away.ShiftLetter = 'B';
  // A return password with shift letter 'B' is refused as `OtherRecipient` during this trip.
  std::string retOther = MakeReturnPassword(away);
  // Item code 9 lies outside the 0..3 that round trips, and its return password is refused as
  // `Wrong`.
  VisitRecord strangeItem;
  strangeItem.ItemCode = 9;
  std::string visit = MakeVisitPasswordForTest(r, check, "ab");
  std::string visitElsewhere = MakeVisitPasswordForTest(r, check + 1, "ab");

  struct Case {
    std::string text;
    bool onTrip;
    Verdict want;
    EntryKind kind;
  };
  const Case cases[] = {
      {"", false, Verdict::Wrong, EntryKind::None},
      {"", true, Verdict::Wrong, EntryKind::None},
      {outing, false, Verdict::Ok, EntryKind::Outing},
      {elsewhere, false, Verdict::OtherRecipient, EntryKind::None},
      {outing.substr(0, 12), false, Verdict::Wrong, EntryKind::None},
      {outing.substr(0, outing.size() - 1), false, Verdict::Wrong, EntryKind::None},
      {"f" + outing.substr(1), false, Verdict::Ok, EntryKind::None},  // another first letter: nothing
      {"X", false, Verdict::Ok, EntryKind::None},
      {"あいう", false, Verdict::Ok, EntryKind::None},
      {ret, false, Verdict::Ok, EntryKind::None},  // a return password with no trip under way
      {visit, false, Verdict::Ok, EntryKind::Visit},
      {visitElsewhere, false, Verdict::OtherRecipient, EntryKind::None},
      {visit.substr(0, 64), false, Verdict::Wrong, EntryKind::None},
      {visit + std::string(40, 'A'), false, Verdict::Wrong, EntryKind::None},
      {"R" + std::string(9999, 'R'), false, Verdict::Wrong, EntryKind::None},
      {"F" + std::string(9999, 'Z'), false, Verdict::Wrong, EntryKind::None},
      {ret, true, Verdict::Ok, EntryKind::Return},
      {myTrip, true, Verdict::Ok, EntryKind::CallOff},
      {outing, true, Verdict::Wrong, EntryKind::None},
      {retOther, true, Verdict::OtherRecipient, EntryKind::None},
      {MakeReturnPassword(strangeItem), true, Verdict::Wrong, EntryKind::None},
      {ret + "A", true, Verdict::Wrong, EntryKind::None},
      {ret.substr(0, 14), true, Verdict::Wrong, EntryKind::None},
      {"w" + ret.substr(1), true, Verdict::Wrong, EntryKind::None},
      {"ｗ" + ret.substr(1), true, Verdict::Wrong, EntryKind::None},
      {std::string(10000, 'W'), true, Verdict::Wrong, EntryKind::None},
  };
  for (const Case& c : cases) {
    // The trip text is supplied only when a trip is under way; otherwise it is empty.
    EntryResult e = CheckEntry(c.text, own, c.onTrip, c.onTrip ? myTrip : "", {});
    EXPECT_EQ(e.verdict, c.want) << c.text.substr(0, 40) << " trip " << c.onTrip;
    EXPECT_EQ(e.kind, c.kind) << c.text.substr(0, 40);
  }
}

// Raising one of the first ten letters by one never yields the same password. Letter 0 changes the
// kind to None, letter 7 changes the addressee, and every other letter makes it `Wrong`.
TEST(Passwords, OneChangedLetterIsNeverTakenForTheSame) {
  NameCodeBytes own = CodeFor("もふ");
  std::string outing = MakeOutingPassword(Traveller(3), CodeFor("ﾀﾛｳ"), SlotWithCheck(own[2] - 'A'), 2);
  for (size_t i = 0; i <= 9; ++i) {
    std::string t = outing;
    t[i] = static_cast<char>(t[i] + 1);
    EntryResult e = CheckEntry(t, own, false, "", {});
    if (i == 0) {
      EXPECT_EQ(e.kind, EntryKind::None);
      continue;
    }
    EXPECT_EQ(e.verdict, i == 7 ? Verdict::OtherRecipient : Verdict::Wrong) << i;
  }
  VisitRecord r;
  r.CategoryWord = 3;
  std::string ret = MakeReturnPassword(r);
  // Every single-letter substitution with another capital at any position of the return password
  // must fail.
  for (size_t i = 0; i < ret.size(); ++i)
    for (char ch = 'A'; ch <= 'Z'; ++ch) {
      if (ch == ret[i]) continue;
      std::string t = ret;
      t[i] = ch;
      EXPECT_NE(CheckEntry(t, own, true, "", {}).verdict, Verdict::Ok) << t;
    }
}

}  // namespace
}  // namespace mofu
