// The help as a keyboard and screen-reader user meets it: its contents are
// links, reached with Tab and followed with Enter or the bus's press.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <functional>

#include "ui/qtplatform.h"

namespace mofu {
namespace {

QWidget* HelpWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowTitle() == "モフっぴ ヘルプ") return w;
  return nullptr;
}

// The help's page.
QTextBrowser* OpenHelp(QtPlatform& plat) {
  plat.ShowHelp();
  QWidget* w = HelpWindow();
  return w ? w->findChild<QTextBrowser*>() : nullptr;
}

// Every link under `a`, as the accessibility bus walks the window.
void CollectLinks(QAccessibleInterface* a, std::vector<QAccessibleInterface*>& links) {
  if (!a) return;
  if (a->role() == QAccessible::Link) links.push_back(a);
  for (int i = 0; i < a->childCount(); ++i) CollectLinks(a->child(i), links);
}

QTextBlock Heading(QTextBrowser& help, const QString& title) {
  for (QTextBlock b = help.document()->begin(); b.isValid(); b = b.next())
    if (b.blockFormat().headingLevel() == 2 && b.text() == title) return b;
  return {};
}

// The section's heading is in sight and the reading place is there; the
// heading before it has gone up out of sight.
void ExpectShown(QTextBrowser& help, const QString& title, const QString& before) {
  const QTextBlock heading = Heading(help, title);
  ASSERT_TRUE(heading.isValid()) << title.toStdString();
  EXPECT_EQ(help.textCursor().block().text(), title);
  EXPECT_TRUE(help.viewport()->rect().contains(help.cursorRect(QTextCursor(heading)).center()));
  EXPECT_LT(help.cursorRect(QTextCursor(Heading(help, before))).bottom(), 0);
}

TEST(Help, TheContentsAreLinksToTheSectionsForTheBus) {
  QtPlatform plat(1);
  QTextBrowser* help = OpenHelp(plat);
  ASSERT_NE(help, nullptr);
  std::vector<QAccessibleInterface*> links;
  CollectLinks(QAccessible::queryAccessibleInterface(help), links);
  ASSERT_EQ(links.size(), 17u);
  struct Case {
    size_t link;
    const char* name;
    const char* before;
  };
  const Case cases[] = {{8, "9. ともだちとパスワードでこうりゅう", "8. タスクトレイ"},
                        {2, "3. メインウィンドウの見かた", "2. はじめてのとき"},
                        {12, "13. 個人情報", "12. こまったときは"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QAccessibleInterface* link = links[c.link];
    EXPECT_EQ(link->text(QAccessible::Name), QString::fromUtf8(c.name));
    EXPECT_TRUE(link->state().focusable);
    QAccessibleActionInterface* act = link->actionInterface();
    ASSERT_NE(act, nullptr);
    ASSERT_TRUE(act->actionNames().contains(QAccessibleActionInterface::pressAction()));
    act->doAction(QAccessibleActionInterface::pressAction());
    ExpectShown(*help, QString::fromUtf8(c.name), QString::fromUtf8(c.before));
  }
  EXPECT_EQ(links.front()->text(QAccessible::Name), "1. モフっぴってなあに？");
  EXPECT_EQ(links.back()->text(QAccessible::Name), "17. せいちょうきろく");
  plat.CloseHelp();
}

// A screen reader meets the help as a window with its title, and in it the
// page to read.
TEST(Help, TheHelpIsAWindowWithItsPageInIt) {
  QtPlatform plat(1);
  plat.ShowHelp();
  QWidget* w = HelpWindow();
  ASSERT_NE(w, nullptr);
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(w);
  EXPECT_EQ(window->role(), QAccessible::Window);
  EXPECT_EQ(window->text(QAccessible::Name), "モフっぴ ヘルプ");
  auto* page = w->findChild<QTextBrowser*>();
  ASSERT_NE(page, nullptr);
  QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(page)->textInterface();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(page)->text(QAccessible::Name), "モフっぴ ヘルプ");
  EXPECT_TRUE(text->text(0, text->characterCount()).contains("モフっぴへようこそ"));
  plat.CloseHelp();
}

TEST(Help, TabReachesTheContentsAndEnterFollowsThem) {
  for (int scale : {1, 3}) {
    SCOPED_TRACE(scale);
    QtPlatform plat(scale);
    QTextBrowser* help = OpenHelp(plat);
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(help->window()));
    const QString target = "11. とじている間も時間はすすみます";
    auto focusedText = [] {
      auto* a = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
      return a ? a->text(QAccessible::Name) : QString();
    };
    for (int i = 0; i < 40 && focusedText() != target; ++i)
      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : help, Qt::Key_Tab);
    ASSERT_EQ(focusedText(), target);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(QApplication::focusWidget())->role(), QAccessible::Link);
    // Where the contents are cut short, the chosen link is scrolled into sight.
    const QRect seen = QApplication::focusWidget()->visibleRegion().boundingRect();
    EXPECT_EQ(seen.size(), QApplication::focusWidget()->size());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ExpectShown(*help, target, "10. セーブについて");
    plat.CloseHelp();
    QApplication::processEvents();
  }
}

}  // namespace
}  // namespace mofu
