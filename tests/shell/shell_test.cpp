// The Qt shell offscreen: the renderer matches the model, clicks reach the
// handlers, message boxes are answered, a missing picture is a framed box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

#include "core/game.h"
#include "exchange/nameinput.h"
#include "games/cards.h"
#include "games/study.h"
#include "program/program.h"
#include "program/tform1.h"
#include "program/tform2.h"
#include "saved_pet.h"
#include "sim/calendar.h"
#include "sim/tick.h"
#include "state/namecode.h"
#include "ui/assets.h"
#include "ui/desktop.h"
#include "ui/formwidget.h"
#include "ui/petstyle.h"
#include "ui/qtplatform.h"
#include "world/friendwin.h"

namespace mofu {
namespace {

struct Shell : SavedPetDesktop {
  Shell()
      : SavedPetDesktop([](Program& seed) {
          seed.pet.NameCode = MakeNameCode("a", [] { return 1; });
          // Nakayoshi 64 is the value ProgressBar1 is later expected to show.
          seed.pet.Nakayoshi = 64;
        }) {}
  // Dereferences the widget the platform built for form1 without checking it.
  FormWidget& Main() { return *plat.WidgetFor(*game->form1); }
};

// Answers the next message box with the button whose text is given.
void AnswerNextBox(const QString& button, QString* seen) {
  // Heap timer polling every 10 ms. A message box blocks inside the call that opens it, so this
  // must be armed before that call. On the first modal box it stops and deletes itself, copies the
  // box text if `seen` is non-null and clicks the button whose text matches. If no button matches,
  // nothing is clicked and the box stays open.
  auto* t = new QTimer;
  t->setInterval(10);
  QObject::connect(t, &QTimer::timeout, [t, button, seen] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      t->stop();
      t->deleteLater();
      if (seen) *seen = box->text();
      for (QAbstractButton* b : box->buttons())
        if (b->text() == button) b->click();
    }
  });
  t->start();
}

TEST(Shell, MainWindowComponentsSitWhereTheModelSays) {
  Shell s;
  FormWidget& w = s.Main();
  struct Case {
    const char* name;
    QRect rect;
  };
  // Rectangles at 1x, in the window's own coordinates.
  const Case cases[] = {
      {"Image1", QRect(8, 8, 64, 64)},         {"ProgressBar1", QRect(144, 8, 156, 14)},
      {"GohanButton", QRect(144, 72, 32, 24)}, {"ParagonButton", QRect(272, 72, 32, 24)},
      {"Panel3", QRect(0, 112, 233, 55)},      {"Panel2", QRect(232, 112, 72, 56)},
  };
  for (const Case& c : cases) {
    QWidget* cw = w.ComponentWidget(c.name);
    ASSERT_NE(cw, nullptr) << c.name;
    EXPECT_EQ(cw->geometry(), c.rect) << c.name;
  }
  // The day count and the clock.
  const std::pair<const char*, QPoint> labels[] = {
      {"AllDay", {2, 85}}, {"Label6", {26, 87}}, {"Label4", {63, 85}}, {"Label5", {80, 86}}, {"Label8", {88, 85}}};
  for (auto [name, at] : labels) EXPECT_EQ(w.ComponentWidget(name)->pos(), at) << name;
  // AllDay's right edge plus one is 26, where Label6 starts, so the day count and the clock touch
  // without overlapping.
  EXPECT_EQ(w.ComponentWidget("AllDay")->geometry().right() + 1, 26);
  EXPECT_EQ(static_cast<QProgressBar*>(w.ComponentWidget("ProgressBar1"))->value(), 64);
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.windowTitle(), "モフっぴ");
}

// Object names of every top-level FormWidget, sorted so the comparison does not depend on the
// order the widgets were made in.
QStringList BuiltWindows() {
  QStringList names;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<FormWidget*>(w)) names << w->objectName();
  names.sort();
  return names;
}

