// Every password check, fed whatever a user could paste. The first byte picks
// the window's mode and state; the rest is the text.
#include <cstdint>
#include <string>

#include "exchange/passwords.h"
#include "state/namecode.h"
#include "tools/password_report.h"

using namespace mofu;

namespace {
NameCodeBytes OwnCode() {
  int draws[3] = {1, 2, 3}, i = 0;
  return MakeNameCode("\x82\xe0\x82\xd3", [&] { return draws[i++ % 3]; });
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static const NameCodeBytes own = OwnCode();
  static FriendSlots slots = [] {
    FriendSlots s{};
    UserPasswordFields f;
    int i = 0;
    if (ReadUserPassword(NameCodeText(MakeNameCode("ab", [&] { return i++; })), f) == Verdict::Ok)
      s[1] = MakeFriendSlot(f);
    return s;
  }();
  uint8_t mode = data[0];
  std::string raw(reinterpret_cast<const char*>(data + 1), size - 1);
  // As the password box takes it: blanks stripped, at most 128 characters.
  std::string text = FirstChars(StripBlanks(raw), kPassMaxChars);
  switch (mode % 4) {
    case 0: {
      UserPasswordFields f;
      if (CheckFriendPassword(text, own, slots, mode / 4 % 3, f) == Verdict::Ok) {
        FriendPassword slot = MakeFriendSlot(f);
        if (SlotName(slot).empty() || slot[31] != 0) __builtin_trap();
      }
      UserPasswordFields g;
      ReadUserPassword(raw, g);
      break;
    }
    case 1:
    case 2: {
      bool onTrip = mode % 4 == 2;
      Pet p;
      p.KurabeFlags = mode >> 2;
      p.SlotTrips2 = 2;
      std::string ownOuting = onTrip ? MakeOutingPassword(p, own, slots[1], 2) : std::string();
      EntryResult e = CheckEntry(text, own, onTrip, ownOuting, VisitRecord{});
      if (e.verdict == Verdict::Ok && e.kind == EntryKind::Outing) {
        // Whatever was accepted must be answerable with a return password.
        std::string back = MakeReturnPassword(e.record);
        ReturnFields rf;
        if (back.size() != 16 || (e.record.Name.empty())) __builtin_trap();
        ReadReturnPassword(back, rf);
      }
      break;
    }
    default: {
      OutingFields o;
      ReadOutingPassword(raw, o);
      ReturnFields r;
      ReadReturnPassword(raw, r);
      VisitFields v;
      ReadVisitPassword(raw, v);
      std::string report;
      ReportPassword(raw, report);
      break;
    }
  }
  return 0;
}
