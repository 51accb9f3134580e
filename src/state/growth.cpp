#include "state/growth.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <vector>

#include "state/pet.h"
#include "state/record_ranges.h"
#include "state/savefile.h"

namespace mofu {

namespace {

constexpr int kFields = 8;  // date, day count and five values
// A line is at most "YYYY-MM-DD" and seven numbers of up to 11 characters each.
constexpr size_t kLongestLine = 10 + 7 * 12 + 1;
constexpr std::string_view kBlanks = " \t";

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

// The next word of a line; blanks around it, however many, are dropped.
std::string_view NextWord(std::string_view& s) {
  const size_t from = std::min(s.find_first_not_of(kBlanks), s.size());
  s.remove_prefix(from);
  const size_t to = std::min(s.find_first_of(kBlanks), s.size());
  const std::string_view word = s.substr(0, to);
  s.remove_prefix(to);
  return word;
}

std::optional<GrowthDay> ParseLine(std::string_view s) {
  GrowthDay d;
  int* numbers[] = {&d.DayCount, &d.Nakayoshi, &d.Stamina, &d.Kashikosa, &d.Power, &d.Weight};
  std::string_view date = NextWord(s);
  if (!ReadInt(date, d.Year) || !Expect(date, '-') || !ReadInt(date, d.Month) || !Expect(date, '-') ||
      !ReadInt(date, d.Day) || !date.empty())
    return std::nullopt;
  for (int* n : numbers) {
    std::string_view word = NextWord(s);
    if (!ReadInt(word, *n) || !word.empty()) return std::nullopt;
  }
  if (!NextWord(s).empty()) return std::nullopt;
  if (d.Month < 1 || d.Month > 12 || d.Day < 1 || d.Day > 31 || d.DayCount < 1 || d.DayCount > kLongestLife)
    return std::nullopt;
  for (int* n : numbers)
    if (n != &d.DayCount && (*n < 0 || *n > 100)) return std::nullopt;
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

GrowthRead DecodeGrowth(std::string_view text) {
  GrowthRead r;
  // The mark some editors put before the first line.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::vector<GrowthDay> days;
  while (!text.empty()) {
    // Any system's line ends; the empty lines between a CR and its LF go.
    const size_t eol = std::min(text.find_first_of("\r\n"), text.size());
    const std::string_view line = text.substr(0, eol);
    text.remove_prefix(std::min(eol + 1, text.size()));
    if (line.find_first_not_of(kBlanks) == std::string_view::npos) continue;
    if (auto day = ParseLine(line))
      days.push_back(*day);
    else
      r.Damaged = true;
  }
  // Days out of order are put in order; of a day written twice the line
  // further down counts.
  std::stable_sort(days.begin(), days.end(),
                   [](const GrowthDay& a, const GrowthDay& b) { return a.DayCount < b.DayCount; });
  for (const GrowthDay& d : days) {
    if (!r.Days.empty() && r.Days.back().DayCount == d.DayCount) {
      r.Days.back() = d;
      r.Damaged = true;
      continue;
    }
    r.Days.push_back(d);
  }
  while (r.Days.size() > kGrowthDaysKept) r.Days.pop_front();
  return r;
}

GrowthRead ReadGrowthFile(const std::filesystem::path& dir, int dayCount) {
  const auto path = dir / kGrowthName;
  std::error_code ec;
  const auto type = std::filesystem::symlink_status(path, ec).type();
  if (type == std::filesystem::file_type::not_found) return {};
  // A link is not followed: what it points to is not the pet's to read.
  if (type == std::filesystem::file_type::symlink) return {{}, true};
  // Twice the lines ten years make is more than any history of ours.
  constexpr size_t limit = 2 * kGrowthDaysKept * kLongestLine;
  FileRead f = ReadFile(path, limit + 1);
  // Another user's file, perhaps: it stays as it is, and is never written over.
  if (f.Status == FileStatus::Missing || f.Status == FileStatus::Unreadable) return {};
  if (f.Status == FileStatus::NotAFile) return {{}, true};
  const bool tooLong = f.Bytes.size() > limit;
  if (tooLong) f.Bytes.resize(limit);
  GrowthRead r = DecodeGrowth(std::string_view(reinterpret_cast<const char*>(f.Bytes.data()), f.Bytes.size()));
  r.Damaged |= tooLong;
  while (!r.Days.empty() && r.Days.back().DayCount > dayCount) r.Days.pop_back();
  return r;
}

bool WriteGrowthFile(const std::filesystem::path& dir, const GrowthDays& days) {
  const std::string text = EncodeGrowth(days);
  return WriteAtomically(dir / kGrowthName, std::vector<uint8_t>(text.begin(), text.end()));
}

bool KeepDamagedGrowth(const std::filesystem::path& dir) {
  const auto from = dir / kGrowthName, to = dir / kGrowthDamagedName;
  struct stat st {};
  if (::lstat(from.c_str(), &st) != 0) return errno == ENOENT;
  if (::lstat(to.c_str(), &st) == 0) {
    // Only an older copy of ours gives way: a folder, a link or a file this
    // user may not read under that name is not ours to replace.
    if (!S_ISREG(st.st_mode) || ReadFile(to, 0).Status != FileStatus::Read) return false;
  } else if (errno != ENOENT) {
    return false;
  }
  // A rename moves a link itself and keeps every byte of a file, read or not.
  return std::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace mofu
