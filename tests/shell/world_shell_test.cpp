// The diary, the friends' diary and the ending through the Qt shell.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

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
  void ClickItem(const char* name) {
    QWidget* item = Widget(*game->form1).ComponentWidget(name);
    ASSERT_NE(item, nullptr) << name;
    ASSERT_TRUE(item->isVisible()) << name;
    QTest::mouseClick(item, Qt::LeftButton);
    plat.SyncAll();
  }
  QString Text(Form& f, const char* label) { return qobject_cast<QLabel*>(Widget(f).ComponentWidget(label))->text(); }
};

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

TEST(WorldShell, TheFriendsDiaryAndTheEndingOpenFromTheirItems) {
  WorldShell s;
  s.ClickItem("ItemFriend");
  EXPECT_TRUE(s.Widget(*s.game->friendNikki).isVisible());
  s.ClickItem("ItemGold");
  FormWidget& ending = s.Widget(*s.game->ending);
  EXPECT_TRUE(ending.isVisible());
  EXPECT_EQ(ending.windowTitle(), "ありがとう！");
}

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
