#pragma once
// The replay of the time the program was closed, minute by minute.
namespace mofu {

class Game;

// How the replay walks through the gap. Both give the same pet; the plain
// walk is kept to check the fast one against.
enum class ReplayWalk { SkipQuietMinutes, EveryMinute };

// Replays the time since the save (unless NoCatchUp) and greets.
void CatchUp(Game& g, ReplayWalk walk = ReplayWalk::SkipQuietMinutes);

// Minutes from one calendar stamp to another (month 0..11, year since 1900);
// negative when the second is earlier.
long long MinutesBetween(int year1, int month1, int day1, int hour1, int minute1, int year2, int month2,
                         int day2, int hour2, int minute2);

}  // namespace mofu