TEST(Shell, WindowsAreBuiltWhenTheyFirstShowOrRunATimer) {
  Shell s;
  // Only the main window has been built after the start.
  EXPECT_EQ(BuiltWindows(), QStringList{"TForm1"});
  // A hidden window's running timer still fires.
  s.game->cards->SetTimer("Timer1", true);
  s.plat.SyncAll();
  EXPECT_EQ(BuiltWindows(), (QStringList{"TForm1", "TTranp"}));
  auto* timer = s.plat.WidgetFor(*s.game->cards)->findChild<QTimer*>("Timer1");
  ASSERT_NE(timer, nullptr);
  EXPECT_TRUE(timer->isActive());
  s.game->ShowForm(*s.game->form2);
  s.plat.SyncAll();
  EXPECT_TRUE(s.plat.WidgetFor(*s.game->form2)->isVisible());
}

TEST(Shell, DoubleScaleDoublesEveryPosition) {
  QTemporaryDir dir;
  // No save file and no FirstShow: only the widgets and their scaled geometry are checked.
  QtPlatform plat(2);
  plat.fixedClock = ClockFields{0, 15, 14, 16, 11, 126, 3};
  Program g(plat, dir.path().toStdString());
  plat.Attach(g.Forms());
  plat.SyncAll();
  QWidget* bar = plat.WidgetFor(*g.form1)->ComponentWidget("ProgressBar2");
  // Double the 1x rectangle (144, 32, 156, 14) that the next test checks at each size.
  EXPECT_EQ(bar->geometry(), QRect(288, 64, 312, 28));
}

TEST(Shell, ChosenSizeRedrawsEveryWindowAtOnceAndIsKept) {
  Shell s;
  s.game->ShowForm(*s.game->form2);
  s.plat.SyncAll();
  FormWidget* versionBefore = s.plat.WidgetFor(*s.game->form2);
  ASSERT_TRUE(versionBefore->isVisible());
  const QSize version1x = versionBefore->size();
  // Near the screen's corner, so a larger window has to move to stay inside.
  const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
  // Puts the main window 320 by 200 in from the bottom right corner, so at 2x or 3x it sticks out
  // unless it is moved.
  s.game->form1->SetPosition(room.right() - 320, room.bottom() - 200);
  // Sizes are chosen in the order 3, 2, 1, so the run ends at 1x, where form2's size is compared
  // with its first size.
  for (int size : {3, 2, 1}) {
    s.game->form1->Click("SizeMenu" + std::to_string(size));
    QTest::qWait(20);  // the windows are rebuilt after the click's event
    FormWidget& main = s.Main();
    EXPECT_EQ(main.scale(), size);
    EXPECT_EQ(main.ComponentWidget("ProgressBar2")->geometry(), QRect(144 * size, 32 * size, 156 * size, 14 * size));
    EXPECT_TRUE(main.isVisible()) << size;
    EXPECT_GE(main.x(), room.left()) << size;
    EXPECT_GE(main.y(), room.top()) << size;
    // Edges are checked only when the window fits, since a window larger than the screen cannot
    // lie wholly inside it.
    if (main.width() <= room.width()) {
      EXPECT_LE(main.x() + main.width() - 1, room.right()) << size;
    }
    if (main.height() <= room.height()) {
      EXPECT_LE(main.y() + main.height() - 1, room.bottom()) << size;
    }
    FormWidget* version = s.plat.WidgetFor(*s.game->form2);
    EXPECT_TRUE(version->isVisible()) << size;
    EXPECT_EQ(version->scale(), size);
    // Hidden windows stay hidden.
    EXPECT_FALSE(s.plat.WidgetFor(*s.game->study)->isVisible()) << size;
    // The choice is stored, and the matching menu item is checked.
    EXPECT_EQ(ChosenDisplaySize(), size);
    EXPECT_TRUE(s.game->form1->C("SizeMenu" + std::to_string(size)).Checked);
  }
  EXPECT_EQ(s.plat.WidgetFor(*s.game->form2)->size(), version1x);
}

