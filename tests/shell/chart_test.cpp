// The growth record's chart as drawn: values upward, days across.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "program/program.h"
#include "saved_pet.h"
#include "state/namecode.h"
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

TEST(GrowthChart, DayCountsAlongTheBottomKeepTheirRoom) {
  struct Case {
    int across, room, gap, want;
  } cases[] = {{29, 220, 34, 5}, {364, 220, 34, 100}, {3652, 220, 34, 1000}, {2, 220, 34, 1}, {3652, 660, 34, 200}};
  for (const Case& c : cases) EXPECT_EQ(DayLabelStep(c.across, c.room, c.gap), c.want) << c.across << " " << c.room;
}

}  // namespace
}  // namespace mofu
