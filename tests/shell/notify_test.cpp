// The pet lets the user know through the desktop when his window is behind.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include "saved_pet.h"
#include "state/namecode.h"
#include "talk/talk.h"
#include "ui/formwidget.h"

namespace mofu {
namespace {

struct NoteDesk : SavedPetDesktop {
  // Builds on SavedPetDesktop and seeds the pet with a name code made from "b" with a generator
  // that always returns 1, so every run starts from the same pet.
  NoteDesk() : SavedPetDesktop([](Program& seed) { seed.pet.NameCode = MakeNameCode("b", [] { return 1; }); }) {}
  QWidget elsewhere;  // another program's window
  // Starts at 15, and each Question moves it on before asking, so the first question is asked at
  // minute 16, the next at 17, and so on.
  int minute = 15;

  FormWidget& Main() { return *plat.WidgetFor(*game->form1); }
  void Activate(QWidget& w) {
    w.show();
    w.activateWindow();
    // ASSERT inside a void helper only returns from the helper, so a window that never becomes
    // active fails the test but lets the caller carry on.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  }
  // A minute later each time, past the one-a-minute limit.
  void Question() {
    plat.fixedClock->Minute = ++minute;
    Ask(*game, "ねえねえ、きょうは\nいっしょにあそんでくれる？", 60, 61, 79);
    // The note count is read only after SyncAll, so whatever the ask sets off has been handled.
    plat.SyncAll();
  }
};

TEST(Notes, AQuestionBehindAnotherWindowIsOneNoteAndNoneInFrontAsleepOrSwitchedOff) {
  NoteDesk d;
  // Records each emission of notified; argument 0 of an emission is the note's text.
  QSignalSpy notes(&d.plat, &QtPlatform::notified);
  d.Activate(d.Main());
  d.Activate(d.elsewhere);
  ASSERT_FALSE(d.Main().isActiveWindow());
  d.Question();
  ASSERT_EQ(notes.count(), 1);
  EXPECT_EQ(notes.at(0).at(0).toString(), "ねえねえ、きょうは\nいっしょにあそんでくれる？");

  d.Activate(d.Main());
  d.Question();
  EXPECT_EQ(notes.count(), 1) << "his window in front";

  d.Activate(d.elsewhere);
  d.game->pet.Whereabouts = kAsleep;
  d.Question();
  EXPECT_EQ(notes.count(), 1) << "asleep";
  // Puts him back home so the next checks fail only because of the menu switch.
  d.game->pet.Whereabouts = kHome;

  // The menu item switches it off, and it stays off for the next start.
  QAction* item = d.Main().MenuAction("OshiraseCheck");
  ASSERT_TRUE(item && item->isChecked());
  item->trigger();
  d.plat.SyncAll();
  EXPECT_FALSE(item->isChecked());
  // A new platform object reads the choice as off, which shows it is stored outside this one.
  EXPECT_FALSE(QtPlatform(1).NotificationsOn());
  d.Question();
  EXPECT_EQ(notes.count(), 1) << "switched off";

  item->trigger();
  d.plat.SyncAll();
  d.Question();
  EXPECT_EQ(notes.count(), 2) << "on again";
}

TEST(Notes, TheTraysOwnBalloonIsDrawnAtTheDisplaySize) {
  for (int size : {1, 2, 3}) {
    QtPlatform plat(size);
    // The tray balloon's font is 12 pixels per display size, for example 36 at 3x.
    EXPECT_EQ(QApplication::font("QBalloonTip").pixelSize(), 12 * size) << size;
  }
}

TEST(Notes, TheTrayTipSaysWhereHeIs) {
  NoteDesk d;
  d.game->pet.Fullness = 1;
  // Fullness is set to 1 before Timer1 fires, and the hint's second line is expected to say he is
  // hungry.
  d.game->form1->TimerFired("Timer1");
  d.plat.SyncAll();
  EXPECT_EQ(d.game->form1->C("Image1").Hint,
            std::to_string(d.game->pet.DayCount) + "にちめ　おうちにいるよ\nおなかがすいたみたい");
  // The widget's tooltip must match the model's Hint exactly.
  EXPECT_EQ(d.Main().ComponentWidget("Image1")->toolTip().toStdString(), d.game->form1->C("Image1").Hint);
}

}  // namespace
}  // namespace mofu