TEST(Shell, ClickOnTheClockReachesItsHandler) {
  Shell s;
  auto* hour = qobject_cast<QLabel*>(s.Main().ComponentWidget("Label4"));
  ASSERT_NE(hour, nullptr);
  // The fixed clock is at 14:15. A click turns on the 12-hour clock: Clock12 becomes 1, 14 is
  // shown as "2" and AmPm shows "PM".
  EXPECT_EQ(hour->text(), "14");
  QTest::mouseClick(hour, Qt::LeftButton);
  EXPECT_EQ(s.game->pet.Clock12, 1);
  EXPECT_EQ(hour->text(), "2");
  EXPECT_TRUE(s.Main().ComponentWidget("AmPm")->isVisible());
  EXPECT_EQ(qobject_cast<QLabel*>(s.Main().ComponentWidget("AmPm"))->text(), "PM");
}

TEST(Shell, ARightPressThatStepsTheFoodBackOpensNoMenuOverIt) {
  struct Case {
    const char* label;
    int menusAsked;  // context menu events reaching the window
  } cases[] = {{"GohanName", 0}, {"Label3", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Shell s;
    // With popups off, sending the context menu event cannot block on an opened menu.
    s.Main().SetPopupEnabled(false);  // counted here instead of opened
    int asked = 0;
    struct Counter : QObject {
      int* n;
      explicit Counter(int* n) : n(n) {}
      bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::ContextMenu) ++*n;
        // Returns false so the event still goes on to the window after it is counted.
        return false;
      }
    } counter(&asked);
    s.Main().installEventFilter(&counter);
    QWidget* label = s.Main().ComponentWidget(c.label);
    ASSERT_NE(label, nullptr);
    const std::string food = s.game->form1->Text("GohanName");
    QTest::mousePress(label, Qt::RightButton, {}, QPoint(2, 2));
    // The context menu event is sent by hand after the press, as a desktop follows a right press
    // with one.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(2, 2), label->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(label, &menu);
    EXPECT_EQ(asked, c.menusAsked);
    // The food text changes exactly when no menu was asked for.
    EXPECT_EQ(s.game->form1->Text("GohanName") != food, c.menusAsked == 0);
    s.Main().removeEventFilter(&counter);
  }
}

