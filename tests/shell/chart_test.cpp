// The growth record's chart as drawn: values upward, days across.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <climits>
#include <vector>

#include "program/program.h"
#include "saved_pet.h"
#include "sim/calendar.h"
#include "state/namecode.h"
#include "state/record_ranges.h"
#include "ui/chartview.h"
#include "ui/formwidget.h"
#include "world/seichou_kiroku.h"

namespace mofu {
namespace {

// How many pixels of a column are near `rgb`.
int Inked(const QImage& img, int x, int yFrom, int yTo, QRgb rgb) {
  int n = 0;
  for (int y = yFrom; y < yTo; ++y) {
    const QColor c = img.pixelColor(x, y);
    if (std::abs(c.red() - qRed(rgb)) < 40 && std::abs(c.green() - qGreen(rgb)) < 40 &&
        std::abs(c.blue() - qBlue(rgb)) < 40)
      ++n;
  }
  return n;
}

TEST(GrowthChart, HighValuesAreDrawnHighAndTheLatestDayOnTheRight) {
  SavedPetDesktop d([](Program& seed) { seed.pet.NameCode = MakeNameCode("b", [] { return 1; }); });
  // なかよし at 100 all along; たいじゅう climbing from 0 to 100 over the days.
  for (int day = 1; day <= 101; ++day) AddGrowthDay(d.game->Growth, {2026, 1, 1, day, 100, 50, 50, 50, day - 1});
  d.game->form1->Click("KirokuMenu");
  d.game->seichouKiroku->Click("SpanAll");
  d.plat.SyncAll();
  QWidget* chart = d.plat.WidgetFor(*d.game->seichouKiroku)->ComponentWidget("Chart");
  ASSERT_TRUE(chart);
  const QImage img = chart->grab().toImage();
  const int h = img.height(), w = img.width();
  const QRgb pink = 0xE0457B, purple = 0x8E5BC8;
  // なかよし along the top quarter at the left, the middle and the right.
  for (int x : {w / 8, w / 2, w * 7 / 8}) EXPECT_GT(Inked(img, x, 0, h / 4, pink), 0) << x;
  // たいじゅう low at the left, high at the right.
  EXPECT_GT(Inked(img, w / 8, h / 2, h, purple), 0);
  EXPECT_EQ(Inked(img, w / 8, 0, h / 4, purple), 0);
  EXPECT_GT(Inked(img, w * 15 / 16, 0, h / 4, purple), 0);
}

QImage ChartImage(SavedPetDesktop& d, const char* span) {
  d.game->seichouKiroku->Click(span);
  d.plat.SyncAll();
  QWidget* chart = d.plat.WidgetFor(*d.game->seichouKiroku)->ComponentWidget("Chart");
  return chart ? chart->grab().toImage() : QImage();
}

int InkedAnywhere(const QImage& img, QRgb rgb) {
  int n = 0;
  for (int x = 0; x < img.width(); ++x) n += Inked(img, x, 0, img.height(), rgb);
  return n;
}

TEST(GrowthChart, DaysAtTheEndsOfAnIntAreDrawnAndTheDrawingEnds) {
  const std::vector<int> cases[] = {
      {INT_MAX - 1, INT_MAX}, {INT_MIN, INT_MAX}, {INT_MIN, INT_MIN + 1}, {INT_MAX}, {-5, 0, 3}, {1, 99999},
  };
  for (const std::vector<int>& days : cases) {
    SCOPED_TRACE(std::to_string(days.front()) + ".." + std::to_string(days.back()));
    SavedPetDesktop d([](Program& seed) { seed.pet.NameCode = MakeNameCode("b", [] { return 1; }); });
    for (int day : days) AddGrowthDay(d.game->Growth, {2026, 1, 1, day, 60, 50, 50, 50, 10});
    d.game->form1->Click("KirokuMenu");
    for (const char* span : {"SpanMonth", "SpanAll"}) {
      const QImage img = ChartImage(d, span);
      ASSERT_FALSE(img.isNull());
      EXPECT_GT(InkedAnywhere(img, 0xE0457B), 0) << span;
    }
  }
}

// A save with its day count at either end of its word, the morning after.
TEST(GrowthChart, ADayCountAtEitherEndOfItsWordIsChartedWithinALife) {
  for (int32_t end : {INT_MIN, -1, 0, INT_MAX - 1, INT_MAX}) {
    SCOPED_TRACE(end);
    SavedPetDesktop d([end](Program& seed) {
      seed.pet.NameCode = MakeNameCode("b", [] { return 1; });
      seed.pet.DayCount = end;
    });
    NewDay(*d.game);
    d.game->form1->Click("KirokuMenu");
    const ChartData& chart = *d.game->seichouKiroku->ChartFor("Chart");
    ASSERT_EQ(chart.days.size(), 1u);
    EXPECT_GE(chart.days[0], 1);
    EXPECT_LE(chart.days[0], kLongestLife);
    const QImage img = ChartImage(d, "SpanAll");
    EXPECT_GT(InkedAnywhere(img, 0xE0457B), 0);
  }
}

constexpr QRgb kLineColours[] = {0xE0457B, 0x2E9E4F, 0x3C6FD8, 0xE08A1E, 0x8E5BC8};

// After a long absence the values meet: every line must still be seen.
TEST(GrowthChart, LinesOfOneValueAreEachSeen) {
  for (int scale : {1, 2, 3}) {
    SCOPED_TRACE(scale);
    SavedPetDesktop d([](Program& seed) { seed.pet.NameCode = MakeNameCode("b", [] { return 1; }); }, scale);
    for (int day = 1; day <= 30; ++day) {
      const int v = day < 10 ? 20 + 5 * day : 50;
      AddGrowthDay(d.game->Growth, {2026, 1, 1, day, v, v, v, v, day < 10 ? 10 : 50});
    }
    for (int edge : {0, 100})
      for (int day = 31; day <= 60; ++day)
        AddGrowthDay(d.game->Growth, {2026, 1, 1, day + (edge ? 30 : 0), edge, edge, edge, edge, edge});
    d.game->form1->Click("KirokuMenu");
    for (const char* span : {"SpanMonth", "SpanAll"}) {
      const QImage img = ChartImage(d, span);
      ASSERT_FALSE(img.isNull());
      // The right half: values at 0, then at 100, all five the same.
      for (QRgb c : kLineColours) {
        int n = 0;
        for (int x = img.width() / 2; x < img.width() * 9 / 10; ++x) n += Inked(img, x, 0, img.height(), c);
        EXPECT_GT(n, img.width() / 4) << span << " " << std::hex << c;
      }
    }
  }
}

// How far a colour reaches across the image.
int Reach(const QImage& img, QRgb rgb) {
  int lo = img.width(), hi = -1;
  for (int x = 0; x < img.width(); ++x)
    if (Inked(img, x, 0, img.height(), rgb)) lo = std::min(lo, x), hi = std::max(hi, x);
  return hi < lo ? 0 : hi - lo + 1;
}

TEST(GrowthChart, ADayAloneIsAStrokeForEveryValue) {
  for (int scale : {1, 2, 3}) {
    SCOPED_TRACE(scale);
    SavedPetDesktop d([](Program& seed) { seed.pet.NameCode = MakeNameCode("b", [] { return 1; }); }, scale);
    AddGrowthDay(d.game->Growth, {2026, 1, 1, 1, 25, 25, 25, 25, 25});
    d.game->form1->Click("KirokuMenu");
    const QImage img = ChartImage(d, "SpanMonth");
    for (QRgb c : kLineColours) EXPECT_GE(Reach(img, c), 16 * scale) << std::hex << c;
  }
}

// The last day count ends where the lines and the page's rules end, at its
// tick, and leaves the margin before the page's edge free.
TEST(GrowthChart, TheLastDayCountKeepsClearOfThePagesEdge) {
  for (int scale : {1, 2, 3}) {
    SCOPED_TRACE(scale);
    SavedPetDesktop d([](Program& seed) { seed.pet.NameCode = MakeNameCode("b", [] { return 1; }); }, scale);
    for (int day = 1; day <= 45; ++day) AddGrowthDay(d.game->Growth, {2026, 1, 1, day, 50, 50, 50, 50, 25});
    d.game->form1->Click("KirokuMenu");
    const QImage img = ChartImage(d, "SpanMonth");
    const int h = img.height();
    auto rightmost = [&](int yFrom, int yTo, int tolerance) {
      int right = -1;
      for (int x = 0; x < img.width(); ++x)
        for (int y = yFrom; y < yTo; ++y) {
          const QColor c = img.pixelColor(x, y);
          if (std::abs(c.red() - 0x6A) < tolerance && std::abs(c.green() - 0x60) < tolerance &&
              std::abs(c.blue() - 0x58) < tolerance)
            right = x;
        }
      return right;
    };
    // The ticks stand just below the lines; the counts, smoothed edges and
    // all, below them.
    const int tick = rightmost(h - 14 * scale, h - 12 * scale, 40);
    const int count = rightmost(h - 11 * scale, h, 120);
    ASSERT_GE(tick, 0);
    EXPECT_LE(count, tick);
  }
}

TEST(GrowthChart, DayCountsAlongTheBottomKeepTheirRoom) {
  struct Case {
    int across, room, gap, want;
  } cases[] = {{29, 220, 34, 5},          {364, 220, 34, 100},           {3652, 220, 34, 1000},
               {2, 220, 34, 1},           {3652, 660, 34, 200},          {INT_MAX, 220, 34, 500000000},
               {INT_MAX, 1, 34, INT_MAX}, {INT_MAX, 1, INT_MAX, INT_MAX}};
  for (const Case& c : cases) EXPECT_EQ(DayLabelStep(c.across, c.room, c.gap), c.want) << c.across << " " << c.room;
}

}  // namespace
}  // namespace mofu
