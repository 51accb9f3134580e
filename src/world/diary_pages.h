#pragma once
// Reading the diary log back: where each day starts and how its page reads.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "state/pet.h"

namespace mofu {

using DiaryBytes = std::array<uint8_t, kDiaryBytes>;

// Texts of the event codes 0..68, then the weekday names (69 + weekday) and
// the weather names (76 + rain flag).
inline constexpr int kDiaryTextCount = 78;
extern const char* const DiaryText[kDiaryTextCount];

inline constexpr int kMaxDiaryDays = 400;

// Offsets of the day headers, oldest first.
std::vector<int> DiaryDayStarts(const DiaryBytes& log);
// The full year of each day (since 1900). A header keeps only the year
// modulo 8, so each day takes the latest year that fits and is not after
// the next newer day's (the newest day's: not after `thisYear` + 1).
std::vector<int> DiaryYears(const DiaryBytes& log, const std::vector<int>& starts, int thisYear);
// "2026年 6月 15日(月)  はれ" for the day whose header is at `start`.
std::string DiaryDateLine(const DiaryBytes& log, int start, int year);
// The day's entries, one a line.
std::string DiaryPageText(const DiaryBytes& log, int start);

}  // namespace mofu