TEST(Shell, OnlyTheMainWindowCanBeMinimised) {
  struct Case {
    const char* what;
    bool main;
    bool staysMinimised;
  } cases[] = {{"the friend window comes straight back", false, false},
               {"the main window sends him to work", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Shell s;
    Form& f = c.main ? static_cast<Form&>(*s.game->form1) : static_cast<Form&>(*s.game->friendWin);
    s.game->ShowForm(f);
    s.plat.SyncAll();
    FormWidget& w = *s.plat.WidgetFor(f);
    // Sets the state directly rather than clicking a caption button.
    w.setWindowState(Qt::WindowMinimized);  // as the desktop's own button does
    QApplication::processEvents();
    EXPECT_EQ(w.isMinimized(), c.staysMinimised);
    // Only minimising the main window sets AtWork to 1.
    EXPECT_EQ(s.game->pet.AtWork, c.main ? 1 : 0);
  }
}

TEST(Shell, AWindowShownAgainIsNotLeftMinimised) {
  Shell s;
  Form& f = *s.game->friendWin;
  FormWidget& w = *s.plat.WidgetFor(f);
  // Minimised first, then shown through the model: showing must also undo the minimised state.
  w.showMinimized();
  s.game->ShowForm(f);
  s.plat.SyncAll();
  EXPECT_FALSE(w.isMinimized());
  EXPECT_TRUE(w.isVisible());
}

// Qt hands "shown without the keyboard" to a native window only when it makes
// it: his window, made when he started, is told again each time it comes back.
TEST(Shell, HisWindowBackFromTheTrayAsksForTheKeyboardOnlyForTheUser) {
  struct Case {
    const char* who;
    Initiative initiative;
    bool withoutKeyboard;
  } cases[] = {{"on the pet's own", Initiative::Own, true}, {"by the user", Initiative::User, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.who);
    Shell s;
    s.game->ShowForm(*s.game->form1);
    s.plat.SyncAll();
    s.plat.MinimizeToTray(true);
    {
      // RestoreFromTray runs while `by` lives, in its own block, so `by` ends right after it.
      DoneBy by(s.plat, c.initiative);
      s.plat.RestoreFromTray();
    }
    ASSERT_NE(s.Main().windowHandle(), nullptr);
    EXPECT_TRUE(s.Main().isVisible());
    // Reads the dynamic property on the native QWindow, not on the widget.
    EXPECT_EQ(s.Main().windowHandle()->property("_q_showWithoutActivating").toBool(), c.withoutKeyboard);
  }
}

TEST(Shell, CloseIsRefusedWithAMessageBoxWhileNextShows) {
  Shell s;
  s.game->form1->Show("MesNextButton");
  s.plat.SyncAll();
  QString seen;
  // Armed before close(), because the box opens and blocks inside close().
  AnswerNextBox("OK", &seen);
  s.Main().close();
  EXPECT_EQ(seen, "「つぎへ」を押して会話を\n進めてから終了してください");
  EXPECT_TRUE(s.Main().isVisible());
  // Refused: the window stays up and no quit is asked for.
  EXPECT_FALSE(s.plat.quitRequested);
}

TEST(Shell, TheDesktopsCloseLeavesTheFriendWindowAndAsksTheNameEntry) {
  Shell s;
  Form& friends = *s.game->friendWin;
  s.game->ShowForm(friends);
  s.plat.SyncAll();
  FormWidget& fw = *s.plat.WidgetFor(friends);
  // The friend window has no close button, and a close() call leaves it visible in both the model
  // and the widget.
  EXPECT_FALSE(fw.windowFlags() & Qt::WindowCloseButtonHint);
  fw.close();
  EXPECT_TRUE(friends.Visible());
  EXPECT_TRUE(fw.isVisible());

  // Without a close box too, but every attempt to close runs its check.
  Form& name = *s.game->nameInput;
  s.game->ShowForm(name);
  s.plat.SyncAll();
  QString seen;
  AnswerNextBox("OK", &seen);
  // Closing the name entry runs its check, which answers with a box and keeps the form visible.
  s.plat.WidgetFor(name)->close();
  EXPECT_EQ(seen, "名前を入力してください");
  EXPECT_TRUE(name.Visible());
}

TEST(Shell, ConfirmedCloseWritesTheSaveFile) {
  Shell s;
  // With MesNextButton hidden, the close question appears; answering はい asks to quit and writes a
  // 9216-byte save file.
  s.game->form1->Hide("MesNextButton");
  QString seen;
  AnswerNextBox("はい", &seen);
  s.Main().close();
  EXPECT_EQ(seen, "終了します。よろしいですか？");
  EXPECT_TRUE(s.plat.quitRequested);
  EXPECT_EQ(QFileInfo(s.dir.path() + "/Mofuppi.sav").size(), 9216);
}

TEST(Shell, AWindowLeftOffTheScreenComesBackWholeAtEveryDisplaySize) {
  for (int scale : {1, 2}) {
    SCOPED_TRACE(std::to_string(scale) + "x");
    QTemporaryDir dir;
    {
      QtPlatform seedPlat(1);
      Program seed(seedPlat, dir.path().toStdString());
      seed.InitNewPet();
      seed.pet.NameCode = MakeNameCode("a", [] { return 1; });
      // Saved far outside any screen, then started at 1x and at 2x.
      seed.form1->SetPosition(5000, 5000);
      WriteSaveFile(dir.path().toStdString(), seed.EncodeCurrent());
    }
    QtPlatform plat(scale);
    Program g(plat, dir.path().toStdString());
    plat.Attach(g.Forms());
    g.FirstShow();
    plat.SyncAll();
    const QWidget& w = *plat.WidgetFor(*g.form1);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The window as drawn, with room for a caption above its menu bar.
    const int caption = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    // A hidden widget's frame is counted with a caption's height added, so the check covers the
    // whole window as it would be drawn.
    const QRect whole(w.pos(), w.frameGeometry().size() + QSize(0, w.isVisible() ? 0 : caption));
    // More than the form's own height times the scale, because the menu bar is included.
    EXPECT_GT(w.height(), 170 * scale);  // the menu bar too
    EXPECT_TRUE(screen.contains(whole)) << whole.x() << "," << whole.y() << " " << whole.width() << "x"
                                        << whole.height();
  }
}

TEST(Shell, TheHelpWindowIsWhollyOnTheScreenAtEveryDisplaySize) {
  const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
  const int caption = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
  for (int scale : {1, 3}) {
    SCOPED_TRACE(std::to_string(scale) + "x");
    QtPlatform plat(scale);
    plat.ShowHelp();
    QWidget* help = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->windowTitle() == "モフっぴ ヘルプ") help = w;
    ASSERT_NE(help, nullptr);
    const QRect whole(help->pos(), help->size() + QSize(0, caption));
    EXPECT_TRUE(room.contains(whole)) << whole.x() << "," << whole.y() << " " << whole.width() << "x" << whole.height();
    // Where there is room, the size the display size asks for.
    if (room.height() >= 560 * scale + caption + 8) {
      EXPECT_EQ(help->size(), QSize(520, 560) * scale);
    }
    plat.CloseHelp();
    QApplication::processEvents();
  }
}

