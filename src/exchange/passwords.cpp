/*
 * Encodes and decodes the letter passwords that move pets between installations: a user password
 * that names a friend, an おでかけ password a pet leaves with, an おかえり password that brings it back,
 * and a full visit password that is only read. Each number is split into 4-bit halves, and each
 * half is written as an offset from a base letter chosen per field. Readers undo this through At,
 * which reads 0 past the end, so a short text fails a length check instead of reading beyond the
 * text. CheckEntry ties the readers together for the entry window. It picks a reader by trip state
 * and first letter, then runs the recipient check before the sum check.
 */
#include "exchange/passwords.h"

#include <bit>
#include <cstring>

namespace mofu {
namespace {

// Position i of a text, 0 past its end.
int At(std::string_view t, size_t i) { return i < t.size() ? static_cast<uint8_t>(t[i]) : 0; }

// Each code letter is a base letter plus a small offset; a negative offset from SignedHigh puts
// the letter below its base, e.g. 'A' - 8 gives '9'.
char Letter(int base, int value) { return static_cast<char>(base + value); }
int Low(int32_t v) { return v & 15; }
// Bits 4..7 of the low byte, taken as a signed byte.
int SignedHigh(int32_t v) { return static_cast<int8_t>(static_cast<uint8_t>(v & 0xFF)) >> 4; }
// A byte written as low + L, high + H comes back as 0..255.
int32_t ByteAt(std::string_view t, size_t i, int lowBase, int highBase) {
  // Undoes the Low/SignedHigh split: for 0x95 the halves are 5 and -7, and 5 + (-7) * 16 = -107,
  // which & 0xFF turns back into 149.
  return ((At(t, i) - lowBase) + (At(t, i + 1) - highBase) * 16) & 0xFF;
}

// Inclusive of `to`; positions past the end add 0, so a short text still gets a sum.
int SumOf(std::string_view t, size_t from, size_t to) {
  int s = 0;
  for (size_t i = from; i <= to; ++i) s += At(t, i);
  return s;
}

// An empty text passes here; every caller rejects emptiness on its own.
bool AllUpper(std::string_view t) {
  for (char ch : t)
    if (ch < 'A' || ch > 'Z') return false;
  return true;
}

// A おでかけ password holds letters, the "*" filler, and the few characters
// below "A" that a negative signed half gives.
bool OutingChars(std::string_view t) {
  for (char ch : t)
    if (ch != '*' && (ch < '9' || ch > 'Z')) return false;
  return true;
}

bool PrintableAscii(std::string_view t) {
  for (char ch : t)
    if (ch < 0x21 || ch > 0x7E) return false;
  return true;
}

// Name letters from position `from`, two per byte with shift k.
std::string NameLetters(std::string_view t, size_t from, int n, int k) {
  std::string out;
  for (int i = 0; i < n; ++i) {
    // Each byte comes from two letters counted from 'K': 'N','P' with k = 1 give 3 * 16 + 5 + 2 =
    // 55, and the result wraps through & 0xFF.
    int hi = At(t, from + 2 * i) - 'K', lo = At(t, from + 2 * i + 1) - 'K';
    out.push_back(static_cast<char>((hi * 16 + lo + 2 * k) & 0xFF));
  }
  return out;
}

bool UsableName(const std::string& name, size_t maxBytes) {
  // A NUL inside would cut the name short once it is stored as a NUL-terminated slot name.
  return !name.empty() && name.size() <= maxBytes && name.find('\0') == std::string::npos;
}

// One entry per comparison category, indexed by category number; field is the Pet member read for
// it, and low/high are the base letters of its value's two halves.
struct CategoryCode {
  int32_t Pet::*field;  // nullptr: computed
  int low, high;
};
// Base letters of the category value in positions 3 and 4.
constexpr CategoryCode kCategoryCodes[kCategories] = {
    {&Pet::Nakayoshi, 'J', 'B'},     {&Pet::Stamina, 'F', 'A'}, {&Pet::Kashikosa, 'C', 'G'},
    {&Pet::Power, 'D', 'E'},         {&Pet::Items, 'A', 'I'},   {&Pet::JourneyCount, 'C', 'A'},
    {&Pet::FarthestStage, 'F', 'C'}, {nullptr, 'F', 'G'},       {nullptr, 'B', 'A'},
    {&Pet::BloomDays, 'H', 'A'},
};
// Category 6 writes only its low half with a fixed 'C'; categories 7 and 8 have no member and are
// computed in CategoryValue.
constexpr int kFarthestCategory = 6, kCardsCategory = 7, kScoreCategory = 8;

}  // namespace

// Ok maps to nullptr so callers show no message; a value outside the enum falls back to the
// wrong-password text.
const char* VerdictMessage(Verdict v) {
  switch (v) {
    case Verdict::Ok:
      return nullptr;
    case Verdict::Wrong:
      return kWrongPassword;
    case Verdict::Own:
      return kOwnPassword;
    case Verdict::NameTaken:
      return kNameTaken;
    case Verdict::OtherRecipient:
      return kOtherRecipient;
  }
  return kWrongPassword;
}

std::string StripBlanks(std::string_view t) {
  static constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";
  // Returns the byte length of a blank at i, or 0 if there is none; going backward i is the last
  // byte, so an ideographic space is matched as the three bytes that end there.
  auto blankAt = [&](size_t i, bool back) -> size_t {
    unsigned char ch = t[i];
    if (ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n' || ch == '\v' || ch == '\f') return 1;
    if (!back && t.substr(i, 3) == kIdeographicSpace) return 3;
    if (back && i >= 2 && t.substr(i - 2, 3) == kIdeographicSpace) return 3;
    return 0;
  };
  while (!t.empty()) {
    size_t n = blankAt(0, false);
    if (!n) break;
    t.remove_prefix(n);
  }
  while (!t.empty()) {
    size_t n = blankAt(t.size() - 1, true);
    if (!n) break;
    t.remove_suffix(n);
  }
  return std::string(t);
}

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx) after each lead byte; for
// "aあb" with n = 2 it stops at byte 4, just after the three bytes of あ.
std::string FirstChars(std::string_view t, size_t n) {
  size_t i = 0, chars = 0;
  while (i < t.size() && chars < n) {
    ++i;
    while (i < t.size() && (static_cast<uint8_t>(t[i]) & 0xC0) == 0x80) ++i;
    ++chars;
  }
  return std::string(t.substr(0, i));
}

// Positions 6..37 plus the two leading letters, masked with 0x17 so the value is at most 23 and
// fits in one letter counted from 'A'.
int UserCheckValue(std::string_view t) { return (SumOf(t, 6, 37) + At(t, 0) + At(t, 1)) & 0x17; }

Verdict ReadUserPassword(std::string_view t, UserPasswordFields& out) {
  if (t.empty() || t.size() > kMaxUserPasswordChars || !AllUpper(t)) return Verdict::Wrong;
  out.Check = UserCheckValue(t);
  out.StoredCheck = At(t, 2) - 'A';
  out.Shift = At(t, 1) - 'A';
  // Length letter from 'D' plus the shift: 'F','B' give shift 1 and length 2 + 1 = 3, so the text
  // needs at least 12 letters, with the name in positions 6..11.
  out.NameLength = (At(t, 0) - 'D') + out.Shift;
  if (out.StoredCheck != out.Check) return Verdict::Wrong;
  if (out.NameLength < 1 || t.size() < 6 + 2 * static_cast<size_t>(out.NameLength)) return Verdict::Wrong;
  out.Name = NameLetters(t, 6, out.NameLength, out.Shift);
  return UsableName(out.Name, kSlotNameBytes) ? Verdict::Ok : Verdict::Wrong;
}

Verdict CheckFriendPassword(std::string_view t, const NameCodeBytes& own, const FriendSlots& slots, int slot,
                            UserPasswordFields& out) {
  if (t.empty() || !AllUpper(t)) return Verdict::Wrong;
  // The user's own code may not fill a friend slot; it is compared before parsing, so it reports
  // Own even though it would read as valid.
  if (t == NameCodeText(own)) return Verdict::Own;
  Verdict v = ReadUserPassword(t, out);
  if (v != Verdict::Ok) return v;
  // The slot being filled is skipped, so registering the friend a slot already holds into that
  // same slot is allowed.
  for (int s = 0; s < 3; ++s)
    if (s != slot && SlotName(slots[s]) == out.Name) return Verdict::NameTaken;
  return Verdict::Ok;
}

FriendPassword MakeFriendSlot(const UserPasswordFields& f) {
  // The record starts zero-filled and the name takes at most 31 bytes, so the name stays
  // NUL-terminated; byte 63 keeps the friend's check value for the おでかけ recipient letter.
  FriendPassword slot{};
  std::memcpy(slot.data(), f.Name.data(), std::min<size_t>(f.Name.size(), kSlotNameBytes));
  slot[63] = static_cast<uint8_t>(f.Check);
  return slot;
}

std::string SlotName(const FriendPassword& slot) {
  std::string out;
  // Stops at the first NUL or after 32 bytes, whichever comes first.
  for (int i = 0; i < 32 && slot[i]; ++i) out.push_back(static_cast<char>(slot[i]));
  return out;
}

int32_t OverallScore(int32_t nakayoshi, int32_t kashikosa, int32_t stamina, int32_t power, int32_t farthest,
                     int32_t weight) {
  // Summed in 64 bits so large stats cannot overflow; the division truncates, e.g.
  // 60+30+40+50+10-10 = 180 gives 30, and a negative result becomes 0.
  int64_t s = (int64_t{nakayoshi} + kashikosa + stamina + power + farthest - weight) / 6;
  if (s < 0) return 0;
  return static_cast<int32_t>(s);
}

// Precondition: category is 0..9; the two computed categories return before the member pointer is
// used, since their entries hold nullptr.
int32_t CategoryValue(const Pet& p, int category) {
  if (category == kCardsCategory) return p.CardWins + p.CardLosses;
  if (category == kScoreCategory) {
    int32_t s = OverallScore(p.Nakayoshi, p.Kashikosa, p.Stamina, p.Power, p.FarthestStage, p.Weight);
    return s > 100 ? 100 : s;
  }
  return p.*kCategoryCodes[category].field;
}

std::string MakeOutingPassword(const Pet& p, const NameCodeBytes& own, const FriendPassword& slot, int s) {
  const int32_t trips[3] = {p.SlotTrips1, p.SlotTrips2, p.SlotTrips3};
  const int32_t seeds[3] = {p.SlotMismatch1, p.SlotMismatch2, p.SlotMismatch3};
  // A slot number outside 1..3 uses slot 1's counters.
  int idx = (s >= 1 && s <= 3) ? s - 1 : 0;
  int category = p.KurabeFlags & 15;
  std::string t(13, 'A');
  t[0] = 'F';
  t[1] = Letter('D', p.KurabeFlags & 15);
  t[2] = Letter('E', (p.KurabeFlags >> 4) & 15);
  // The low nibble of KurabeFlags picks the category; 10..15 name none and get '*' filler letters.
  if (category >= kCategories) {
    t[3] = t[4] = '*';
  } else if (category == kFarthestCategory) {
    t[3] = Letter('F', Low(p.FarthestStage));
    t[4] = 'C';
  } else {
    int32_t v = CategoryValue(p, category);
    t[3] = Letter(kCategoryCodes[category].low, Low(v));
    t[4] = Letter(kCategoryCodes[category].high, SignedHigh(v));
  }
  t[5] = Letter('A', Low(p.Items));
  t[6] = Letter('I', SignedHigh(p.Items));
  t[7] = Letter('D', slot[63] & 15);
  // The user's own code letters 1 and 0, swapped: the reader takes position 8 as the shift letter
  // and position 9 as the length letter, and an おかえり password echoes the shift letter back for the
  // recipient check.
  t[8] = static_cast<char>(own[1]);
  t[9] = static_cast<char>(own[0]);
  t[10] = Letter('D', seeds[idx] & 15);
  // Sums positions 0..9 only, so it must come after they are set; positions 10..12 stay out of the
  // sum.
  t[11] = Letter('B', SumOf(t, 0, 9) & 15);
  t[12] = Letter('C', trips[idx] & 15);
  std::string name = NameCodeText(own);
  // The code's name letters from its position 6 on land at position 13, where ReadOutingPassword
  // reads the name with the same shift and length.
  if (name.size() > 6) t += name.substr(6);
  return t;
}

Verdict ReadOutingPassword(std::string_view t, OutingFields& out) {
  if (t.size() < 13 || t[0] != 'F' || !OutingChars(t)) return Verdict::Wrong;
  // Two halves of the category word; letters below their bases can make it negative, which is
  // rejected below, and Category keeps its low 6 bits.
  out.CategoryWord = (At(t, 1) - 'D') + (At(t, 2) - 'E') * 16;
  out.Category = out.CategoryWord & 0x3F;
  out.RecipientCheck = At(t, 7) - 'D';
  out.SumCheck = At(t, 11) - 'B';
  out.SumOk = out.SumCheck == (SumOf(t, 0, 9) & 15);
  out.Items = ByteAt(t, 5, 'A', 'I');
  out.Mismatch = At(t, 10) - 'D';
  out.TripCount = (At(t, 12) - 'C') & 15;
  out.ShiftLetter = static_cast<uint8_t>(At(t, 8));
  out.Shift = At(t, 8) - 'A';
  out.NameLength = (At(t, 9) - 'D') + out.Shift;
  if (out.Category >= kCategories || out.CategoryWord < 0) return Verdict::Wrong;
  // Category 6 carries only a low half, matching the writer's fixed 'C'.
  if (out.Category == kFarthestCategory)
    out.CategoryValue = At(t, 3) - 'F';
  else
    out.CategoryValue = ByteAt(t, 3, kCategoryCodes[out.Category].low, kCategoryCodes[out.Category].high);
  // E.g. shift 1 and length letter 'F' give 3 name bytes, so the text needs at least 19 letters.
  if (out.NameLength < 1 || t.size() < 13 + 2 * static_cast<size_t>(out.NameLength)) return Verdict::Wrong;
  out.Name = NameLetters(t, 13, out.NameLength, out.Shift);
  return UsableName(out.Name, 63) ? Verdict::Ok : Verdict::Wrong;
}

namespace {
constexpr std::string_view kReturnFixed = "STOAHWE";

// Positions 0..13 plus 'C' for each of positions 14 and 15, so the sum does not depend on the
// check letters; the writer's text still holds 'C' there when it sums.
int ReturnSum(const std::array<int, 16>& pos) {
  int s = 0;
  for (int i = 0; i < 14; ++i) s += pos[i];
  return s + 2 * 'C';
}
}  // namespace

std::string MakeReturnPassword(const VisitRecord& r) {
  std::string t(16, 'C');
  t[0] = 'W';
  // Echoes the shift letter read from the おでかけ password so CheckEntry can match it against the
  // trip owner's code.
  t[1] = static_cast<char>(r.ShiftLetter);
  t[2] = Letter('D', r.Mismatch & 15);
  t[3] = Letter('U', r.ItemCode & 15);
  t[4] = Letter('D', r.CategoryWord & 15);
  t[5] = Letter('F', (r.CategoryWord >> 4) & 15);
  t[6] = Letter('L', r.Result & 15);
  for (size_t i = 0; i < kReturnFixed.size(); ++i) t[7 + i] = kReturnFixed[i];
  std::array<int, 16> pos{};
  for (int i = 0; i < 16; ++i) pos[i] = static_cast<uint8_t>(t[i]);
  // Only the low byte counts: a sum of 1234 (0x4D2) gives 0xD2, written as 'D' + 2 = 'F' and 'C' +
  // 13 = 'P'.
  int s = ReturnSum(pos) & 0xFF;
  t[14] = Letter('D', s & 15);
  t[15] = Letter('C', (s >> 4) & 15);
  return t;
}

Verdict ReadReturnPassword(std::string_view t, ReturnFields& out) {
  if (t.empty() || t.size() > 16 || t[0] != 'W' || !PrintableAscii(t)) return Verdict::Wrong;
  std::array<int, 16> pos{};
  // Missing positions read 'C' + position, so a missing position 14 reads 'Q' and a missing
  // position 15 reads 'R'.
  for (size_t i = 0; i < 16; ++i) pos[i] = i < t.size() ? static_cast<uint8_t>(t[i]) : 'C' + static_cast<int>(i);
  int g = ReturnSum(pos);
  out.ShiftLetter = static_cast<uint8_t>(pos[1]);
  // A failing sum does not make the verdict Wrong here; SumOk is left for CheckEntry, which tests
  // it after the recipient.
  out.SumOk = pos[14] == 'D' + (g & 15) && pos[15] == 'C' + ((g >> 4) & 15);
  out.Mismatch = pos[2] - 'D';
  out.ItemCode = pos[3] - 'U';
  out.CategoryWord = (pos[4] - 'D') + (pos[5] - 'F') * 16;
  out.Result = pos[6] - 'L';
  out.Present = pos[7] == 'J';
  // The trip can only tell about items and comparisons it knows.
  if (out.ItemCode < 0 || out.ItemCode > 3 || out.CategoryWord < 0 || (out.CategoryWord & 0x3F) >= kCategories)
    return Verdict::Wrong;
  return Verdict::Ok;
}

std::pair<char, char> VisitSumLetters(std::string_view t) {
  int g = 0;
  // Positions 0..99, with the check positions 13 and 14 counted as 'A' each and positions past the
  // end as 0.
  for (size_t i = 0; i < kMaxVisitPasswordChars; ++i) g += (i == 13 || i == 14) ? 'A' : At(t, i);
  return {Letter('B', g & 15), Letter('E', (g >> 4) & 15)};
}

Verdict ReadVisitPassword(std::string_view t, VisitFields& out) {
  // 21 letters cover the header; the name test below needs more, and with at most 100 letters a
  // name holds at most 18 bytes (64 + 2 * 18 = 100).
  if (t.size() < 21 || t.size() > kMaxVisitPasswordChars || t[0] != 'R' || !PrintableAscii(t)) return Verdict::Wrong;
  VisitRecord& r = out.Record;
  // Fields a visit password does not carry, such as ItemCode and Result, keep what the caller put
  // in out.Record.
  r.Nakayoshi = ByteAt(t, 1, 'J', 'B');
  r.Stamina = ByteAt(t, 3, 'F', 'A');
  r.Kashikosa = ByteAt(t, 5, 'C', 'G');
  r.Power = ByteAt(t, 7, 'D', 'E');
  r.TripCount = ByteAt(t, 9, 'B', 'D');
  r.Items = ByteAt(t, 11, 'A', 'I');
  auto sum = VisitSumLetters(t);
  out.SumOk = At(t, 13) == static_cast<uint8_t>(sum.first) && At(t, 14) == static_cast<uint8_t>(sum.second);
  out.RecipientCheck = (At(t, 15) - 'D') + (At(t, 16) - 'B') * 16;
  r.CategoryWord = (At(t, 17) - 'D') + (At(t, 18) - 'E') * 16;
  r.ShiftLetter = static_cast<uint8_t>(At(t, 19));
  int k = At(t, 19) - 'A';
  int n = At(t, 20) - 'D' + k;
  r.Mismatch = At(t, 22) - 'D';
  r.JourneyCount = ByteAt(t, 23, 'C', 'A');
  r.FarthestStage = At(t, 25) - 'F';
  r.CardMatches = ByteAt(t, 26, 'F', 'G');
  r.Weight = ByteAt(t, 28, 'F', 'G');
  r.BloomDays = ByteAt(t, 30, 'H', 'A');
  r.Score = OverallScore(r.Nakayoshi, r.Kashikosa, r.Stamina, r.Power, r.FarthestStage, r.Weight);
  if (r.CategoryWord < 0 || (r.CategoryWord & 0x3F) >= kCategories) return Verdict::Wrong;
  if (n < 1 || t.size() < 64 + 2 * static_cast<size_t>(n)) return Verdict::Wrong;
  r.Name = NameLetters(t, 64, n, k);
  return UsableName(r.Name, 63) ? Verdict::Ok : Verdict::Wrong;
}

EntryResult CheckEntry(std::string_view t, const NameCodeBytes& own, bool onTrip, std::string_view ownOuting,
                       const VisitRecord& current) {
  EntryResult res;
  res.record = current;
  if (t.empty()) {
    res.verdict = Verdict::Wrong;
    return res;
  }
  if (onTrip) {
    // While on a trip, entering the pet's own outing password calls the trip off; it is compared
    // before any parsing.
    if (!ownOuting.empty() && t == ownOuting) {
      res.kind = EntryKind::CallOff;
      return res;
    }
    ReturnFields f;
    res.verdict = ReadReturnPassword(t, f);
    // Recipient before sum: a readable password meant for someone else reports OtherRecipient
    // rather than Wrong.
    if (res.verdict == Verdict::Ok && f.ShiftLetter != own[1]) res.verdict = Verdict::OtherRecipient;
    if (res.verdict == Verdict::Ok && !f.SumOk) res.verdict = Verdict::Wrong;
    if (res.verdict == Verdict::Ok) {
      res.kind = EntryKind::Return;
      res.ret = f;
    }
    return res;
  }
  // Position 2 of the own code is its check letter; a friend who registered this code keeps it in
  // slot byte 63 and writes its low half into outing passwords.
  int ownCheck = own[2] - 'A';
  if (t[0] == 'R') {
    VisitFields f;
    f.Record = current;
    res.verdict = ReadVisitPassword(t, f);
    if (res.verdict == Verdict::Ok && f.RecipientCheck != ownCheck) res.verdict = Verdict::OtherRecipient;
    if (res.verdict == Verdict::Ok && !f.SumOk) res.verdict = Verdict::Wrong;
    if (res.verdict == Verdict::Ok) {
      res.kind = EntryKind::Visit;
      res.record = f.Record;
    }
    return res;
  }
  if (t[0] == 'F') {
    OutingFields f;
    res.verdict = ReadOutingPassword(t, f);
    // An outing password keeps only the low half of the check, so only that half is compared.
    if (res.verdict == Verdict::Ok && f.RecipientCheck != (ownCheck & 15)) res.verdict = Verdict::OtherRecipient;
    if (res.verdict == Verdict::Ok && !f.SumOk) res.verdict = Verdict::Wrong;
    if (res.verdict != Verdict::Ok) return res;
    res.kind = EntryKind::Outing;
    VisitRecord& r = res.record;
    r.CategoryWord = f.CategoryWord;
    // Category 4 needs no case: Items is taken from positions 5 and 6 whatever the category.
    switch (f.Category) {
      case 0:
        r.Nakayoshi = f.CategoryValue;
        break;
      case 1:
        r.Stamina = f.CategoryValue;
        break;
      case 2:
        r.Kashikosa = f.CategoryValue;
        break;
      case 3:
        r.Power = f.CategoryValue;
        break;
      case 5:
        r.JourneyCount = f.CategoryValue;
        break;
      case 6:
        r.FarthestStage = f.CategoryValue;
        break;
      case 7:
        r.CardMatches = f.CategoryValue;
        break;
      case 8:
        r.Score = f.CategoryValue;
        break;
      case 9:
        r.BloomDays = f.CategoryValue;
        break;
      default:
        break;
    }
    r.Items = f.Items;
    r.Mismatch = f.Mismatch;
    r.TripCount = f.TripCount;
    r.Name = f.Name;
    r.ShiftLetter = f.ShiftLetter;
    return res;
  }
  // Any other first letter: nothing happens.
  res.verdict = Verdict::Ok;
  res.kind = EntryKind::None;
  return res;
}

}  // namespace mofu
