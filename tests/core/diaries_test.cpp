// The pet's diary window and the friends' diary.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game.h"
#include "fake_platform.h"
#include "program/program.h"
#include "sim/calendar.h"
#include "sim/tick.h"
#include "state/diary.h"
#include "world/diary_pages.h"
#include "world/friend_nikki.h"
#include "world/mofuman_nikki.h"

namespace mofu {
namespace {

// One entry as the window reads it: the hour and minute of the entry and the event code whose text
// follows the time.
struct At {
  int hour, minute, code;
};

// A log of whole days written by the diary writer, one vector of entries a day.
void WriteDays(Pet& p, const std::vector<std::vector<At>>& days, int year = 126) {
  // Every byte goes back to 0xFF and the length to zero, so the first push writes at offset 0 into
  // an otherwise unwritten log.
  p.DiaryLog.fill(0xFF);
  p.DiaryLength = 0;
  int day = 1;
  for (const auto& entries : days) {
    // Zeroing the day's count makes the next push write a fresh day header, as the diary tick does
    // at midnight. Without it every entry would fall under the first day's header, and the
    // sixteenth would be dropped.
    p.DiaryToday = 0;
    // Month 5 reads as 6月, the weekday is (day+1)%7 and rain is day%2. So day 4 becomes 金 and はれ,
    // and day 3 becomes 木 and あめ, as NikkiTest expects.
    for (const At& e : entries)
      PushDiaryAt(p, DiaryStamp{year, 5, day, (day + 1) % 7, day % 2, e.hour, e.minute}, e.code);
    ++day;
  }
}

// Repeats one formatted line n times, for pages made of identical entries.
std::string Lines(int n, const std::string& line) {
  std::string s;
  for (int i = 0; i < n; ++i) s += line;
  return s;
}

// Times are set in five columns: a blank pads a one-digit hour and a zero pads a one-digit minute,
// then five blanks come before the text. Up to seven entries, each is followed by a blank line.
// From eight on, each takes a single line.
TEST(DiaryPage, EntriesReadAsTheWindowShowsThem) {
  // The closing line that follows a fifteenth entry, with no line break of its own.
  const std::string full = "ページがたりないので今日はここでおしまい";
  struct Case {
    const char* name;
    std::vector<At> entries;
    std::string text;
  } cases[] = {
      {"blank before a one-digit hour, zero before a one-digit minute",
       {{9, 5, 47}},
       " 9:05     おはようございます！\n\n"},
      {"two-digit hour and minute, a few entries spaced out",
       {{13, 40, 2}, {21, 0, 46}},
       "13:40     遊びに出発！\n\n21:00     おやすみなさい…\n\n"},
      {"seven entries are still spaced out", std::vector<At>(7, {10, 10, 3}), Lines(7, "10:10     帰ってきたよ\n\n")},
      {"eight entries are one a line", std::vector<At>(8, {10, 10, 3}), Lines(8, "10:10     帰ってきたよ\n")},
      {"a code without text keeps its time", {{0, 0, 29}}, " 0:00     \n\n"},
      {"the fifteenth entry closes the page", std::vector<At>(15, {23, 59, 12}),
       Lines(15, "23:59     パラゴン城へ！\n") + full},
  };
  // Each case writes a single day at offset 0, so DiaryPageText reads its page from byte 0.
  for (const Case& c : cases) {
    Pet p;
    WriteDays(p, {c.entries});
    EXPECT_EQ(DiaryPageText(p.DiaryLog, 0), c.text) << c.name;
  }
}

TEST(DiaryPage, EveryEventCodeHasItsText) {
  // A few codes across the table, and the names that follow it.
  const std::pair<int, const char*> cases[] = {
      {2, "遊びに出発！"},
      {12, "パラゴン城へ！"},
      {28, "くんしょうを手にいれたよ！！！"},
      {32, "キュンちゃんがあそびにきたよ！"},
      {53, "おこづかいでパインをたべたよ"},
      {66, "オニオン君があそびにきたよ！"},
      {68, "日記のページがないのでおしまい"},
      {69, "日"},
      {75, "土"},
      {76, "はれ"},
      {77, "あめ"},
      {0, ""},
      {31, ""},
  };
  // Codes 69 to 75 are weekday names from Sunday, and 76 and 77 are weather words. Codes 0 and 31
  // must give an empty string, not a null, for EXPECT_STREQ to pass.
  for (auto [code, text] : cases) EXPECT_STREQ(DiaryText[code], text) << code;
}

// A header keeps only three bits of year-98: 2018 gives 20&7=4, 2025 gives 27&7=3 and 2026 gives
// 28&7=4. DiaryYears, counting back from the current year 126, must still read the first day as
// 118 and not 126.
TEST(DiaryPage, DateLineAndYearsAcrossTheEightYearWrap) {
  Pet p;
  // 2025 and 2026 share no header nibble; 2018 and 2026 do.
  p.DiaryLog.fill(0xFF);
  p.DiaryLength = 0;
  // Each day has one entry, a 3-byte header plus a 3-byte entry, which puts the day starts at 0, 6
  // and 12.
  const DiaryStamp days[] = {{118, 0, 1, 1, 0, 8, 0}, {125, 11, 31, 3, 1, 8, 0}, {126, 0, 1, 4, 0, 8, 0}};
  for (const DiaryStamp& d : days) {
    p.DiaryToday = 0;
    PushDiaryAt(p, d, 47);
  }
  const auto starts = DiaryDayStarts(p.DiaryLog);
  ASSERT_EQ(starts, (std::vector<int>{0, 6, 12}));
  EXPECT_EQ(DiaryYears(p.DiaryLog, starts, 126), (std::vector<int>{118, 125, 126}));
  // Month 11 reads as 12月, weekday 3 as 水 and rain 1 as あめ.
  EXPECT_EQ(DiaryDateLine(p.DiaryLog, starts[1], 125), "2025年 12月 31日(水)  あめ");
  EXPECT_EQ(DiaryDateLine(p.DiaryLog, starts[2], 126), "2026年 1月 1日(木)  はれ");
}

// Runs the whole program on a fake platform with the diary item owned and its icon shown, so a
// click opens the window as a user's would.
class NikkiTest : public ::testing::Test {
 protected:
  FakePlatform fp;
  Program g{fp};
  Pet& p = g.pet;
  TMofumanNikki& w = *g.mofumanNikki;