TEST(Shell, TheApplicationTitleLeavesEveryCaptionItsOwn) {
  Shell s;
  // The icon text ends with a space; SetAppTitle changes only the icon text, never a window title
  // or the application display name.
  EXPECT_EQ(s.Main().windowIconText(), "モフッぴ ");
  s.plat.SetAppTitle("ジンニっぴ ");
  s.game->ShowForm(*s.game->form2);
  s.plat.SyncAll();
  // Qt adds its display name to every caption on some desktops.
  EXPECT_NE(QGuiApplication::applicationDisplayName(), "ジンニっぴ ");
  EXPECT_EQ(s.Main().windowTitle(), "モフっぴ");
  EXPECT_EQ(s.plat.WidgetFor(*s.game->form2)->windowTitle(), "ﾊﾞｰｼﾞｮﾝ情報");
  EXPECT_EQ(s.Main().windowIconText(), "ジンニっぴ ");
}

TEST(Shell, MissingPictureDrawsAFramedBoxInsteadOfNothing) {
  const QPixmap& pm = Pictures().Get("NoSuchPictureAnywhere", 32, 24, 1);
  ASSERT_EQ(pm.size(), QSize(32, 24));
  QImage img = pm.toImage();
  // The corner pixel belongs to the frame and must be opaque, as must the top-edge pixel at (16,
  // 1).
  EXPECT_NE(img.pixelColor(0, 0).alpha(), 0);  // the frame
  EXPECT_EQ(img.pixelColor(16, 1).alpha() > 0, true);
}

// The gallery's tip: drawn over the window below and right of the pointed
// component's middle, as plain text; no tip, the plain window.
TEST(Shell, ATipIsDrawnBelowThePointedComponentAsPlainText) {
  Shell s;
  FormWidget& w = s.Main();
  const QString hint = "<b>23にちめ</b>";
  s.game->form1->SetHint("Image1", hint.toStdString());
  // Label3 has no hint, so grabbing with its tip must give exactly the plain grab.
  const QImage plain = w.GrabWithTip("Label3").toImage();
  EXPECT_EQ(plain, w.grab().toImage()) << "Label3 has no tip";
  const QImage tipped = w.GrabWithTip("Image1").toImage();
  ASSERT_GE(tipped.width(), plain.width());
  ASSERT_GE(tipped.height(), plain.height());
  QRect changed;
  // `changed` becomes the bounding box of every pixel that differs from the plain grab or lies
  // outside it.
  for (int y = 0; y < tipped.height(); ++y)
    for (int x = 0; x < tipped.width(); ++x)
      if (!plain.rect().contains(x, y) || plain.pixel(x, y) != tipped.pixel(x, y)) changed |= QRect(x, y, 1, 1);
  const QWidget* image = w.ComponentWidget("Image1");
  const QPoint middle = image->mapTo(&w, image->rect().center());
  // The tip's top left is 2 right of and 16 below the middle of Image1.
  EXPECT_EQ(changed.topLeft(), middle + QPoint(2, 16));
  // The tags are shown, not taken as markup.
  EXPECT_GE(changed.width(), QFontMetrics(QToolTip::font()).horizontalAdvance(hint));
}

