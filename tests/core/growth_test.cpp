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
#include "world/seichou_kiroku.h"

namespace mofu {
namespace {

// Each test gets its own folder under the system temp directory, named after the running test.
// Anything left there by an earlier run is removed before the test starts, and the folder is
// removed again when the test ends.
struct TempDir {
  std::filesystem::path path;
  TempDir() {
    path = std::filesystem::temp_directory_path() /
           ("mofu-growth-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clearing the folder before creating it means a folder left behind by an aborted run still
    // starts empty, so old record or copy files cannot change a case.
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~TempDir() { std::filesystem::remove_all(path); }
};

// The file is read in binary, so '\r' bytes survive and the damaged-copy check can compare bytes
// exactly. If the file cannot be opened, nothing is inserted into the stream and the result is an
// empty string.
std::string ReadText(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// std::getline splits on '\n' only. A final newline therefore adds no empty last line, but a '\r'
// would stay at the end of its line. Comparing against lines without '\r' shows the program writes
// plain '\n' line ends.
std::vector<std::string> Lines(const std::filesystem::path& p) {
  std::vector<std::string> out;
  std::istringstream in(ReadText(p));
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// Binary mode writes the text as given with no line-end conversion, so the "\r\n" and "\r" cases
// reach the reader unchanged.
void WriteText(const std::filesystem::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// A named pet on `day`, saved at noon on the date given (month 1..12), asleep
// since the night before and waking at 7:30 every day.
void WritePet(const std::filesystem::path& dir, int day, int year, int month, int dayOfMonth) {
  Pet p;
  // The pet must have a name. A nameless pet stays in the startup story and never writes the
  // record (see the last test).
  p.NameCode = MakeNameCode("a", [] { return 0; });
  p.DiaryLog.fill(0xFF);
  // The year is stored as years since 1900 and the month counts from 0, as in struct tm. For
  // example, WritePet(dir, 23, 2026, 6, 15) stores 126, 5 and 15.
  p.SaveYear = year - 1900, p.SaveMonth = month - 1, p.SaveDay = dayOfMonth, p.SaveHour = 12, p.SaveMinute = 0;
  p.DayCount = day, p.DaysSinceStart = 1;
  // The five values are all different, so an expected line shows which column each one takes. A
  // new day from this pet reads "24 40 42 41 43 44", so the record puts Stamina (42) before
  // Kashikosa (41).
  p.Nakayoshi = 40, p.Kashikosa = 41, p.Stamina = 42, p.Power = 43, p.Weight = 44;
  p.Fullness = 30, p.PocketMoney = 20;
  // Waking at 7:30 is what TheTickKeepsTheNewDayAtOnce depends on: at 7:29 no day has begun, and
  // at 7:30 one tick begins day 24.
  p.BedHour = 23, p.BedMinute = 0, p.WakeHour = 7, p.WakeMinute = 30;
  p.OutHour = p.BackHour = -1, p.NightOutMinute = p.NightBackMinute = -1, p.VisitHour = -1;
  p.WeatherHour = 4;
  // ASSERT_TRUE in a void helper returns only from WritePet, not from the test. The test goes on
  // even if the save could not be written.
  ASSERT_TRUE(WriteSaveFile(dir, EncodeSave(p, {}, {100, 100})));
}

TEST(GrowthRecord, TextGoesBothWays) {
  GrowthDays days;
  AddGrowthDay(days, {2026, 6, 15, 23, 40, 42, 41, 43, 44});
  AddGrowthDay(days, {2026, 6, 16, 24, 100, 5, 0, 25, 20});
  // Each day becomes "YYYY-MM-DD" with zero-padded month and day, then the day count and five
  // values separated by single spaces, ending in '\n'.
  const std::string text = EncodeGrowth(days);
  EXPECT_EQ(text, "2026-06-15 23 40 42 41 43 44\n2026-06-16 24 100 5 0 25 20\n");
  EXPECT_EQ(DecodeGrowth(text), (GrowthRead{days, false}));
  // Empty text is not damage: it decodes to no days with Damaged false, the same as a
  // value-initialised GrowthRead.
  EXPECT_EQ(DecodeGrowth(""), GrowthRead{});
}

// The day counts read from a text, and whether anything of it was lost.
struct Readback {
  std::vector<int> days;
  bool damaged;
};

Readback ReadBack(std::string_view text) {
  const GrowthRead r = DecodeGrowth(text);
  Readback out{{}, r.Damaged};
  for (const GrowthDay& d : r.Days) out.days.push_back(d.DayCount);
  return out;
}

TEST(GrowthRecord, EveryLineThatIsADayIsRead) {
  struct Case {
    const char* what;
    const char* text;
    std::vector<int> days;
    bool damaged;
  } cases[] = {
      {"another system's line ends", "2026-06-15 23 40 42 41 43 44\r\n2026-06-16 24 1 1 1 1 1\r\n", {23, 24}, false},
      {"old line ends", "2026-06-15 23 40 42 41 43 44\r2026-06-16 24 1 1 1 1 1\r", {23, 24}, false},
      {"blank lines and blanks",
       "\n2026-06-15 23 40 42 41 43 44\n  \n\t2026-06-16  24 1\t1 1 1 1 \n\n",
       {23, 24},
       false},
      {"an editor's mark first",
       "\xEF\xBB\xBF"
       "2026-06-15 23 40 42 41 43 44\n",
       {23},
       false},
      {"the last line without its end", "2026-06-15 23 40 42 41 43 44\n2026-06-16 24 1 1 1 1 1", {23, 24}, false},
      {"two lines swapped",
       "2026-06-16 24 1 1 1 1 1\n2026-06-15 23 40 42 41 43 44\n2026-06-17 25 1 1 1 1 1\n",
       {23, 24, 25},
       false},
      {"a line of garbage",
       "2026-06-15 23 40 42 41 43 44\n\xff\xfe\x02\x01garbage\n2026-06-16 24 1 1 1 1 1\n",
       {23, 24},
       true},
      {"cut short", "2026-06-15 23 40 42 41 43 44\n2026-06-16 24 1 1", {23}, true},
      {"a value missing", "2026-06-15 23 40 42 41 43\n2026-06-16 24 1 1 1 1 1\n", {24}, true},
      {"one too many", "2026-06-15 23 40 42 41 43 44 9\n", {}, true},
      {"no such month", "2026-13-15 23 40 42 41 43 44\n", {}, true},
      {"a value past 100", "2026-06-15 23 40 420 41 43 44\n", {}, true},
      {"past any day count", "2026-06-15 99999999999999 40 42 41 43 44\n", {}, true},
      {"past a pet's life", "2026-06-15 100000 40 42 41 43 44\n", {}, true},
      {"a day twice: the later line counts", "2026-06-15 24 40 42 41 43 44\n2026-06-16 24 1 1 1 1 1\n", {24}, true},
  };
  // A day is kept only when its line holds a valid date and exactly six numbers in range. Line-end
  // style, blanks and order never count as damage. Lines come back sorted by day count, and a bad
  // line drops only itself.
  for (const Case& c : cases) {
    const Readback r = ReadBack(c.text);
    EXPECT_EQ(r.days, c.days) << c.what;
    EXPECT_EQ(r.damaged, c.damaged) << c.what;
  }
  // When a day count appears twice, the later line's values win: the second line's なかよし of 1
  // replaces 40.
  EXPECT_EQ(DecodeGrowth("2026-06-15 24 40 42 41 43 44\n2026-06-16 24 1 1 1 1 1\n").Days.back().Nakayoshi, 1);
}

TEST(GrowthRecord, ADayLivedAgainReplacesTheLaterOnesAndTenYearsAreKept) {
  GrowthDays days;
  // Here the fields are date, day count and なかよし, so なかよし equals the day for days 1 to 5.
  for (int d = 1; d <= 5; ++d) AddGrowthDay(days, {2026, 1, d, d, d, 0, 0, 0, 0});
  // Taken back to day 3 (an older save), the pet lives day 3 again.
  AddGrowthDay(days, {2026, 2, 1, 3, 77, 0, 0, 0, 0});
  // Adding day 3 again drops the old day 3 and everything after it before appending. Days 1 to 5
  // become 1, 2 and the new 3.
  ASSERT_EQ(days.size(), 3u);
  EXPECT_EQ(days.back().Nakayoshi, 77);
  // This adds kGrowthDaysKept more days to the three already held. The overflow leaves from the
  // front, so days 1 to 3 go and day 4 becomes the oldest.
  for (int d = 4; d < 4 + static_cast<int>(kGrowthDaysKept); ++d) AddGrowthDay(days, {2026, 1, 1, d, 0, 0, 0, 0, 0});
  ASSERT_EQ(days.size(), kGrowthDaysKept);
  EXPECT_EQ(days.front().DayCount, 4);
}

TEST(GrowthRecord, TenYearsAwayAreTenYearsOfLines) {
  TempDir dir;
  WritePet(dir.path, 23, 2027, 3, 1);
  // The record so far: days 1..23.
  GrowthDays before;
  // Before the replay the record holds 23 lines, all with values of 25, so lines from this earlier
  // record can be told apart from new mornings, whose なかよし is 40.
  for (int d = 1; d <= 23; ++d) AddGrowthDay(before, {2027, 2, d, d, 25, 25, 25, 25, 25});
  ASSERT_TRUE(WriteGrowthFile(dir.path, before));
  FakePlatform fp;
  fp.defaultDraw = 0;
  // 2027-03-01 to 2037-03-01: 3653 days with the leap days of 2028, 2032 and 2036.
  fp.At(2037, 3, 1, 12, 0);
  Program g(fp, dir.path);
  g.FirstShow();
  ASSERT_EQ(g.pet.StartupState, kStartRunning);
  // Each of the 3653 mornings replayed begins one day, so the day count goes from 23 to 3676.
  ASSERT_EQ(g.pet.DayCount, 23 + 3653);
  const auto lines = Lines(dir.path / kGrowthName);
  // There are 23 old lines plus 3653 new ones, 3676 in all. Only 3653 are kept, so the 23 old
  // lines are exactly the ones that fall off.
  ASSERT_EQ(lines.size(), 3653u);
  // The oldest days fell off the front; each line is a morning of the replay.
  EXPECT_EQ(lines.front().substr(0, 16), "2027-03-02 24 40");
  // The 16 characters include the space after 3676, so a longer day count starting with those
  // digits would not match.
  EXPECT_EQ(lines.back().substr(0, 16), "2037-03-01 3676 ");
  EXPECT_TRUE(fp.boxes.empty());
}

TEST(GrowthRecord, TheTickKeepsTheNewDayAtOnce) {
  TempDir dir;
  WritePet(dir.path, 23, 2026, 6, 15);
  FakePlatform fp;
  fp.defaultDraw = 0;
  // One minute before waking, the night since the noon save has begun no day.
  fp.At(2026, 6, 16, 7, 29);
  Program g(fp, dir.path);
  g.FirstShow();
  // The night away began no day; the file is not there yet.
  EXPECT_FALSE(std::filesystem::exists(dir.path / kGrowthName));
  fp.At(2026, 6, 16, 7, 30);
  // Only a single timer tick separates the two checks, with no close or save in between. The line
  // must be written by the tick that begins the day.
  g.Main().TimerFired("Timer1");
  // No record existed before, so the new day is the file's only line.
  EXPECT_EQ(Lines(dir.path / kGrowthName), (std::vector<std::string>{"2026-06-16 24 40 42 41 43 44"}));
}

TEST(GrowthRecord, AnOpenChartTakesInTheNewDay) {
  TempDir dir;
  WritePet(dir.path, 23, 2026, 6, 15);
  GrowthDays before;
  for (int d = 1; d <= 23; ++d) AddGrowthDay(before, {2026, 5, d, d, 25, 25, 25, 25, 25});
  ASSERT_TRUE(WriteGrowthFile(dir.path, before));
  FakePlatform fp;
  fp.defaultDraw = 0;
  fp.At(2026, 6, 16, 7, 29);
  Program g(fp, dir.path);
  g.FirstShow();
  g.Main().Click("KirokuMenu");
  // The reference is taken before the tick and read after it. The test passes only if the chart
  // the open window already holds takes in day 24.
  const ChartData& chart = *g.seichouKiroku->ChartFor("Chart");
  ASSERT_EQ(chart.days.back(), 23);
  const unsigned rev = g.seichouKiroku->C("Chart").Rev;
  fp.At(2026, 6, 16, 7, 30);
  g.Main().TimerFired("Timer1");
  EXPECT_EQ(chart.days.back(), 24);
  // Series 0 holds なかよし, whose value on the new day is the pet's 40.
  EXPECT_EQ(chart.lines[0].values.back(), 40);
  EXPECT_GT(g.seichouKiroku->C("Chart").Rev, rev) << "the shell must draw it again";
}

// Nineteen days as the program writes them: days 4..22, なかよし the day.
std::vector<std::string> NineteenDays() {
  std::vector<std::string> lines;
  for (int d = 4; d <= 22; ++d)
    lines.push_back("2026-05-" + std::string(d < 10 ? "0" : "") + std::to_string(d) + " " + std::to_string(d) + " " +
                    std::to_string(d) + " 1 1 1 1");
  return lines;
}

// The end string also follows the last line, so every joined text ends with a line end.
std::string JoinLines(const std::vector<std::string>& lines, const char* end) {
  std::string s;
  for (const std::string& l : lines) s += l + end;
  return s;
}

// The pet of day 23 starts the next morning: the record keeps what it could
// read, and what it could not is kept aside before the file is written over.
TEST(GrowthRecord, ReadsWhatItCanAndKeepsADamagedFileAside) {
  const std::vector<std::string> good = NineteenDays();
  std::vector<std::string> swapped = good, garbage = good;
  // This swaps days 9 and 10. Rewriting the record puts them back in order without counting as
  // damage.
  std::swap(swapped[5], swapped[6]);
  // Inserted at index 9, the garbage line sits between days 12 and 13.
  garbage.insert(garbage.begin() + 9, "Sorry, this line is mine");
  std::vector<std::string> kept = good;
  // There is no day 23 line before day 24: a gap in day counts is neither damage nor filled in.
  kept.push_back("2026-06-16 24 40 42 41 43 44");
  const std::string newDay = "2026-06-16 24 40 42 41 43 44";
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> want;  // after the next morning
    bool keptAside;
  } cases[] = {
      {"another system's line ends", JoinLines(good, "\r\n"), kept, false},
      {"a blank line at the end", JoinLines(good, "\n") + "\n", kept, false},
      {"two lines swapped", JoinLines(swapped, "\n"), kept, false},
      {"a line of garbage", JoinLines(garbage, "\n"), kept, true},
      {"cut short", "2026-06-13 21 1 1 1 1 1\n2026-06-14 22 1 1", {"2026-06-13 21 1 1 1 1 1", newDay}, true},
      {"not ours", "\x89PNG\r\n", {newDay}, true},
      // Days from a later life (the pet was taken back to an older save) go.
      {"days ahead of the pet",
       "2026-06-14 22 1 1 1 1 1\n2026-06-15 23 2 2 2 2 2\n2026-06-16 24 3 3 3 3 3\n2026-06-17 25 4 4 4 4 4\n",
       {"2026-06-14 22 1 1 1 1 1", "2026-06-15 23 2 2 2 2 2", newDay},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    WritePet(dir.path, 23, 2026, 6, 15);
    WriteText(dir.path / kGrowthName, c.text);
    FakePlatform fp;
    fp.defaultDraw = 0;
    // Noon is past the 7:30 wake, so starting the program begins day 24, and the record is
    // rewritten during FirstShow.
    fp.At(2026, 6, 16, 12, 0);
    Program g(fp, dir.path);
    g.FirstShow();
    EXPECT_EQ(g.pet.StartupState, kStartRunning);
    EXPECT_TRUE(fp.boxes.empty());
    EXPECT_EQ(Lines(dir.path / kGrowthName), c.want);
    const auto aside = dir.path / kGrowthDamagedName;
    EXPECT_EQ(std::filesystem::exists(aside), c.keptAside);
    if (c.keptAside) {
      // The kept copy holds exactly the bytes that were read, line ends and garbage included.
      EXPECT_EQ(ReadText(aside), c.text);
    }
  }
}

// What already lies under the damaged copy's name, or under the record's.
TEST(GrowthRecord, AKeptCopyNeverFollowsALinkNorReplacesWhatIsNotOurs) {
  // One good day and one unreadable line make the record count as damaged, so a copy must be kept
  // aside.
  const std::string damaged = "2026-06-14 22 1 1 1 1 1\nnot a day\n";
  const std::string newDay = "2026-06-16 24 40 42 41 43 44";
  enum class There { OlderCopy, Folder, Link, RecordIsALink };
  struct Case {
    const char* name;
    There there;
    bool written;  // the record holds the new day
  } cases[] = {
      {"an older damaged copy gives way to the newer", There::OlderCopy, true},
      {"a folder under the copy's name", There::Folder, false},
      {"a link under the copy's name", There::Link, false},
      {"the record a link to a file elsewhere", There::RecordIsALink, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    WritePet(dir.path, 23, 2026, 6, 15);
    const auto record = dir.path / kGrowthName, aside = dir.path / kGrowthDamagedName;
    const auto elsewhere = dir.path / "elsewhere.txt";
    // The link target holds the same text, so any read or write through a link would show up when
    // this file is compared afterwards.
    WriteText(elsewhere, damaged);
    WriteText(record, damaged);
    switch (c.there) {
      case There::OlderCopy:
        WriteText(aside, "an older copy\n");
        break;
      case There::Folder:
        std::filesystem::create_directory(aside);
        break;
      case There::Link:
        std::filesystem::create_symlink(elsewhere, aside);
        break;
      case There::RecordIsALink:
        // create_symlink fails when the path exists, so the plain record file is removed first.
        std::filesystem::remove(record);
        std::filesystem::create_symlink(elsewhere, record);
        break;
    }
    FakePlatform fp;
    fp.defaultDraw = 0;
    fp.At(2026, 6, 16, 12, 0);
    Program g(fp, dir.path);
    g.FirstShow();
    ASSERT_EQ(g.pet.StartupState, kStartRunning);
    // Whatever the link points to is never read or written.
    EXPECT_EQ(ReadText(elsewhere), damaged);
    // In every case the record ends up a plain file or untouched, never a link.
    EXPECT_FALSE(std::filesystem::is_symlink(record));
    // When the copy's name is taken by a folder or a link, the damaged record is left as it was
    // rather than written over without its copy.
    if (c.written) {
      EXPECT_EQ(Lines(record).back(), newDay);
    } else {
      EXPECT_EQ(ReadText(record), damaged);
    }
    switch (c.there) {
      case There::OlderCopy:
        EXPECT_EQ(ReadText(aside), damaged);
        break;
      case There::Folder:
        // symlink_status looks at the entry itself, so a link to a folder would not pass as a
        // folder.
        EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::symlink_status(aside)));
        break;
      case There::Link:
      // When the record is a link, the link itself ends up under the copy's name, still pointing
      // at the same target, and a plain file takes the record's place.
      case There::RecordIsALink:
        EXPECT_TRUE(std::filesystem::is_symlink(aside));
        EXPECT_EQ(std::filesystem::read_symlink(aside), elsewhere);
        break;
    }
  }
}

TEST(GrowthRecord, ANewPetDoesNotWriteOverTheRecordBeforeHeHasAName) {
  TempDir dir;
  // There is no save file here, only a record, so the program starts as a new pet.
  WriteText(dir.path / kGrowthName, "2026-06-14 22 1 1 1 1 1\n");
  FakePlatform fp;
  fp.defaultDraw = 0;
  Program g(fp, dir.path);
  g.FirstShow();  // no save: a new pet, the story first
  ASSERT_NE(g.pet.StartupState, kStartRunning);
  // A tick during the startup story must leave the existing record byte for byte.
  g.Main().TimerFired("Timer1");
  EXPECT_EQ(ReadText(dir.path / kGrowthName), "2026-06-14 22 1 1 1 1 1\n");
}

}  // namespace
}  // namespace mofu
