// せいちょうきろく: the growth record as lines over the days.
#include "world/seichou_kiroku.h"

#include <gtest/gtest.h>

#include <vector>

#include "fake_platform.h"
#include "program/program.h"
#include "program/tform1.h"

namespace mofu {
namespace {

struct Kiroku : ::testing::Test {
  FakePlatform fp;
  Program g{fp};
  TSeichouKiroku& w = *g.seichouKiroku;
  // Days 1..n, なかよし the day count (capped at 100), the others fixed.
  void Grow(int n) {
    for (int d = 1; d <= n; ++d) AddGrowthDay(g.Growth, {2026, 1, 1, d, d > 100 ? 100 : d, 20, 30, 40, 50});
  }
  std::vector<int> Days() const { return w.ChartFor("Chart")->days; }
};

TEST_F(Kiroku, OpensFromTheMenuOverThePetOnTheLastThirtyDays) {
  Grow(400);
  g.form1->SetPosition(300, 200);
  g.Main().Click("KirokuMenu");
  EXPECT_EQ(fp.shown.back(), "TSeichouKiroku");
  // Frames centred on frames: the pet's window has a menu bar, this one none.
  const Size main = fp.FrameSize(*g.form1), own = fp.FrameSize(w);
  EXPECT_EQ(w.Left(), 300 + (main.width - own.width) / 2);
  EXPECT_EQ(w.Top(), 200 + (main.height - own.height) / 2);
  const ChartData& c = *w.ChartFor("Chart");
  ASSERT_EQ(c.days.size(), 30u);
  EXPECT_EQ(c.days.front(), 371);
  EXPECT_EQ(c.days.back(), 400);
  ASSERT_EQ(c.lines.size(), 5u);
  EXPECT_EQ(c.lines[0].values.back(), 100);  // なかよし
  EXPECT_EQ(c.lines[4].values.back(), 50);   // たいじゅう
  EXPECT_TRUE(w.C("SpanMonth").Checked);
  EXPECT_FALSE(w.IsVisible("Empty"));
}

TEST_F(Kiroku, TheButtonsChooseTheSpan) {
  Grow(400);
  g.ShowForm(w);
  struct Case {
    const char* button;
    int first, count;
  } cases[] = {{"SpanYear", 36, 365}, {"SpanAll", 1, 400}, {"SpanMonth", 371, 30}};
  for (const Case& c : cases) {
    const unsigned rev = w.C("Chart").Rev;
    w.Click(c.button);
    EXPECT_TRUE(w.C(c.button).Checked) << c.button;
    EXPECT_GT(w.C("Chart").Rev, rev) << c.button << ": the shell must draw it again";
    ASSERT_EQ(Days().size(), static_cast<size_t>(c.count)) << c.button;
    EXPECT_EQ(Days().front(), c.first) << c.button;
  }
}

TEST_F(Kiroku, TheSpanCountsDaysNotLines) {
  // Days 1..10, then a gap (kills before the record was written), then 50..60.
  for (int d : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60})
    AddGrowthDay(g.Growth, {2026, 1, 1, d, 1, 1, 1, 1, 1});
  g.ShowForm(w);
  EXPECT_EQ(Days(), (std::vector<int>{50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60}));
}

TEST_F(Kiroku, AnEmptyRecordSaysSo) {
  g.ShowForm(w);
  EXPECT_TRUE(Days().empty());
  EXPECT_TRUE(w.IsVisible("Empty"));
  EXPECT_FALSE(w.IsVisible("Label2"));
  w.Click("SpeedButton3");
  EXPECT_EQ(fp.hidden.back(), "TSeichouKiroku");
}

}  // namespace
}  // namespace mofu
