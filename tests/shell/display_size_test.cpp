// What grows and stays with the display size: the size menu's tick, the
// help above the pet's window when it is kept on top, hints and menu check boxes.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QToolTip>
#include <QWindow>

#include "program/program.h"
#include "saved_pet.h"
#include "state/namecode.h"
#include "ui/assets.h"
#include "ui/formwidget.h"
#include "ui/qtplatform.h"

namespace mofu {
namespace {

struct Desktop : SavedPetDesktop {
  Desktop() : SavedPetDesktop([](Program& seed) { seed.pet.NameCode = MakeNameCode("a", [] { return 1; }); }) {}
  FormWidget& Main() { return *plat.WidgetFor(*game->form1); }
};

QWidget* HelpWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowTitle() == "モフっぴ ヘルプ") return w;
  return nullptr;
}

bool KeptOnTop(const QWidget& w) {
  if (const QWindow* h = w.windowHandle()) return h->flags() & Qt::WindowStaysOnTopHint;
  return w.windowFlags() & Qt::WindowStaysOnTopHint;
}

TEST(DisplaySize, TheSizeInUseChosenAgainStaysTicked) {
  Desktop d;  // at 1x
  d.Main().MenuAction("SizeMenu1")->trigger();
  QTest::qWait(20);
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(d.Main().MenuAction("SizeMenu" + std::to_string(n))->isChecked(), n == 1) << n;
}

TEST(DisplaySize, TheHelpIsKeptOnTopWithThePetsWindow) {
  struct Case {
    const char* what;
    bool helpFirst;  // the help opened before the setting is switched on
  } cases[] = {{"help opened while kept on top", false}, {"kept on top while the help is open", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Desktop d;
    if (c.helpFirst) d.plat.ShowHelp();
    d.game->form1->Click("Cnf2");
    d.plat.SyncAll();
    if (!c.helpFirst) d.plat.ShowHelp();
    ASSERT_NE(HelpWindow(), nullptr);
    EXPECT_TRUE(KeptOnTop(*HelpWindow()));
    d.game->form1->Click("Cnf2");  // off again: the help too
    EXPECT_FALSE(KeptOnTop(*HelpWindow()));
    d.plat.CloseHelp();
    QApplication::processEvents();
  }
}

// The columns a menu item's tick covers (its black pixels), drawn without a text.
int CheckBoxWidth(int scale) {
  QMenu menu;
  menu.setFont(PetFont(12 * scale));
  QAction* a = menu.addAction(QString());
  a->setCheckable(true);
  a->setChecked(true);
  menu.ensurePolished();
  menu.adjustSize();
  const QImage img = menu.grab().toImage();
  const QRect item = menu.actionGeometry(a);
  int from = item.right(), to = item.left();
  for (int y = item.top(); y <= item.bottom(); ++y)
    for (int x = item.left(); x <= item.right(); ++x)
      if (qGray(img.pixel(x, y)) < 100) {
        from = qMin(from, x);
        to = qMax(to, x);
      }
  return to - from + 1;
}

TEST(DisplaySize, HintsAndMenuCheckBoxesGrowWithEverythingElse) {
  int checkAt1x = 0;
  for (int scale : {1, 2, 3}) {
    SCOPED_TRACE(std::to_string(scale) + "x");
    QtPlatform plat(scale);
    EXPECT_EQ(QToolTip::font().pixelSize(), 12 * scale);
    const int check = CheckBoxWidth(scale);
    if (scale == 1) checkAt1x = check;
    EXPECT_GE(check, checkAt1x * scale - scale) << check << " px against " << checkAt1x << " at 1x";
  }
}

}  // namespace
}  // namespace mofu
