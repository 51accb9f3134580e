#pragma once
// The letter codes that carry pets between installations. Every function here
// is pure: texts in, fields or verdicts out. Whatever a user types or pastes
// is read with bounds checks; a text that does not follow its layout is a
// wrong password, never a read past its end.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "state/namecode.h"
#include "state/savefile.h"

namespace mofu {

inline constexpr const char* kWrongPassword = "パスワードが間違っています\nもう一度確認してみてください";
inline constexpr const char* kOwnPassword = "自分と同じパスワードは使用できません";
inline constexpr const char* kNameTaken = "その名前はすでに登録されています";
inline constexpr const char* kOtherRecipient = "訪問先が別な人になっています\nもう一度確認してみてください";

constexpr int kMaxUserPasswordChars = 64;
constexpr int kMaxVisitPasswordChars = 100;
constexpr int kPassMaxChars = 128;  // the password box takes no more
constexpr int kSlotNameBytes = 31;  // a slot's name stays NUL-terminated in bytes 0..31
constexpr int kCategories = 10;

// The decoded data of a visiting pet. Only the fields a password carries are
// written when one is accepted; the others keep what they held.
struct VisitRecord {
  int32_t Score = 0, Nakayoshi = 0, Stamina = 0, Kashikosa = 0, Power = 0, TripCount = 0;
  int32_t Items = 0, CategoryWord = 0, Mismatch = 0, ItemCode = 0, Result = 0;
  int32_t JourneyCount = 0, CardMatches = 0, FarthestStage = 0, Weight = 0, BloomDays = 0;
  std::string Name;  // Shift_JIS, at most 63 bytes
  uint8_t ShiftLetter = 'A';
};

enum class Verdict { Ok, Wrong, Own, NameTaken, OtherRecipient };
const char* VerdictMessage(Verdict v);  // nullptr for Ok

// Leading and trailing spaces, tabs, line breaks and ideographic spaces, as a
// paste brings them.
std::string StripBlanks(std::string_view text);
// At most n characters of UTF-8 text, never cutting one in half.
std::string FirstChars(std::string_view text, size_t n);

// The check value c of a user password (positions past the end count 0).
int UserCheckValue(std::string_view text);

// --- User password ------------------------------------------------------
struct UserPasswordFields {
  int NameLength = 0, Shift = 0, Check = 0, StoredCheck = 0;
  std::string Name;  // Shift_JIS
};
// Reads the layout; Wrong when a character is not "A".."Z", the text is
// longer than 64, shorter than its name, the check letter does not fit or the
// name could not have come from a name entry (empty, a NUL byte, > 31 bytes).
Verdict ReadUserPassword(std::string_view text, UserPasswordFields& out);

// Registering a friend in slot `slot` (0..2): the checks in their order.
Verdict CheckFriendPassword(std::string_view text, const NameCodeBytes& own, const FriendSlots& slots, int slot,
                            UserPasswordFields& out);
// The slot record for a registered friend.
FriendPassword MakeFriendSlot(const UserPasswordFields& f);
std::string SlotName(const FriendPassword& slot);  // Shift_JIS, up to the NUL

// --- おでかけ password ---------------------------------------------------
// The category value and its two base letters, for the comparison chosen.
int32_t CategoryValue(const Pet& p, int category);
int32_t OverallScore(int32_t nakayoshi, int32_t kashikosa, int32_t stamina, int32_t power, int32_t farthest,
                     int32_t weight);

// Built for the friend in slot s (1..3).
std::string MakeOutingPassword(const Pet& p, const NameCodeBytes& own, const FriendPassword& slot, int s);

struct OutingFields {
  int Category = 0, CategoryWord = 0, RecipientCheck = 0, SumCheck = 0, Mismatch = 0, TripCount = 0;
  int32_t CategoryValue = 0, Items = 0;
  int NameLength = 0, Shift = 0;
  uint8_t ShiftLetter = 'A';
  std::string Name;
  bool SumOk = false;
};
// Wrong when the text does not follow the layout (characters outside the
// code, too short for its name, a category this program cannot compare).
// The recipient and sum checks are left to the caller, in their order.
Verdict ReadOutingPassword(std::string_view text, OutingFields& out);

// --- おかえり password ---------------------------------------------------
std::string MakeReturnPassword(const VisitRecord& r);

struct ReturnFields {
  uint8_t ShiftLetter = 0;
  int Mismatch = 0, ItemCode = 0, CategoryWord = 0, Result = 0;
  bool Present = false;
  bool SumOk = false;
};
// Reads 16 positions; positions past the end read "C" + position. Wrong when
// the text is longer than 16, does not start with "W", fails its sum or
// carries an item or category this program cannot tell about.
Verdict ReadReturnPassword(std::string_view text, ReturnFields& out);

// --- Full visit password (accepted, never made) -----------------------------
struct VisitFields {
  VisitRecord Record;
  int RecipientCheck = 0;
  bool SumOk = false;
};
Verdict ReadVisitPassword(std::string_view text, VisitFields& out);
// The sum check of a visit password, for tools and tests that build one.
std::pair<char, char> VisitSumLetters(std::string_view text);

// --- The whole check of the password window's entry mode ------------------
enum class EntryKind { None, Outing, Visit, Return, CallOff };
struct EntryResult {
  Verdict verdict = Verdict::Ok;
  EntryKind kind = EntryKind::None;
  ReturnFields ret;    // for Return
  VisitRecord record;  // for Outing / Visit: the record with the password's fields applied
};
// ownOuting is the pet's own おでかけ password while a trip is under way
// (empty otherwise); `current` is the record as it stands.
EntryResult CheckEntry(std::string_view text, const NameCodeBytes& own, bool onTrip, std::string_view ownOuting,
                       const VisitRecord& current);

}  // namespace mofu
