#pragma once
// A morning begins at most one day: a day begun on a date (at its wake-up,
// got up early, home from the castle) may draw a wake-up later that same
// morning, and that one is the next morning's.
namespace mofu {

struct Pet;

// A day has begun on the date of the pet's clock.
bool MorningBegun(const Pet& p);
// A day begins on the date of the pet's clock (the new-day routine says so).
void BeginMorning(Pet& p);
// At a start, from the save taken at `saved` (minutes since 1970), which
// holds no such date.
void RecallMorning(Pet& p, long long saved);

}  // namespace mofu
