// Every text fits its place at every display size: a line a little too long
// is drawn condensed, and one that cannot fit even so is reported.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>

#include "program/program.h"
#include "ui/formwidget.h"
#include "ui/qtplatform.h"

namespace mofu {
namespace {

// Each case sets one label's caption on the main form, then reads the label's font stretch and the
// form's list of texts that do not fit. A stretch strictly between 0 and 100 counts as condensed,
// while 0 (no stretch set) and 100 both count as full width. The last two rows cannot fit even
// condensed: one is far too long, the other runs to five lines.
TEST(TextFit, LongLinesAreCondensedToFitAndHopelessOnesReported) {
  struct Case {
    const char* label;
    const char* text;
    bool condensed, fits;
  } cases[] = {
      {"Label3", "いい天気だね！", false, true},
      {"Label3", "　　　　　　　　　　―――　勉強中　―――", true, true},
      {"Label3", "　　　　　　―――　あそんでいます　―――", true, true},
      {"Label3", "　　　　　　―――  うんどうちゅう　―――", false, true},
      {"AllDay", "999", false, true},
      {"AllDay", "3675", true, true},
      {"AllDay", "9999", true, true},
      {"AllDay", "99999", true, true},  // the longest life
      {"Label4", "23", false, true},
      {"Label3", "あああああああああああああああああああああああああああああああああああああああ", true, false},
      {"Label3", "一\n二\n三\n四\n五", false, false},
  };
  // A fresh program and platform for each scale, so nothing fitted at 1x carries into the 2x run.
  for (int scale : {1, 2}) {
    QTemporaryDir dir;
    QtPlatform plat(scale);
    Program g(plat, dir.path().toStdString());
    plat.Attach(g.Forms());
    FormWidget& w = *plat.WidgetFor(*g.form1);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(scale) + "x");
      g.form1->SetCaption(c.label, c.text);
      w.Sync();
      const auto* label = static_cast<QLabel*>(w.ComponentWidget(c.label));
      const int stretch = label->font().stretch();
      EXPECT_EQ(stretch > 0 && stretch < 100, c.condensed) << stretch;
      EXPECT_EQ(w.TextsThatDoNotFit().isEmpty(), c.fits) << w.TextsThatDoNotFit().join("; ").toStdString();
      // Emptied after each check so the next row starts from a blank caption rather than from the
      // previous row's text and font.
      g.form1->SetCaption(c.label, "");
    }
  }
}

// The day count is sized to its text. Once condensed, it must still start at or to the right of
// the window's left edge, and its digits, measured in the condensed font, must fit inside the
// label's contents.
TEST(TextFit, ACondensedDayCountShowsEveryDigitInsideTheWindow) {
  QTemporaryDir dir;
  QtPlatform plat(1);
  Program g(plat, dir.path().toStdString());
  plat.Attach(g.Forms());
  FormWidget& w = *plat.WidgetFor(*g.form1);
  g.form1->SetCaption("AllDay", "3675");
  w.Sync();
  const auto* day = static_cast<QLabel*>(w.ComponentWidget("AllDay"));
  EXPECT_GE(day->geometry().left(), 0);
  EXPECT_LE(QFontMetrics(day->font()).horizontalAdvance("3675"), day->contentsRect().width());
}

// Each case gets its own program, so hiding and showing one label cannot touch the other case. The
// caption is set between the hide and the show, and each step is synced.
TEST(TextFit, ATextSetWhileHiddenIsFittedWhenItShows) {
  // Hidden texts are laid out only once they show.
  struct Case {
    const char* label;
    const char* text;
  } cases[] = {
      {"Label3", "　　　　　　　　　　―――　勉強中　―――"},  // a fixed width: condensed
      {"AllDay", "3675"},                                  // sized to its text
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    QTemporaryDir dir;
    QtPlatform plat(1);
    Program g(plat, dir.path().toStdString());
    plat.Attach(g.Forms());
    FormWidget& w = *plat.WidgetFor(*g.form1);
    g.form1->SetVisible(c.label, false);
    w.Sync();
    g.form1->SetCaption(c.label, c.text);
    w.Sync();
    g.form1->SetVisible(c.label, true);
    w.Sync();
    const auto* label = static_cast<QLabel*>(w.ComponentWidget(c.label));
    EXPECT_TRUE(label->isVisibleTo(&w));
    EXPECT_TRUE(w.TextsThatDoNotFit().isEmpty()) << w.TextsThatDoNotFit().join("; ").toStdString();
    EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(c.text), label->contentsRect().width());
  }
}

TEST(TextFit, EveryMenuItemShowsItsWholeTextAtEveryDisplaySize) {
  // A menu drawn as it opens, against the same menu given plenty of room: an
  // item crowded into "…" draws differently left of the narrower menu's edge.
  for (int scale : {1, 2, 3}) {
    QTemporaryDir dir;
    QtPlatform plat(scale);
    Program g(plat, dir.path().toStdString());
    plat.Attach(g.Forms());
    FormWidget& w = *plat.WidgetFor(*g.form1);
    for (const char* name : {"FoodMenu", "SettingMenu", "FriendMenu", "OtherMenu"}) {
      SCOPED_TRACE(std::string(name) + " at " + std::to_string(scale) + "x");
      QMenu* menu = w.MenuAction(name)->menu();
      ASSERT_NE(menu, nullptr);
      // Popped up and given one pass of events so the menu is laid out at the width it picks for
      // itself before it is grabbed.
      menu->popup(QPoint(0, 0));
      QApplication::processEvents();
      const QImage asOpened = menu->grab().toImage();
      menu->hide();
      const int was = menu->minimumWidth();
      // The second grab is at a width 200 px beyond the opened one. The old minimum is put back
      // afterwards so later openings are not widened.
      menu->setMinimumWidth(asOpened.width() + 200);
      menu->adjustSize();
      const QImage roomy = menu->grab().toImage();
      menu->setMinimumWidth(was);
      // The rightmost 8 px per scale unit, where the narrower menu draws its edge, are left out.
      // At 2x, a menu 180 px wide is compared over its left 164 px.
      const QRect left(0, 0, asOpened.width() - 8 * scale, asOpened.height());
      EXPECT_EQ(asOpened.copy(left), roomy.copy(left));
    }
  }
}

}  // namespace
}  // namespace mofu