  NikkiTest() {
    // With the year at 126 the newest day reads as 2026.
    p.Year = 126;
    p.Items = kItemMofuDiary;
    g.form1->Show("ItemMofuman");
  }
  void Open() { g.form1->Click("ItemMofuman"); }
  // Sets the page bar and then raises its change handler, which redraws Label1 to Label3 for that
  // page.
  void Turn(int page) {
    w.SetValue("NikkiBar", page);
    w.ValueChanged("NikkiBar", page);
  }
};

TEST_F(NikkiTest, OpensOnTheNewestDayAndTurnsBack) {
  WriteDays(p, {{{7, 0, 47}}, {}, {{8, 30, 45}, {12, 0, 37}}, {{9, 5, 2}}});
  p.SeOn = 1;
  Open();
  EXPECT_TRUE(w.Visible());
  // With SeOn set, opening plays exactly one beep.
  EXPECT_EQ(fp.waves, std::vector<std::string>{"Beep.wav"});
  // The day without entries has no page: three days.
  EXPECT_EQ(w.Days(), 3);
  EXPECT_TRUE(w.IsVisible("NikkiBar"));
  // Three pages give bar positions 0 to 2.
  EXPECT_EQ(w.C("NikkiBar").Max, 2);
  // Label3 numbers pages from the oldest day, so the newest of three is -3-.
  EXPECT_EQ(w.Text("Label3"), "-3-");
  EXPECT_EQ(w.Text("Label1"), "2026年 6月 4日(金)  はれ");
  EXPECT_EQ(w.Text("Label2"), " 9:05     遊びに出発！\n\n");
  Turn(1);
  EXPECT_EQ(w.Text("Label3"), "-2-");
  EXPECT_EQ(w.Text("Label1"), "2026年 6月 3日(木)  あめ");
  EXPECT_EQ(w.Text("Label2"), " 8:30     にっきかいし！\n\n12:00     ふりかけごはんを食べたよ\n\n");
  // Reopening jumps to the newest day again.
  w.Click("SpeedButton3");
  EXPECT_FALSE(w.Visible());
  Open();
  EXPECT_EQ(w.Text("Label3"), "-3-");
}

// One day leaves nothing to turn, so the bar stays hidden. An emptied log gives zero days and
// blank labels.
TEST_F(NikkiTest, OneDayHidesTheBarAndAnEmptyLogShowsABlankPage) {
  WriteDays(p, {{{7, 0, 47}}});
  Open();
  EXPECT_FALSE(w.IsVisible("NikkiBar"));
  EXPECT_EQ(w.Text("Label3"), "-1-");
  w.Click("SpeedButton3");
  // The log is emptied while the window is closed, and the next open reads it again.
  p.DiaryLog.fill(0xFF);
  p.DiaryLength = 0;
  Open();
  EXPECT_EQ(w.Days(), 0);
  EXPECT_FALSE(w.IsVisible("NikkiBar"));
  EXPECT_EQ(w.Text("Label2"), "");
  EXPECT_EQ(w.Text("Label3"), "");
}

TEST_F(NikkiTest, AFullLogEndsWithItsClosingPage) {
  p.DiaryLog.fill(0xFF);
  p.DiaryLength = 0;
  int days = 0;
  // Days of 15 entries (3 + 45 = 48 bytes each) are pushed until the length reaches kDiaryClosed.
  // The inner check stops mid-day once the log closes. Month and day cycle through 28-day months,
  // so every stamp is a real date.
  for (int day = 0; p.DiaryLength != kDiaryClosed; ++day, ++days) {
    p.DiaryToday = 0;
    for (int e = 0; e < 15 && p.DiaryLength != kDiaryClosed; ++e)
      PushDiaryAt(p, DiaryStamp{126, day / 28 % 12, day % 28 + 1, day % 7, 0, 6 + e, 0}, 2);
  }
  Open();
  // Every day written has its page, the partly filled last one included.
  EXPECT_EQ(w.Days(), days);
  const std::string& text = w.Text("Label2");
  const size_t end = text.rfind("日記のページがないのでおしまい");
  ASSERT_NE(end, std::string::npos);
  // Only newlines may follow the closing text, so it ends the final page.
  EXPECT_EQ(text.find_first_not_of('\n', end + std::string("日記のページがないのでおしまい").size()),
            std::string::npos);
  EXPECT_EQ(w.Text("Label3"), "-" + std::to_string(days) + "-");
}

TEST_F(NikkiTest, ClosingPutsTheMainWindowBackOnTop) {
  WriteDays(p, {{{7, 0, 47}}});
  p.AlwaysOnTop = 1;
  Open();
  // Cleared after opening, so only what the close sets is recorded.
  fp.topMost.clear();
  w.Click("SpeedButton3");
  EXPECT_TRUE(fp.topMost["TForm1"]);
}

// Level 0 splits at noon, level 1 names parts of the day, and level 2 gives the hour with すぎ.
// Level 3 rounds minutes to the nearest ten, with five going down: 13:28 gives 13時30分, 13:25 gives
// 13時20分, 13:57 gives 14時, and 23:58 wraps to 0時.
TEST(FriendDiaryTime, WordsByLevel) {
  struct Case {
    int level, hour, minute;
    const char* words;
  } cases[] = {
      {0, 11, 59, "午前中に"},  {0, 12, 0, "午後に"},        {1, 0, 10, "夜中に"},        {1, 3, 59, "夜中に"},
      {1, 4, 0, "朝に"},        {1, 11, 0, "朝に"},          {1, 12, 0, "昼に"},          {1, 14, 59, "昼に"},
      {1, 15, 0, "夕方に"},     {1, 18, 0, "夕方に"},        {1, 19, 0, "夜に"},          {2, 7, 45, "7時すぎに"},
      {3, 13, 57, "14時ごろ"},  {3, 13, 28, "13時30分ごろ"}, {3, 13, 25, "13時20分ごろ"}, {3, 23, 58, "0時ごろ"},
      {3, 9, 6, "9時10分ごろ"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FriendDiaryTime(c.level, c.hour, c.minute), c.words) << c.level << " " << c.hour << ":" << c.minute;
}

// A reading adds one use, and the level rises one step when the new count reaches 2, 6 or 15.
// Level 2 at 13 uses stays at 2 with 14; at 14 it reaches 15 and level 3. Level 2 at 30 still
// rises only to 3. A second reading the same day changes nothing, and every case ends with the day
// marked as used.
TEST(FriendDiaryLevel, OneStepADayAfterEnoughReadings) {
  struct Case {
    int level, uses, usedToday;
    int level2, uses2;
  } cases[] = {
      {0, 0, 0, 0, 1},   {0, 1, 0, 1, 2},   {1, 5, 0, 2, 6}, {1, 4, 0, 1, 5},   {2, 14, 0, 3, 15},
      {2, 13, 0, 2, 14}, {3, 40, 0, 3, 15}, {0, 1, 1, 0, 1}, {2, 30, 0, 3, 31},
  };
  for (const Case& c : cases) {
    Pet p;
    p.FriendDiaryLevel = c.level, p.FriendDiaryUses = c.uses, p.FriendDiaryUsedToday = c.usedToday;
    CountFriendDiaryUse(p);
    EXPECT_EQ(p.FriendDiaryLevel, c.level2) << c.level << "/" << c.uses;
    EXPECT_EQ(p.FriendDiaryUses, c.uses2) << c.level << "/" << c.uses;
    EXPECT_EQ(p.FriendDiaryUsedToday, 1);
  }
}

class FNikkiTest : public ::testing::Test {
 protected:
  FakePlatform fp;
  Program g{fp};
  Pet& p = g.pet;
  TFNikki& w = *g.friendNikki;

  void Open() { g.form1->Click("ItemFriend"); }
  // Names of the visitor portraits now shown, in the order listed.
  std::vector<std::string> Portraits() const {
    std::vector<std::string> out;
    for (const char* n : {"IQCHAN", "IJINNIN", "ITAMA", "ISABON", "IKOKKO", "IONION", "IUNNON"})
      if (w.IsVisible(n)) out.push_back(n);
    return out;
  }
};

// Visitor 5 with two recorded visits is named as コッコおじさん with his portrait. Visitor 3 has never
// come, so the name reads だれか and the IUNNON portrait is shown.
TEST_F(FNikkiTest, NamesAKnownVisitorAndHidesAStranger) {
  p.VisitHour = 13, p.VisitMinute = 28;
  p.FriendDiaryLevel = 3;
  p.TodayVisitor = 5;
  p.KokkoVisits = 2;
  Open();
  EXPECT_EQ(w.Text("LabelTime"), "13時30分ごろ");
  EXPECT_EQ(w.Text("WelName"), "(コッコおじさん)");
  EXPECT_EQ(Portraits(), std::vector<std::string>{"IKOKKO"});
  EXPECT_EQ(w.Text("Label3"), "くるみたいです。");
  EXPECT_FALSE(w.IsVisible("Label2"));
  EXPECT_TRUE(w.IsVisible("NLevel3"));
  // SpeedButton1 closes the window before it is opened again.
  w.Click("SpeedButton1");
  p.TodayVisitor = 3;  // エッグちゃん has never come
  Open();
  EXPECT_EQ(w.Text("WelName"), "(だれか)");
  EXPECT_EQ(Portraits(), std::vector<std::string>{"IUNNON"});
}

TEST_F(FNikkiTest, LateNightWordingMovesLeftAndBack) {
  p.VisitHour = 2, p.VisitMinute = 0;
  p.FriendDiaryLevel = 1;
  p.TodayVisitor = 1;
  Open();
  EXPECT_EQ(w.Text("LabelTime"), "夜中に");
  const int lateLeft = w.C("LabelTime").Left;
  // The late-night wording sits further left, at 52, and moves back right for 夜に.
  EXPECT_EQ(lateLeft, 52);
  p.VisitHour = 20;
  Open();
  EXPECT_EQ(w.Text("LabelTime"), "夜に");
  EXPECT_GT(w.C("LabelTime").Left, lateLeft);
}

// VisitHour -1 means no visit today. Whereabouts 2 at 23:00 gives the wording for hours when
// nobody comes; at hour 0 the plain regret is shown.
TEST_F(FNikkiTest, NoVisitShowsOnlyTheRegretAndCountsNothing) {
  struct Case {
    int whereabouts, hour;
    const char* text;
  } cases[] = {
      {0, 15, "きょうはだれも\nこないようです\n\n　ざんねん…"},
      {2, 23, "この時間は\n だれもこない\n  みたいです\n\n　ざんねん…"},
      {2, 0, "きょうはだれも\nこないようです\n\n　ざんねん…"},
  };
  for (const Case& c : cases) {
    p.VisitHour = -1;
    p.Whereabouts = c.whereabouts;
    p.Hour = c.hour;
    p.FriendDiaryLevel = 2;
    p.FriendDiaryUses = 14;
    p.FriendDiaryUsedToday = 0;
    Open();
    EXPECT_EQ(w.Text("Label2"), c.text);
    EXPECT_TRUE(w.IsVisible("Label2"));
    for (const char* hidden : {"Label1", "LabelTime", "Label4", "WelName", "Label3"})
      EXPECT_FALSE(w.IsVisible(hidden)) << hidden;
    EXPECT_TRUE(Portraits().empty());
    // The level stays at 2 although 14 uses would reach 15, and the day is not marked as used: a
    // day without a visit counts nothing.
    EXPECT_TRUE(w.IsVisible("NLevel2"));
    EXPECT_FALSE(w.IsVisible("NLevel3"));
    EXPECT_EQ(p.FriendDiaryUsedToday, 0);
  }
}

}  // namespace
}  // namespace mofu
