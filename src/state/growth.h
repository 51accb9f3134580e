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

// What a record's text held: its days in order, and whether anything of it
// could not be taken (a line that is no day, the same day twice), so that the
// file is kept aside before it is written over.
struct GrowthRead {
  GrowthDays Days;
  bool Damaged = false;
  bool operator==(const GrowthRead&) const = default;
};

// The text of the file, and back. Every line that reads as a day is taken,
// whatever line ends or blank lines another program left around it, and the
// days are put in order.
std::string EncodeGrowth(const GrowthDays& days);
GrowthRead DecodeGrowth(std::string_view text);

// The file beside the save; days past `dayCount` belong to a later life than
// the pet's and are left out. A missing file reads as empty; anything else
// that is not a file of such lines (a link, a folder) reads as damaged.
GrowthRead ReadGrowthFile(const std::filesystem::path& dir, int dayCount);
bool WriteGrowthFile(const std::filesystem::path& dir, const GrowthDays& days);

// Moves a damaged record aside as "Mofuppi.history.damaged" (a link is moved,
// never followed). An older damaged copy gives way to this newer one; anything
// else under that name is left alone, and then false says the record must not
// be written over. True also when there is nothing to keep.
constexpr const char* kGrowthDamagedName = "Mofuppi.history.damaged";
bool KeepDamagedGrowth(const std::filesystem::path& dir);

}  // namespace mofu
