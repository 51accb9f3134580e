// The diary, the friends' diary and the ending through the Qt shell.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "core/game.h"
#include "program/program.h"
#include "saved_pet.h"
#include "sim/calendar.h"
#include "sim/tick.h"
#include "state/diary.h"
#include "state/namecode.h"
#include "ui/assets.h"
#include "ui/formwidget.h"
#include "ui/qtplatform.h"
#include "world/ending.h"
#include "world/friend_nikki.h"
#include "world/mofuman_nikki.h"

namespace mofu {
namespace {

// A saved pet with both diaries, the medal and three days in his diary.
struct WorldShell : SavedPetDesktop {
  // The seed gives the pet a name code, three items and three diary days, 14 to 16, pushed onto a
  // log first filled with 0xFF. The weekday field is (day + 1) % 7, so day 15 gets 2, which the
  // scroll test reads back as 火.
  WorldShell()
      : SavedPetDesktop([](Program& seed) {
          seed.pet.NameCode = MakeNameCode("a", [] { return 1; });
          seed.pet.Items = kItemMofuDiary | kItemFriendDiary | kItemMedal;
          seed.pet.DaysSinceStart = 3;
          Pet& p = seed.pet;
          p.DiaryLog.fill(0xFF);
          p.DiaryLength = p.DiaryToday = 0;
          for (int day = 14; day <= 16; ++day) {
            p.DiaryToday = 0;
            PushDiaryAt(p, DiaryStamp{126, 11, day, (day + 1) % 7, 0, 8, day}, 47);
          }
        }) {}
  FormWidget& Widget(Form& f) { return *plat.WidgetFor(f); }
  // Asserts that the item exists and is shown before clicking. A failed assertion returns only
  // from this helper, so the calling test goes on and fails at its own checks. SyncAll afterwards
  // lets the test see the windows as the click left them.
  void ClickItem(const char* name) {
    QWidget* item = Widget(*game->form1).ComponentWidget(name);
    ASSERT_NE(item, nullptr) << name;
    ASSERT_TRUE(item->isVisible()) << name;
    QTest::mouseClick(item, Qt::LeftButton);
    plat.SyncAll();
  }
  QString Text(Form& f, const char* label) { return qobject_cast<QLabel*>(Widget(f).ComponentWidget(label))->text(); }
};

// The diary opens on its newest page: three days give a bar from 0 to 2 set at 2, and the page
// number "-3-". One step back shows the middle day, the 15th. SpeedButton3 then closes the window.
TEST(WorldShell, TheScrollBarTurnsTheDiarysPages) {
  WorldShell s;
  s.ClickItem("ItemMofuman");
  TMofumanNikki& nikki = *s.game->mofumanNikki;
  FormWidget& w = s.Widget(nikki);
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(s.Text(nikki, "Label3"), "-3-");
  auto* bar = qobject_cast<QScrollBar*>(w.ComponentWidget("NikkiBar"));
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->maximum(), 2);
  EXPECT_EQ(bar->value(), 2);
  bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
  s.plat.SyncAll();
  EXPECT_EQ(s.Text(nikki, "Label3"), "-2-");
  EXPECT_EQ(s.Text(nikki, "Label1"), "2026年 12月 15日(火)  はれ");
  EXPECT_EQ(s.Text(nikki, "Label2"), " 8:15     おはようございます！\n\n");
  QTest::mouseClick(qobject_cast<QAbstractButton*>(w.ComponentWidget("SpeedButton3")), Qt::LeftButton);
  s.plat.SyncAll();
  EXPECT_FALSE(w.isVisible());
}

// The diary at a display size, open on a day of fifteen entries on which the
// log closed: seventeen lines, times from 7:40 to 22:40, the events the
// longest there are.
struct FullestPage {
  // dir and plat are declared before g because g is built from both, and members are initialized
  // in declaration order.
  QTemporaryDir dir;
  QtPlatform plat;
  Program g;
  explicit FullestPage(int scale) : plat(scale), g(plat, dir.path().toStdString()) {
    // A fixed clock, so the date-dependent text on the page does not depend on when the test runs.
    plat.fixedClock = ClockFields{0, 15, 14, 16, 11, 126, 3};
    plat.Attach(g.Forms());
    Pet& p = g.pet;
    p.Items = kItemMofuDiary;
    p.DiaryLog.fill(0xFF);
    int at = 0;
    // Three header bytes open the day, then sixteen three-byte entries follow. For n below 15 the
    // first two bytes are 7 + n and 40, giving 7:40 through 21:40, and the sixteenth gives 22 and
    // 40, the line the test expects to close the page. The third bytes alternate between two
    // values, with a different one last.
    for (uint8_t b : {uint8_t(0x80 + 4 * 16 + 11), uint8_t(16), uint8_t(3 * 16)}) p.DiaryLog[at++] = b;
    for (int n = 0; n < 16; ++n) {
      p.DiaryLog[at++] = static_cast<uint8_t>(n < 15 ? 7 + n : 22);
      p.DiaryLog[at++] = 40;
      p.DiaryLog[at++] = n < 15 ? (n % 2 ? 36 : 10) : 68;
    }
    g.ShowForm(*g.mofumanNikki);
    plat.SyncAll();
  }
  FormWidget& Window() { return *plat.WidgetFor(*g.mofumanNikki); }
  QLabel& Page() { return *qobject_cast<QLabel*>(Window().ComponentWidget("Label2")); }
};

// The lowest row of a picture with anything drawn in it.
int LowestInk(const QImage& img) {
  // Scans rows from the bottom up and stops at the first pixel that is not fully transparent. A
  // picture with nothing drawn gives -1.
  for (int y = img.height() - 1; y >= 0; --y)
    for (int x = 0; x < img.width(); ++x)
      if (qAlpha(img.pixel(x, y)) != 0) return y;
  return -1;
}

TEST(WorldShell, TheFullestPageShowsAllItsLinesAboveThePageNumberAtEverySize) {
  for (int scale : {1, 2, 3}) {
    SCOPED_TRACE(std::to_string(scale) + "x");
    FullestPage d(scale);
    QLabel& page = d.Page();
    QString text = page.text();
    if (text.endsWith('\n')) text.chop(1);
    const QStringList lines = text.split('\n');
    ASSERT_EQ(lines.size(), 17);
    EXPECT_EQ(lines.back(), "22:40     日記のページがないのでおしまい");
    const QFontMetrics fm(page.font());
    // The bottom of the last line's letters is the label's top, plus sixteen line spacings, plus
    // one line's height. With a spacing of 14 and a height of 13, that is 16 * 14 + 13 = 237 px
    // below the label's top.
    const int inkBottom = page.y() + (lines.size() - 1) * fm.lineSpacing() + fm.height();
    const int pageNumber = d.Window().ComponentWidget("Label3")->y();
    EXPECT_LE(inkBottom, pageNumber);
    EXPECT_LE(page.geometry().bottom(), pageNumber);
    // Drawn as the page draws it but with no edge below, its last letters
    // still end on the page: the page cuts none off.
    QImage free(page.width(), page.height() * 2, QImage::Format_ARGB32);
    // The picture is twice the label's height and drawn with the label's own font and alignment.
    // Ink found at or below the label's height would be letters the label cuts off.
    free.fill(Qt::transparent);
    QPainter painter(&free);
    painter.setFont(page.font());
    painter.drawText(free.rect(), int(page.alignment()), page.text());
    painter.end();
    EXPECT_LT(LowestInk(free), page.height()) << "letters " << page.font().pixelSize() << " px";
    EXPECT_TRUE(d.Window().TextsThatDoNotFit().isEmpty()) << d.Window().TextsThatDoNotFit().join("; ").toStdString();
  }
}

TEST(WorldShell, TheDiarysTimesMakeAColumn) {
  for (int scale : {1, 3}) {
    SCOPED_TRACE(std::to_string(scale) + "x");
    FullestPage d(scale);
    const QFontMetrics fm(d.Page().font());
    // Where each event's text starts: after " 7:40     " as after "12:12     ".
    int column = -1;
    for (const QString& line : d.Page().text().split('\n')) {
      // Only time lines count: at least ten characters with ':' third. Shorter lines, such as the
      // empty ones, are skipped. The first time line sets the column, and every later one must
      // match it to the pixel.
      if (line.size() < 10 || line[2] != ':') continue;
      const int at = fm.horizontalAdvance(line.left(10));
      if (column < 0) column = at;
      EXPECT_EQ(at, column) << line.toStdString();
    }
    EXPECT_GT(column, 0);
  }
}

// The colours that fill large parts of a picture: its paper.
QList<QRgb> Fills(const QImage& img) {
  // Counts each colour's pixels and keeps the colours covering at least 3% of the picture. A 200
  // by 100 picture needs 600 pixels of one colour.
  QHash<QRgb, int> count;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) ++count[img.pixel(x, y)];
  QList<QRgb> fills;
  for (auto it = count.begin(); it != count.end(); ++it)
    if (it.value() * 100 >= img.width() * img.height() * 3) fills << it.key();
  return fills;
}