// The letters a user sees of a text shown in this format, as Qt reads it.
QString AsShown(const QString& shown, Qt::TextFormat format) {
  // Plain text, or AutoText that Qt would not take as rich, is shown as it is; anything else is
  // parsed as HTML and read back as plain text.
  if (format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(shown))) return shown;
  QTextDocument doc;
  doc.setHtml(shown);
  return doc.toPlainText();
}

// A name or a file's name that looks like markup is shown letter for letter,
// in a label, a tip and a message box.
TEST(Shell, TextsThatLookLikeMarkupAreShownAsWritten) {
  Shell s;
  // Each text goes through three paths: Label3's caption, Image1's hint and a message box; each
  // must come back letter for letter.
  for (const QString text : {"<b>はなこ</b>があそびにきているよ", "「/home/<i>taro</i>/Mofuppi.sav」", "a &amp; b"}) {
    SCOPED_TRACE(text.toStdString());
    s.game->form1->SetCaption("Label3", text.toStdString());
    s.game->form1->SetHint("Image1", text.toStdString());
    s.plat.SyncAll();
    const auto* label = qobject_cast<QLabel*>(s.Main().ComponentWidget("Label3"));
    ASSERT_TRUE(label);
    EXPECT_EQ(AsShown(label->text(), label->textFormat()).toStdString(), text.toStdString());
    // Qt's tip label reads its text as AutoText.
    EXPECT_EQ(AsShown(s.Main().ComponentWidget("Image1")->toolTip(), Qt::AutoText).toStdString(), text.toStdString());
    QString inBox;
    // Works like AnswerNextBox but reads the box's own label with its format, then clicks the
    // first button.
    auto* t = new QTimer;
    t->setInterval(10);
    QObject::connect(t, &QTimer::timeout, [t, &inBox] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        t->stop();
        t->deleteLater();
        if (const auto* l = box->findChild<QLabel*>("qt_msgbox_label")) inBox = AsShown(l->text(), l->textFormat());
        box->buttons().first()->click();
      }
    });
    t->start();
    // Blocks until the timer clicks a button.
    s.plat.MessageBox(text.toStdString(), "モフっぴ", MsgIcon::Information, MsgButtons::Ok);
    EXPECT_EQ(inBox.toStdString(), text.toStdString());
  }
}

TEST(Shell, WithoutATrayTheMainWindowKeepsItsTaskBarButton) {
  // The offscreen platform has no tray, and that is asserted so the expected window type is
  // meaningful.
  ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable());
  Shell s;
  EXPECT_EQ(s.Main().windowType(), Qt::Window);
}

TEST(Shell, TheWindowIconIsTheDrawnOneAtEverySizeDesktopsAskFor) {
  const QIcon icon = AppIcon();
  const QList<QSize> sizes = icon.availableSizes();
  for (int size : {16, 32, 48, 64, 128}) EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
  // Not a blank square: the picture has both its colour and transparent corners.
  const QImage img = icon.pixmap(QSize(64, 64)).toImage();
  // At 64x64 the corner is transparent and the centre is not.
  EXPECT_EQ(img.pixelColor(0, 0).alpha(), 0);
  EXPECT_GT(img.pixelColor(32, 32).alpha(), 0);
}

TEST(Shell, TheIconsComeOnceThePetsWindowIsUp) {
  // The icon is cleared first, so the check sees an icon set during this start, within 2 seconds.
  QApplication::setWindowIcon(QIcon());
  Shell s;
  EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::windowIcon().isNull(); }, 2000));
  EXPECT_TRUE(s.Main().isVisible());
}

TEST(Shell, TheMenuBarsOverflowArrowIsReadLateButDrawsAsTheStylesOwn) {
  Shell s;
  ASSERT_TRUE(qobject_cast<PetStyle*>(QApplication::style()));
  for (auto which : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
    const QIcon late = QApplication::style()->standardIcon(which);
    // The base style's icon is the reference; the late icon from PetStyle must match it pixel for
    // pixel at 16x16.
    const QIcon own = static_cast<PetStyle*>(QApplication::style())->baseStyle()->standardIcon(which);
    ASSERT_FALSE(late.isNull());
    const QImage got = late.pixmap(QSize(16, 16)).toImage(), want = own.pixmap(QSize(16, 16)).toImage();
    ASSERT_FALSE(want.isNull());
    EXPECT_EQ(got, want) << which;
  }
}

