#include "state/growth.h"

#include <charconv>
#include <cstdio>

#include "state/pet.h"
#include "state/savefile.h"

namespace mofu {

namespace {

constexpr int kFields = 8;  // date, day count and five values
// A line is at most "YYYY-MM-DD" and seven numbers of up to 11 characters each.
constexpr size_t kLongestLine = 10 + 7 * 12 + 1;

bool ReadInt(std::string_view& s, int& out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  if (ec != std::errc() || p == s.data()) return false;
  s.remove_prefix(static_cast<size_t>(p - s.data()));
  return true;
}

bool Expect(std::string_view& s, char c) {
  if (s.empty() || s.front() != c) return false;
  s.remove_prefix(1);
  return true;
}

std::optional<GrowthDay> ParseLine(std::string_view s) {
  GrowthDay d;
  int* numbers[] = {&d.DayCount, &d.Nakayoshi, &d.Stamina, &d.Kashikosa, &d.Power, &d.Weight};
  if (!ReadInt(s, d.Year) || !Expect(s, '-') || !ReadInt(s, d.Month) || !Expect(s, '-') || !ReadInt(s, d.Day))
    return std::nullopt;
  for (int* n : numbers)
    if (!Expect(s, ' ') || !ReadInt(s, *n)) return std::nullopt;
  if (!s.empty()) return std::nullopt;
  if (d.Month < 1 || d.Month > 12 || d.Day < 1 || d.Day > 31 || d.DayCount < 0) return std::nullopt;
  static_assert(kFields == 2 + std::size(numbers));
  return d;
}

}  // namespace

GrowthDay GrowthDayOf(const Pet& p) {
  return GrowthDay{p.Year + 1900, p.Month + 1, p.Day,   p.DayCount, p.Nakayoshi,
                   p.Stamina,     p.Kashikosa, p.Power, p.Weight};
}

void AddGrowthDay(GrowthDays& days, const GrowthDay& day) {
  while (!days.empty() && days.back().DayCount >= day.DayCount) days.pop_back();
  days.push_back(day);
  while (days.size() > kGrowthDaysKept) days.pop_front();
}

std::string EncodeGrowth(const GrowthDays& days) {
  std::string out;
  out.reserve(days.size() * 32);
  char line[kLongestLine + 1];
  for (const GrowthDay& d : days) {
    const int n = std::snprintf(line, sizeof line, "%04d-%02d-%02d %d %d %d %d %d %d\n", d.Year, d.Month, d.Day,
                                d.DayCount, d.Nakayoshi, d.Stamina, d.Kashikosa, d.Power, d.Weight);
    out.append(line, static_cast<size_t>(n));
  }
  return out;
}

std::optional<GrowthDays> DecodeGrowth(std::string_view text) {
  GrowthDays days;
  while (!text.empty()) {
    const size_t eol = text.find('\n');
    // Every line ends with its line break: a file cut short is damaged.
    if (eol == std::string_view::npos) return std::nullopt;
    auto day = ParseLine(text.substr(0, eol));
    if (!day || (!days.empty() && day->DayCount <= days.back().DayCount)) return std::nullopt;
    days.push_back(*day);
    text.remove_prefix(eol + 1);
  }
  while (days.size() > kGrowthDaysKept) days.pop_front();
  return days;
}

GrowthDays ReadGrowthFile(const std::filesystem::path& dir, int dayCount) {
  // Twice the lines ten years make is more than any history of ours.
  auto bytes = ReadBytes(dir / kGrowthName, 2 * kGrowthDaysKept * kLongestLine);
  if (!bytes) return {};
  auto days = DecodeGrowth(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
  if (!days) return {};
  while (!days->empty() && days->back().DayCount > dayCount) days->pop_back();
  return std::move(*days);
}

bool WriteGrowthFile(const std::filesystem::path& dir, const GrowthDays& days) {
  const std::string text = EncodeGrowth(days);
  return WriteAtomically(dir / kGrowthName, std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace mofu