// How many of the shown letters' pixels lie on something the background
// picture draws there (anything but its paper).
int LettersOnDrawings(FormWidget& w, const char* label, const char* background) {
  QWidget* text = w.ComponentWidget(label);
  QWidget* back = w.ComponentWidget(background);
  if (!text || !text->isVisible()) return 0;
  // The background is grabbed as opaque RGB32, and the label is rendered alone onto a transparent
  // image, so every pixel of that image that is not transparent belongs to a letter.
  const QImage paper = back->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QList<QRgb> fills = Fills(paper);
  QImage ink(text->size(), QImage::Format_ARGB32);
  ink.fill(Qt::transparent);
  text->render(&ink, QPoint(), QRegion(), QWidget::RenderFlags());
  // Letter pixels are moved into the background's coordinates by the difference of the two
  // widgets' positions. Pixels that land outside the background are not counted.
  const QPoint off = text->pos() - back->pos();
  int covered = 0;
  for (int y = 0; y < ink.height(); ++y)
    for (int x = 0; x < ink.width(); ++x) {
      if (qAlpha(ink.pixel(x, y)) == 0) continue;
      const QPoint at = off + QPoint(x, y);
      if (!paper.rect().contains(at)) continue;
      const QRgb under = paper.pixel(at);
      // A pixel underneath counts as paper when its red, green and blue are each within 16 of the
      // same fill colour. Anything else counts as a drawing.
      const bool plain = std::any_of(fills.begin(), fills.end(), [under](QRgb f) {
        return qMax(qAbs(qRed(f) - qRed(under)),
                    qMax(qAbs(qGreen(f) - qGreen(under)), qAbs(qBlue(f) - qBlue(under)))) <= 16;
      });
      if (!plain) ++covered;
    }
  return covered;
}