TEST(Shell, APictureInThePetsFolderWinsOverTheInstalledOne) {
  QTemporaryDir dir;
  const QString was = QDir::currentPath();
  QImage red(8, 8, QImage::Format_ARGB32);
  red.fill(Qt::red);
  ASSERT_TRUE(red.save(dir.filePath("HosiB.png")));
  ASSERT_TRUE(red.save(dir.filePath("OnlyHere.png")));
  // Pictures are looked up in the current directory first, so it is switched to the temporary
  // folder and restored at the end.
  QDir::setCurrent(dir.path());
  PictureCache pics;
  EXPECT_EQ(pics.Get("HosiB", 8, 8, 1).toImage().pixelColor(4, 4), QColor(Qt::red));
  EXPECT_TRUE(pics.Exists("OnlyHere"));
  // Baku is written only to the data folders, so Exists must look beyond the current directory
  // too.
  EXPECT_TRUE(pics.Exists("Baku"));  // only in the data folders
  EXPECT_FALSE(pics.Exists("NoSuchPictureAnywhere"));
  EXPECT_TRUE(pics.Names().contains("OnlyHere"));
  EXPECT_FALSE(pics.Names().contains("NoSuchPictureAnywhere"));
  QDir::setCurrent(was);
}

TEST(Shell, KeptDrawingsAreReadBackUntilThePictureChanges) {
  QTemporaryDir dir, kept;
  const QString was = QDir::currentPath();
  QDir::setCurrent(dir.path());
  auto draw = [&](const char* colour, qint64 changedAt) {
    QFile f(dir.filePath("Blob.svg"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QString("<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'>"
                    "<rect width='8' height='8' fill='%1'/></svg>")
                .arg(colour)
                .toUtf8());
    f.close();
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // setFileTime works on an open file, so the file is reopened after the write closed it; the
    // set time is what marks the picture as changed.
    ASSERT_TRUE(f.setFileTime(QDateTime::fromSecsSinceEpoch(changedAt), QFileDevice::FileModificationTime));
  };
  // A new PictureCache for each read, pointed at the same keep folder, as a new start would be.
  auto centre = [&] {  // as a new start sees it
    PictureCache pics;
    pics.KeepDrawingsIn(kept.path());
    return pics.Get("Blob", 8, 8, 1).toImage().pixelColor(4, 4);
  };
  auto keptFiles = [&] { return QDir(kept.path()).entryList(QDir::Files); };
  // Keeps the first `keep` bytes of the first kept file, appends `with` and writes the result over
  // the whole file.
  auto overwriteKept = [&](const QByteArray& with, qsizetype keep) {
    QFile f(kept.filePath(keptFiles().value(0)));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray bytes = f.readAll().left(keep) + with;
    f.resize(0);
    f.seek(0);
    f.write(bytes);
  };

  draw("red", 1000000);
  EXPECT_EQ(centre(), QColor(Qt::red));
  ASSERT_EQ(keptFiles().size(), 1);
  // The next start reads the kept drawing, not the picture: paint it white.
  overwriteKept(QByteArray(8 * 8 * 4, char(0xFF)), 16);
  EXPECT_EQ(centre(), QColor(Qt::white));
  // A kept drawing cut short is drawn afresh.
  overwriteKept({}, 40);
  EXPECT_EQ(centre(), QColor(Qt::red));
  // A changed picture is drawn afresh too, whatever was kept.
  draw("lime", 2000000);
  EXPECT_EQ(centre(), QColor(0, 255, 0));
  // The changed picture adds a second kept file; the old one is not removed.
  EXPECT_EQ(keptFiles().size(), 2);
  QDir::setCurrent(was);
}

TEST(Shell, EveryPictureTheMainWindowNamesExists) {
  Shell s;
  for (const Component& c : s.game->form1->Components()) {
    // Only pictures and picture buttons name a picture file.
    if (c.kind != Kind::Picture && c.kind != Kind::PictureButton) continue;
    EXPECT_TRUE(Pictures().Exists(QString::fromStdString(c.Picture))) << c.Picture;
  }
}

TEST(Shell, TheClockGivesTheLocalCalendarFields) {
  // Months from 0, years from 1900, Sunday 0, in zones on both sides of UTC.
  const QByteArray saved = qgetenv("TZ");
  // Zones on both sides of UTC, including ones with a half-hour offset and a large one, so a wrong
  // conversion would show up in the hour or the day.
  for (const char* zone : {"UTC", "Asia/Tokyo", "America/St_Johns", "Pacific/Kiritimati"}) {
    SCOPED_TRACE(zone);
    qputenv("TZ", zone);
    QtPlatform plat(1);
    ClockFields got{};
    QDateTime want;
    // Repeats until both reads give the same second, so the other fields were read across no
    // second boundary, for example not with one at 14:15:59 and the other at 14:16:00.
    do {  // both reads within one second
      want = QDateTime::currentDateTime();
      got = plat.Now();
    } while (want.time().second() != got.Second);
    EXPECT_EQ(got.Minute, want.time().minute());
    EXPECT_EQ(got.Hour, want.time().hour());
    EXPECT_EQ(got.Day, want.date().day());
    EXPECT_EQ(got.Month, want.date().month() - 1);
    EXPECT_EQ(got.Year, want.date().year() - 1900);
    // Qt numbers Monday 1 to Sunday 7; modulo 7 turns Sunday into 0 and leaves the other days as
    // they are.
    EXPECT_EQ(got.Weekday, want.date().dayOfWeek() % 7);
  }
  if (saved.isNull())
    qunsetenv("TZ");
  else
    qputenv("TZ", saved);
  // Restores the caller's TZ and has the C library read it again.
  tzset();
}

// A wrong component name in a rarely reached branch must not end the
// program: it is noted once and the window carries on.
int unknownNameWarnings = 0;
void CountUnknownNames(QtMsgType, const QMessageLogContext&, const QString& text) {
  // Counts only the warning that names NoSuchLabel, so other log output does not change the count.
  if (text.contains("no component or timer NoSuchLabel")) ++unknownNameWarnings;
}

TEST(Shell, AWrongComponentNameIsNotedOnceAndIgnored) {
  Shell s;
  QtMessageHandler previous = qInstallMessageHandler(CountUnknownNames);
  unknownNameWarnings = 0;
  Form& f = *s.game->form1;
  // Three SetCaption and Show pairs plus a SetTimer all use the unknown name, yet exactly one
  // warning is expected.
  for (int i = 0; i < 3; ++i) {
    f.SetCaption("NoSuchLabel", "x");
    f.Show("NoSuchLabel");
    EXPECT_FALSE(f.IsVisible("NoSuchLabel"));
  }
  f.SetTimer("NoSuchLabel", true);
  // The previous handler is restored before the count is checked.
  qInstallMessageHandler(previous);
  EXPECT_EQ(unknownNameWarnings, 1);
  EXPECT_FALSE(f.Has("NoSuchLabel"));
  // Syncing after the unknown-name calls must not end the program.
  s.plat.SyncAll();
}

}  // namespace
}  // namespace mofu

int main(int argc, char** argv) {
  // Offscreen unless the caller chose a platform; this must be set before QApplication is built,
  // because the platform is picked then.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  // Built after InitGoogleTest, which takes the flags it recognises out of argv first.
  QApplication app(argc, argv);
  mofu::AddAssetRoot(MOFUPPI_TREE_ASSETS);
  // The display size the tests choose never reaches the user's own settings.
  QTemporaryDir settings;
  // User settings go to a temporary folder, so the display size the tests choose is written there.
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
  // Cleared so a value in the caller's environment cannot reach the tests.
  qunsetenv("MOFUPPI_SCALE");
  return RUN_ALL_TESTS();
}
