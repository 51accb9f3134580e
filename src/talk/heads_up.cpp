/*
 * Turns the pet's current line into a desktop notification. It skips the note during catch-up or
 * start-up, while he sleeps, with notifications off, while the user is here and the window is not
 * in the tray, or within kQuietSeconds of the last note.
 */
#include "talk/heads_up.h"

#include <string>

#include "core/game.h"
#include "state/lifeclock.h"

namespace mofu {

namespace {
constexpr long long kQuietSeconds = 60;
}

void LetKnow(Game& g, std::string_view said) {
  Pet& p = g.pet;
  if (g.CatchingUp || p.StartupState != kStartRunning || p.Whereabouts == kAsleep) return;
  if (!g.plat.NotificationsOn()) return;
  if (!p.InTray && g.UserIsHere()) return;
  const ClockFields c = g.plat.Now();
  // Seconds on one running scale, MinuteOf times 60 plus the second, so two notes 59 seconds apart
  // still fall inside the quiet minute.
  const long long now = MinuteOf(c.Year, c.Month, c.Day, c.Hour, c.Minute) * 60 + c.Second;
  // A clock set back does not hold the notes back.
  if (g.LastLetKnow && now >= *g.LastLetKnow && now - *g.LastLetKnow < kQuietSeconds) return;
  g.LastLetKnow = now;
  g.plat.Notify(std::string(said));
}

}  // namespace mofu
