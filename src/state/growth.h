#pragma once
// How the pet grew: one line a day in "Mofuppi.history" beside the save, with
// the date, the day count and his five values. Plain text, so the user may
// read it or take it elsewhere.
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace mofu {

struct Pet;

constexpr const char* kGrowthName = "Mofuppi.history";
// Ten years, leap days and all; older days fall off the front.
constexpr size_t kGrowthDaysKept = 3653;

struct GrowthDay {
  int Year = 0;  // as written: 2026
  int Month = 1, Day = 1;
  int DayCount = 0;
  int Nakayoshi = 0, Stamina = 0, Kashikosa = 0, Power = 0, Weight = 0;
  bool operator==(const GrowthDay&) const = default;
};

using GrowthDays = std::deque<GrowthDay>;

// The day the pet has just begun (the clock's date, or the simulated one
// during the catch-up).
GrowthDay GrowthDayOf(const Pet& p);

// Adds a day at the end. Days at or past its day count go first: a pet taken
// back to an older save, or a day lived again after a kill, is written over.
void AddGrowthDay(GrowthDays& days, const GrowthDay& day);

// The text of the file, and back. Nothing at all comes back from a text
// that is not wholly such lines (a damaged file starts afresh).
std::string EncodeGrowth(const GrowthDays& days);
std::optional<GrowthDays> DecodeGrowth(std::string_view text);

// The file beside the save. A missing, damaged or foreign one reads as empty;
// days past `dayCount` belong to a later life than the pet's and are left out.
GrowthDays ReadGrowthFile(const std::filesystem::path& dir, int dayCount);
bool WriteGrowthFile(const std::filesystem::path& dir, const GrowthDays& days);

}  // namespace mofu
