#pragma once
// The replay of the time the program was closed, minute by minute.
namespace mofu {

class Game;

// How the replay walks through the gap. Both give the same pet; the plain
// walk is kept to check the fast one against.
enum class ReplayWalk { SkipQuietMinutes, EveryMinute };

// Replays the time since the save and greets; with NoCatchUp the pet resumes
// exactly as saved, with the buttons and pictures that fit where he is.
void CatchUp(Game& g, ReplayWalk walk = ReplayWalk::SkipQuietMinutes);

// What a running tick finds on the clock, measured from the latest minute
// the pet has lived.
enum class ClockStep {
  Live,      // the same minute or the next one: the tick lives it
  Replayed,  // it had jumped forward: the skipped minutes were lived
  Behind,    // it was set back: that time is lived already; the day waits
};

// While running: when the clock has jumped forward by more than a minute
// (a suspend and resume, a corrected clock), lives the skipped minutes up to
// the one before `now` (minutes since 1970) as the start-up replay does,
// without its greeting; the tick then lives `now` itself. `lastLeft` gets
// where the pet was before he last went out, came home, went to bed or woke
// in those minutes, or -1 when he stayed where he was.
ClockStep CatchUpSkippedMinutes(Game& g, long long now, int* lastLeft = nullptr);

// Minutes from one calendar stamp to another (month 0..11, year since 1900);
// negative when the second is earlier.
long long MinutesBetween(int year1, int month1, int day1, int hour1, int minute1, int year2, int month2, int day2,
                         int hour2, int minute2);

}  // namespace mofu
