// The growth record beside the save: one line for every day the pet begins.
#include "state/growth.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fake_platform.h"
#include "program/program.h"
#include "program/tform1.h"
#include "sim/tick.h"
#include "state/namecode.h"
#include "state/savefile.h"

namespace mofu {
namespace {

struct TempDir {
  std::filesystem::path path;
  TempDir() {
    path = std::filesystem::temp_directory_path() /
           ("mofu-growth-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~TempDir() { std::filesystem::remove_all(path); }
};

std::string ReadText(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> Lines(const std::filesystem::path& p) {
  std::vector<std::string> out;
  std::istringstream in(ReadText(p));
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

void WriteText(const std::filesystem::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// A named pet on `day`, saved at noon on the date given (month 1..12), asleep
// since the night before and waking at 7:30 every day.
void WritePet(const std::filesystem::path& dir, int day, int year, int month, int dayOfMonth) {
  Pet p;
  p.NameCode = MakeNameCode("a", [] { return 0; });
  p.DiaryLog.fill(0xFF);
  p.SaveYear = year - 1900, p.SaveMonth = month - 1, p.SaveDay = dayOfMonth, p.SaveHour = 12, p.SaveMinute = 0;
  p.DayCount = day, p.DaysSinceStart = 1;
  p.Nakayoshi = 40, p.Kashikosa = 41, p.Stamina = 42, p.Power = 43, p.Weight = 44;
  p.Fullness = 30, p.PocketMoney = 20;
  p.BedHour = 23, p.BedMinute = 0, p.WakeHour = 7, p.WakeMinute = 30;
  p.OutHour = p.BackHour = -1, p.NightOutMinute = p.NightBackMinute = -1, p.VisitHour = -1;
  p.WeatherHour = 4;
  ASSERT_TRUE(WriteSaveFile(dir, EncodeSave(p, {}, {100, 100})));
}

TEST(GrowthRecord, TextGoesBothWays) {
  GrowthDays days;
  AddGrowthDay(days, {2026, 6, 15, 23, 40, 42, 41, 43, 44});
  AddGrowthDay(days, {2026, 6, 16, 24, 100, 5, 0, 25, 20});
  const std::string text = EncodeGrowth(days);
  EXPECT_EQ(text, "2026-06-15 23 40 42 41 43 44\n2026-06-16 24 100 5 0 25 20\n");
  EXPECT_EQ(DecodeGrowth(text), days);
  EXPECT_EQ(DecodeGrowth(""), GrowthDays{});
}

TEST(GrowthRecord, ADamagedTextReadsAsNothing) {
  const char* damaged[] = {
      "2026-06-15 23 40 42 41 43 44",                             // cut before its line break
      "2026-06-15 23 40 42 41 43\n",                              // a value missing
      "2026-06-15 23 40 42 41 43 44 9\n",                         // one too many
      "2026-06-15 23 40 42 41 43 44\n\n",                         // an empty line
      "2026-13-15 23 40 42 41 43 44\n",                           // no such month
      "2026-06-15  23 40 42 41 43 44\n",                          // two blanks
      "2026-06-15 24 40 42 41 43 44\n2026-06-16 24 1 1 1 1 1\n",  // a day twice
      "2026-06-15 23 40 42 41 43 44\r\n",                         // another system's line ends
      "\xff\xfe\x00\x01garbage\n",                                // not text at all
      "2026-06-15 99999999999999 40 42 41 43 44\n",               // past any day count
  };
  for (const char* text : damaged) EXPECT_EQ(DecodeGrowth(text), std::nullopt) << text;
}

TEST(GrowthRecord, ADayLivedAgainReplacesTheLaterOnesAndTenYearsAreKept) {
  GrowthDays days;
  for (int d = 1; d <= 5; ++d) AddGrowthDay(days, {2026, 1, d, d, d, 0, 0, 0, 0});
  // Taken back to day 3 (an older save), the pet lives day 3 again.
  AddGrowthDay(days, {2026, 2, 1, 3, 77, 0, 0, 0, 0});
  ASSERT_EQ(days.size(), 3u);
  EXPECT_EQ(days.back().Nakayoshi, 77);
  for (int d = 4; d < 4 + static_cast<int>(kGrowthDaysKept); ++d) AddGrowthDay(days, {2026, 1, 1, d, 0, 0, 0, 0, 0});
  ASSERT_EQ(days.size(), kGrowthDaysKept);
  EXPECT_EQ(days.front().DayCount, 4);
}

TEST(GrowthRecord, TenYearsAwayAreTenYearsOfLines) {
  TempDir dir;
  WritePet(dir.path, 23, 2027, 3, 1);
  // The record so far: days 1..23.
  GrowthDays before;
  for (int d = 1; d <= 23; ++d) AddGrowthDay(before, {2027, 2, d, d, 25, 25, 25, 25, 25});
  ASSERT_TRUE(WriteGrowthFile(dir.path, before));
  FakePlatform fp;
  fp.defaultDraw = 0;
  // 2027-03-01 to 2037-03-01: 3653 days with the leap days of 2028, 2032 and 2036.
  fp.At(2037, 3, 1, 12, 0);
  Program g(fp, dir.path);
  g.FirstShow();
  ASSERT_EQ(g.pet.StartupState, kStartRunning);
  ASSERT_EQ(g.pet.DayCount, 23 + 3653);
  const auto lines = Lines(dir.path / kGrowthName);
  ASSERT_EQ(lines.size(), 3653u);
  // The oldest days fell off the front; each line is a morning of the replay.
  EXPECT_EQ(lines.front().substr(0, 16), "2027-03-02 24 40");
  EXPECT_EQ(lines.back().substr(0, 16), "2037-03-01 3676 ");
  EXPECT_TRUE(fp.boxes.empty());
}

TEST(GrowthRecord, TheTickKeepsTheNewDayAtOnce) {
  TempDir dir;
  WritePet(dir.path, 23, 2026, 6, 15);
  FakePlatform fp;
  fp.defaultDraw = 0;
  fp.At(2026, 6, 16, 7, 29);
  Program g(fp, dir.path);
  g.FirstShow();
  // The night away began no day; the file is not there yet.
  EXPECT_FALSE(std::filesystem::exists(dir.path / kGrowthName));
  fp.At(2026, 6, 16, 7, 30);
  g.Main().TimerFired("Timer1");
  EXPECT_EQ(Lines(dir.path / kGrowthName), (std::vector<std::string>{"2026-06-16 24 40 42 41 43 44"}));
}

TEST(GrowthRecord, ADamagedOrForeignFileStartsAfreshWithoutAWord) {
  struct Case {
    const char* name;
    const char* text;
    std::vector<std::string> want;  // after the next morning
  } cases[] = {
      {"cut short", "2026-06-13 21 1 1 1 1 1\n2026-06-14 22 1 1", {"2026-06-16 24 40 42 41 43 44"}},
      {"not ours", "\x89PNG\r\n", {"2026-06-16 24 40 42 41 43 44"}},
      // Days from a later life (the pet was taken back to an older save) go.
      {"days ahead of the pet",
       "2026-06-14 22 1 1 1 1 1\n2026-06-15 23 2 2 2 2 2\n2026-06-16 24 3 3 3 3 3\n2026-06-17 25 4 4 4 4 4\n",
       {"2026-06-14 22 1 1 1 1 1", "2026-06-15 23 2 2 2 2 2", "2026-06-16 24 40 42 41 43 44"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    WritePet(dir.path, 23, 2026, 6, 15);
    WriteText(dir.path / kGrowthName, c.text);
    FakePlatform fp;
    fp.defaultDraw = 0;
    fp.At(2026, 6, 16, 12, 0);
    Program g(fp, dir.path);
    g.FirstShow();
    EXPECT_EQ(g.pet.StartupState, kStartRunning);
    EXPECT_TRUE(fp.boxes.empty());
    EXPECT_EQ(Lines(dir.path / kGrowthName), c.want);
  }
}

TEST(GrowthRecord, ANewPetDoesNotWriteOverTheRecordBeforeHeHasAName) {
  TempDir dir;
  WriteText(dir.path / kGrowthName, "2026-06-14 22 1 1 1 1 1\n");
  FakePlatform fp;
  fp.defaultDraw = 0;
  Program g(fp, dir.path);
  g.FirstShow();  // no save: a new pet, the story first
  ASSERT_NE(g.pet.StartupState, kStartRunning);
  g.Main().TimerFired("Timer1");
  EXPECT_EQ(ReadText(dir.path / kGrowthName), "2026-06-14 22 1 1 1 1 1\n");
}

}  // namespace
}  // namespace mofu
