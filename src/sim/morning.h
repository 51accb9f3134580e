#pragma once
// A wake-up minute begins at most one day a date: the day it begins may draw
// a wake-up later that same morning, and that one is the next morning's.
namespace mofu {

struct Pet;

// A wake-up minute has begun a day on the date of the pet's clock.
bool MorningBegun(const Pet& p);
// The wake-up minute on the pet's clock begins his day.
void BeginMorning(Pet& p);
// At a start, from the save taken at `saved` (minutes since 1970), which
// holds no such date.
void RecallMorning(Pet& p, long long saved);

}  // namespace mofu
