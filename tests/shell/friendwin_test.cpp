// The friend window beside the pet's, as the real shell moves it.
#include "world/friendwin.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QTest>

#include "core/game.h"
#include "program/program.h"
#include "saved_pet.h"
#include "state/namecode.h"
#include "ui/formwidget.h"
#include "ui/qtplatform.h"
#include "world/visits.h"

namespace mofu {
namespace {

// Counts the moves a widget's window makes.
class MoveCount : public QObject {
 public:
  explicit MoveCount(QWidget* w) { w->installEventFilter(this); }
  int moves = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Move) ++moves;
    return false;
  }
};

TEST(FriendWindow, MovesOnceWhenItsPlaceChangesAndNeverInBetween) {
  struct Case {
    int scale;
    int left, top;  // the pet's window
  };
  // At 3x no side keeps it clear of the pet, so every place is weighed; at 1x
  // the left side has room, or not.
  const Case cases[] = {{1, 400, 100}, {1, 10, 10}, {2, 101, 120}, {3, 101, 120}, {3, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("display size " + std::to_string(c.scale) + ", pet at " + std::to_string(c.left) + "," +
                 std::to_string(c.top));
    SavedPetDesktop d([](Program& seed) { seed.pet.NameCode = MakeNameCode("b", [] { return 1; }); }, c.scale);
    Program& g = *d.game;
    g.form1->SetPosition(c.left, c.top);
    d.plat.SyncAll();
    StartVisit(g, 1);
    ASSERT_TRUE(g.friendWin->Visible());
    FormWidget& friendWindow = *d.plat.WidgetFor(*g.friendWin);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&friendWindow));
    auto tick = [&] {
      g.form1->TimerFired("Timer1");
      d.plat.SyncAll();
      QCoreApplication::processEvents();
    };
    tick();
    const int left = g.friendWin->Left(), top = g.friendWin->Top();
    MoveCount count(&friendWindow);
    for (int i = 0; i < 6; ++i) tick();
    EXPECT_EQ(count.moves, 0) << "it stayed at " << left << "," << top;
    EXPECT_EQ(g.friendWin->Left(), left);
    EXPECT_EQ(g.friendWin->Top(), top);

    // The pet moves: the friend window follows in one move.
    g.form1->SetPosition(c.left + 40, c.top + 30);
    d.plat.SyncAll();
    QCoreApplication::processEvents();
    count.moves = 0;
    for (int i = 0; i < 3; ++i) tick();
    EXPECT_LE(count.moves, 1);
    EXPECT_EQ(friendWindow.pos(), QPoint(g.friendWin->Left(), g.friendWin->Top()));
  }
}

}  // namespace
}  // namespace mofu
