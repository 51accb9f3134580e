#include "sim/morning.h"

#include "state/lifeclock.h"
#include "state/pet.h"

namespace mofu {

namespace {
constexpr long long kMinutesADay = 24 * 60;
long long Today(const Pet& p) { return MinuteOf(p.Year, p.Month, p.Day, 0, 0) / kMinutesADay; }
}  // namespace

bool MorningBegun(const Pet& p) { return p.MorningBegunOn == Today(p); }

void BeginMorning(Pet& p) { p.MorningBegunOn = Today(p); }

void RecallMorning(Pet& p, long long saved) {
  // Saved at home, awake by day and before his wake-up minute: he woke to
  // his day earlier that morning, or has been up since the night, which only
  // a つぎへ showing at that minute would end with a new day. The save cannot
  // tell the two apart; taken as woken, no morning begins two days.
  const CalendarStamp s = StampOf(saved);
  const bool awakeByDay = p.Whereabouts == kHome && p.Journey == 0 && p.FriendTrip == 0 && s.Hour >= 6;
  const bool wakeUpAhead = s.Hour * 60 + s.Minute < p.WakeHour * 60 + p.WakeMinute;
  p.MorningBegunOn = awakeByDay && wakeUpAhead ? saved / kMinutesADay : -1;
}

}  // namespace mofu