// Every case runs at each scale with a program of its own. labels holds up to five names, and the
// unused slots are null, which ends the inner loop. The third case, for example, checks Label2
// alone.
TEST(WorldShell, NothingIsDrawnUnderTheDiariesLetters) {
  struct Case {
    const char* what;
    bool friends;  // the friends' diary, else the pet's
    int visitHour;
    const char* labels[5];
  } cases[] = {
      {"the pet's diary, its longest date line", false, -1, {"Label1", "Label3"}},
      {"the friends' diary with a visit", true, 14, {"Label1", "LabelTime", "WelName", "Label4", "Label3"}},
      {"the friends' diary without one", true, -1, {"Label2"}},
  };
  for (int scale : {1, 2, 3})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(scale) + "x, " + c.what);
      QTemporaryDir dir;
      QtPlatform plat(scale);
      plat.fixedClock = ClockFields{0, 15, 14, 31, 11, 126, 3};
      Program g(plat, dir.path().toStdString());
      plat.Attach(g.Forms());
      Pet& p = g.pet;
      p.Items = kItemMofuDiary | kItemFriendDiary;
      p.Year = 126;
      p.DiaryLog.fill(0xFF);
      // 31 December, a Wednesday, rain.
      const uint8_t day[] = {uint8_t(0x80 + 4 * 16 + 11), 31, 3 * 16 + 1, 8, 15, 47};
      std::copy(std::begin(day), std::end(day), p.DiaryLog.begin());
      // A visit hour of -1 gives the friends' diary without a visit; 14 gives one at 14:28.
      p.VisitHour = c.visitHour, p.VisitMinute = 28;
      p.TodayVisitor = 5, p.KokkoVisits = 1;  // the longest name
      p.FriendDiaryLevel = 3;
      // The case picks which diary is shown. Both read the same log under the same fixed clock.
      Form& f = c.friends ? static_cast<Form&>(*g.friendNikki) : static_cast<Form&>(*g.mofumanNikki);
      g.ShowForm(f);
      plat.SyncAll();
      FormWidget& w = *plat.WidgetFor(f);
      for (const char* label : c.labels) {
        if (!label) break;
        EXPECT_EQ(LettersOnDrawings(w, label, "Image1"), 0) << label << " \"" << f.Text(label) << "\"";
      }
    }
}

// Clicking items in the main form opens the friends' diary and then the ending, and the ending's
// title is checked.
TEST(WorldShell, TheFriendsDiaryAndTheEndingOpenFromTheirItems) {
  WorldShell s;
  s.ClickItem("ItemFriend");
  EXPECT_TRUE(s.Widget(*s.game->friendNikki).isVisible());
  s.ClickItem("ItemGold");
  FormWidget& ending = s.Widget(*s.game->ending);
  EXPECT_TRUE(ending.isVisible());
  EXPECT_EQ(ending.windowTitle(), "ありがとう！");
}

// Every picture and picture button in the four windows must name a picture that Pictures() has.
// The journey pictures listed below are checked by name in the same way.
TEST(WorldShell, EveryPictureTheNewWindowsNameExists) {
  WorldShell s;
  for (Form* f : {static_cast<Form*>(s.game->mofumanNikki), static_cast<Form*>(s.game->friendNikki),
                  static_cast<Form*>(s.game->ending), static_cast<Form*>(s.game->form1)})
    for (const Component& c : f->Components()) {
      if (c.kind != Kind::Picture && c.kind != Kind::PictureButton) continue;
      EXPECT_TRUE(Pictures().Exists(QString::fromStdString(c.Picture))) << f->Name() << " " << c.Picture;
    }
  for (const char* journey :
       {"ImagePara1A", "ImagePara1B", "ImagePara2", "ImagePara3", "ImagePara4A", "ImagePara4B", "ImagePara5",
        "ImagePara5B", "ParaEnd1", "ParaEnd2", "ParaEnd3", "ParaEnd4", "ImageParaNin", "ImageYoruA"})
    EXPECT_TRUE(Pictures().Exists(journey)) << journey;
}

}  // namespace
}  // namespace mofu
