// Every window through Qt's accessibility interfaces, as a screen reader and
// a keyboard-only user meet it: what acts can be reached, is named and pressed.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <functional>
#include <map>

#include "core/game.h"
#include "exchange/adrbook.h"
#include "exchange/passwordwin.h"
#include "exchange/userwindow.h"
#include "games/cards.h"
#include "games/running.h"
#include "games/study.h"
#include "program/program.h"
#include "program/tform2.h"
#include "saved_pet.h"
#include "state/diary.h"
#include "state/namecode.h"
#include "talk/speech.h"
#include "ui/formwidget.h"
#include "ui/qtplatform.h"
#include "world/friend_nikki.h"
#include "world/friendwin.h"
#include "world/mofuman_nikki.h"
#include "world/opening.h"
#include "world/seichou_kiroku.h"

namespace mofu {
namespace {

struct Desk : SavedPetDesktop {
  Desk()
      : SavedPetDesktop([](Program& seed) {
          seed.pet.NameCode = MakeNameCode("a", [] { return 1; });
          seed.pet.Items = kItemMofuDiary | kItemFriendDiary | kItemMedal;
        }) {}
  FormWidget& W(Form& f) { return *plat.WidgetFor(f); }
};

QAccessibleInterface* A(QWidget* w) { return w ? QAccessible::queryAccessibleInterface(w) : nullptr; }

bool Acts(Kind k) { return k == Kind::PictureButton || k == Kind::Button || k == Kind::Edit || k == Kind::ScrollBar; }

TEST(Access, EveryControlThatActsIsFocusableNamedAndPressable) {
  Desk d;
  for (Form* f : d.game->Forms()) {
    SCOPED_TRACE(f->Name());
    if (f != d.game->form1) d.game->ShowForm(*f);
    // Every component as if shown at once: also those a state brings out.
    for (const Component& c : f->Components())
      if (!c.Name.empty()) f->Show(c.Name);
    FormWidget& w = d.W(*f);
    w.Sync();
    w.show();
    for (const Component& c : f->Components()) {
      if (!Acts(c.kind)) continue;
      SCOPED_TRACE(c.Name);
      QAccessibleInterface* a = A(w.ComponentWidget(c.Name));
      ASSERT_NE(a, nullptr);
      EXPECT_TRUE(a->state().focusable);
      const QString name = a->text(QAccessible::Name);
      EXPECT_FALSE(name.trimmed().isEmpty());
      EXPECT_EQ(name, QString::fromStdString(f->SpokenName(c)));
      switch (c.kind) {
        case Kind::PictureButton:
        case Kind::Button: {
          EXPECT_EQ(a->role(), QAccessible::Button);
          QAccessibleActionInterface* act = a->actionInterface();
          ASSERT_NE(act, nullptr);
          EXPECT_TRUE(act->actionNames().contains(QAccessibleActionInterface::pressAction()));
          break;
        }
        case Kind::ScrollBar:
          EXPECT_NE(a->valueInterface(), nullptr);
          break;
        default:
          EXPECT_EQ(a->role(), QAccessible::EditableText);
          break;
      }
    }
    // A window is a window with its title, not a filler.
    QAccessibleInterface* win = A(&w);
    EXPECT_EQ(win->role(), QAccessible::Window);
    EXPECT_EQ(win->text(QAccessible::Name), QString::fromStdString(f->Caption()));
    if (f != d.game->form1) f->SetFormVisible(false);
    w.hide();
  }
}

TEST(Access, ControlsAreNamedByWhatTheyShowOrSay) {
  Desk d;
  d.game->ShowForm(*d.game->running);
  d.game->ShowForm(*d.game->adrbook);
  d.plat.SyncAll();
  struct Case {
    Form* form;
    const char* component;
    QAccessible::Role role;
    const char* name;
  };
  const Case cases[] = {
      {d.game->form1, "GohanButton", QAccessible::Button, "ごはん"},
      {d.game->form1, "KaiwaButton", QAccessible::Button, "かいわ"},
      {d.game->form1, "ItemMofuman", QAccessible::Button, "「モフッタにっき」モフッタくんの日記帳です"},
      {d.game->form1, "ItemGold", QAccessible::Button, "「くんしょう」パラゴンを倒した勲章ですクリックすると・・・"},
      {d.game->form1, "ProgressBar1", QAccessible::ProgressBar, "なかよし"},
      {d.game->form1, "ProgressBar2", QAccessible::ProgressBar, "スタミナ"},
      {d.game->form1, "ProgressBar3", QAccessible::ProgressBar, "かしこさ"},
      {d.game->form1, "Label4", QAccessible::StaticText, "14：15"},
      {d.game->form1, "AllDay", QAccessible::StaticText, "1にちめ"},
      {d.game->form1, "Label3", QAccessible::Notification, ""},
      {d.game->running, "UnScr", QAccessible::ScrollBar, "1kmにチャレンジ"},
      {d.game->adrbook, "TourokuButton1", QAccessible::Button, "ともだちをとうろく"},
      {d.game->adrbook, "Button1", QAccessible::Button, "とじる"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.component);
    QAccessibleInterface* a = A(d.W(*c.form).ComponentWidget(c.component));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), c.role);
    if (*c.name) {
      EXPECT_EQ(a->text(QAccessible::Name), QString::fromUtf8(c.name));
    }
  }
  // The parts of the clock read with the hour are not read again alone.
  for (const char* part : {"Label5", "Label8", "Label6"})
    EXPECT_TRUE(A(d.W(*d.game->form1).ComponentWidget(part))->state().invisible) << part;
  EXPECT_FALSE(A(d.W(*d.game->form1).ComponentWidget("Label4"))->state().invisible);
  // The pet's picture says what his tip says, once a tick has set it.
  d.game->form1->TimerFired("Timer1");
  d.plat.SyncAll();
  QAccessibleInterface* pet = A(d.W(*d.game->form1).ComponentWidget("Image1"));
  EXPECT_EQ(pet->role(), QAccessible::Graphic);
  EXPECT_EQ(pet->text(QAccessible::Name).toStdString(), d.game->form1->SpokenName(d.game->form1->C("Image1")));
  EXPECT_FALSE(pet->text(QAccessible::Name).isEmpty());
}

// A panel groups what is in it; only a window is a window. A slot of the
// address book is named by its number, so that its buttons are told apart.
TEST(Access, APanelIsAGroupNamedByItsHeading) {
  Desk d;
  Program& g = *d.game;
  g.ShowForm(*g.adrbook);
  d.plat.SyncAll();
  for (Form* f : g.Forms())
    for (const Component& c : f->Components()) {
      if (c.kind != Kind::Panel) continue;
      SCOPED_TRACE(f->Name() + "/" + c.Name);
      EXPECT_EQ(A(d.W(*f).ComponentWidget(c.Name))->role(), QAccessible::Grouping);
    }
  const std::pair<const char*, const char*> headings[] = {
      {"Panel1", "Ｎｏ．１"}, {"Panel2", "Ｎｏ．２"}, {"Panel3", "Ｎｏ．３"}};
  for (auto [panel, name] : headings)
    EXPECT_EQ(A(d.W(*g.adrbook).ComponentWidget(panel))->text(QAccessible::Name), QString::fromUtf8(name)) << panel;
}

// What a notice under his line tells (なかよしがさがった！) is heard with the line.
TEST(Access, HisLineIsReadWithTheNoticesUnderIt) {
  Desk d;
  FormWidget& main = d.W(*d.game->form1);
  Say(*d.game, "おいしい！");
  ShowNotice(*d.game, Notice::Up, "スタミナがあがった！");
  d.plat.SyncAll();
  EXPECT_EQ(A(main.ComponentWidget("Label3"))->text(QAccessible::Name), "おいしい！スタミナがあがった！");
  EXPECT_TRUE(A(main.ComponentWidget("ParamUpLabel"))->state().invisible);
  HideNotices(*d.game);
  d.plat.SyncAll();
  EXPECT_EQ(A(main.ComponentWidget("Label3"))->text(QAccessible::Name), "おいしい！");
}

// The line a window speaks with is a notification on the bus, which a screen
// reader reads out as it shows, without the focus moving there.
TEST(Access, EveryWindowsSpokenLineIsANotification) {
  Desk d;
  Program& g = *d.game;
  struct Case {
    Form* form;
    const char* line;
  };
  const Case cases[] = {
      {g.form1, "Label3"},   {g.cards, "KaiwaBox"},  {g.running, "RunKaiwa"},
      {g.friendWin, "Fmsg"}, {g.eventWin, "Label1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form->Name());
    if (c.form != g.form1) g.ShowForm(*c.form);
    c.form->SetCaption(c.line, "ムー。");
    d.plat.SyncAll();
    QAccessibleInterface* line = A(d.W(*c.form).ComponentWidget(c.line));
    EXPECT_EQ(line->role(), QAccessible::Notification);
    EXPECT_EQ(line->text(QAccessible::Name), "ムー。");
    if (c.form != g.form1) d.W(*c.form).hide();
  }
}

// Tab from the window's start, until the named control has the focus.
bool TabTo(FormWidget& w, const char* name) {
  QWidget* target = w.ComponentWidget(name);
  for (int i = 0; i < 60 && target; ++i) {
    if (QApplication::focusWidget() == target) return true;
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w, Qt::Key_Tab);
  }
  return QApplication::focusWidget() == target;
}

TEST(Access, APictureButtonIsPressedBySpaceEnterAndTheBusAlike) {
  enum How { Space, Enter, Bus };
  for (How how : {Space, Enter, Bus}) {
    SCOPED_TRACE(how);
    Desk d;
    FormWidget& main = d.W(*d.game->form1);
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    ASSERT_TRUE(TabTo(main, "ItemMofuman"));
    QWidget* item = main.ComponentWidget("ItemMofuman");
    if (how == Space) QTest::keyClick(item, Qt::Key_Space);
    if (how == Enter) QTest::keyClick(item, Qt::Key_Return);
    if (how == Bus) A(item)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(QTest::qWaitFor([&] { return d.game->mofumanNikki->Visible(); }));
  }
}

// Counts the clicks that reach the model.
struct Clicks : Form {
  Clicks() : Form("TClicks", "clicks", 200, 100) {
    AddPictureButton("Picture", 4, 4, 32, 24, "", "picture");
    AddButton("Button", 40, 4, 60, 24, "button");
    AddPanel("Panel", 4, 40, 120, 40);
    AddButton("InPanel", 4, 4, 60, 24, "in panel", "Panel");
  }
  void Click(const std::string& component) override { ++clicked[component]; }
  std::map<std::string, int> clicked;
};

// Presses a control through the bus and waits until the press is over.
void PressByBus(QWidget* w) {
  A(w)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  auto* b = qobject_cast<QAbstractButton*>(w);
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(QTest::qWaitFor([b] { return !b->isDown(); }));
}

TEST(Access, WhatIsHiddenOrDisabledIsNotPressedByTheBus) {
  Clicks f;
  FormWidget w(f, 1);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  struct Case {
    const char* component;
    const char* hidden;  // itself, or the panel it is in
  };
  const Case cases[] = {{"Picture", "Picture"}, {"Button", "Button"}, {"InPanel", "Panel"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.component);
    f.Hide(c.hidden);
    w.Sync();
    PressByBus(w.ComponentWidget(c.component));
    EXPECT_EQ(f.clicked[c.component], 0);
    f.Show(c.hidden);
    f.SetEnabled(c.component, false);
    w.Sync();
    PressByBus(w.ComponentWidget(c.component));
    EXPECT_EQ(f.clicked[c.component], 0);
    // Shown and enabled, it is pressed.
    f.SetEnabled(c.component, true);
    w.Sync();
    PressByBus(w.ComponentWidget(c.component));
    EXPECT_EQ(f.clicked[c.component], 1);
  }
}

TEST(Access, TheBusWakesNoPetThatIsAwake) {
  Desk d;
  Pet& p = d.game->pet;
  FormWidget& main = d.W(*d.game->form1);
  ASSERT_FALSE(d.game->form1->IsVisible("OkosuButton"));
  const int wakeUps = p.WakeUps;
  const std::string line = d.game->form1->Text("Label3");
  PressByBus(main.ComponentWidget("OkosuButton"));
  d.plat.SyncAll();
  EXPECT_EQ(p.WakeUps, wakeUps);
  EXPECT_EQ(d.game->form1->Text("Label3"), line);
}

// How wide the band of the selection colour is where the middle row of the
// control meets its left edge: the focus ring's width there.
int RingWidth(QWidget* w) {
  const QImage shot = w->grab().toImage();
  const QColor ring = w->palette().color(QPalette::Highlight);
  const int y = shot.height() / 2;
  int n = 0;
  while (n < shot.width() && shot.pixelColor(n, y) == ring) ++n;
  return n;
}

TEST(Access, AFocusedButtonHasARingAsThickAsThePicturesAtEveryDisplaySize) {
  for (int scale : {1, 3}) {
    SCOPED_TRACE(scale);
    SavedPetDesktop d([](Program& seed) { seed.pet.NameCode = MakeNameCode("a", [] { return 1; }); }, scale);
    // Opened by Space on べんきょう: the keyboard is in use.
    FormWidget& main = *d.plat.WidgetFor(*d.game->form1);
    d.game->form1->Hide("UndouButton");
    d.game->form1->Show("BenkyouButton");
    d.plat.SyncAll();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    ASSERT_TRUE(TabTo(main, "BenkyouButton"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    d.plat.SyncAll();
    ASSERT_TRUE(d.game->study->Visible());
    FormWidget& quiz = *d.plat.WidgetFor(*d.game->study);
    quiz.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&quiz));
    // As the window opens, the keyboard is on its first answer: the ring shows it.
    QWidget* first = quiz.ComponentWidget("SpeedButton1");
    QWidget* second = quiz.ComponentWidget("SpeedButton2");
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == first; }));
    EXPECT_GE(RingWidth(first), 2 * scale);
    EXPECT_EQ(RingWidth(second), 0);
    QTest::keyClick(first, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), second);
    EXPECT_EQ(RingWidth(first), 0);
    EXPECT_GE(RingWidth(second), 2 * scale);
    EXPECT_LE(RingWidth(second), 3 * scale);
  }
}

// A point of `area` where no control is: a press there is only the mouse's.
QPoint Bare(QWidget* area) {
  for (int y = 0; y < area->height(); ++y)
    for (int x = 0; x < area->width(); ++x)
      if (!area->childAt(x, y)) return {x, y};
  ADD_FAILURE() << "no bare point in " << area->objectName().toStdString();
  return {};
}

// The ring shows where the keyboard is only while the user works by it: a
// window opened and clicked with the mouse looks as it always did; Tab shows
// the ring at once, and a click of the mouse takes it away again.
TEST(Access, TheRingShowsOnlyWhileTheKeyboardIsInUse) {
  Desk d;
  Program& g = *d.game;
  // Runs a check with the window open, active, on the area of its controls.
  using Check = std::function<void(QWidget * window, QWidget * area)>;
  auto form = [&](Form* f) {
    return [&d, &g, f](const Check& check) {
      if (f != g.form1) g.ShowForm(*f);
      d.plat.SyncAll();
      FormWidget& w = d.W(*f);
      check(&w, w.ComponentWidget(f->Components().front().Name)->parentWidget());
      if (f != g.form1) w.hide();
    };
  };
  struct Case {
    const char* name;
    std::function<void(const Check&)> with;
  };
  const Case cases[] = {
      {"main window", form(g.form1)},
      {"quiz", form(g.study)},
      {"アドレス帳", form(g.adrbook)},
      {"message box",
       [&](const Check& check) {
         QTimer::singleShot(0, [&] {
           auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
           ASSERT_NE(box, nullptr);
           check(box, box);
           box->done(0);
         });
         d.plat.MessageBox("いい？", "モフっぴ", MsgIcon::Question, MsgButtons::YesNo);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.with([&](QWidget* window, QWidget* area) {
      window->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(window));
      ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget(); }));
      EXPECT_EQ(RingWidth(QApplication::focusWidget()), 0) << "opened";
      QTest::mouseClick(area, Qt::LeftButton, {}, Bare(area));
      EXPECT_EQ(RingWidth(QApplication::focusWidget()), 0) << "clicked";
      QWidget* before = QApplication::focusWidget();
      QTest::keyClick(before, Qt::Key_Tab);
      ASSERT_NE(QApplication::focusWidget(), before);
      EXPECT_GE(RingWidth(QApplication::focusWidget()), 2) << "after Tab";
      QTest::mouseClick(area, Qt::LeftButton, {}, Bare(area));
      EXPECT_EQ(RingWidth(QApplication::focusWidget()), 0) << "clicked again";
    });
  }
}

// A picture's tip, which the mouse shows by resting on it, shows when Tab
// brings the keyboard to it, and goes when the keyboard leaves; a focus the
// program gives while the mouse is in use brings no tip.
TEST(Access, APicturesTipShowsWhenTabComesToIt) {
  Desk d;
  Program& g = *d.game;
  g.form1->Show("ImageHare");
  d.plat.SyncAll();
  FormWidget& main = d.W(*g.form1);
  main.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
  QWidget* weather = main.ComponentWidget("ImageHare");
  const QString tip = "あしたの天気は\n「はれ」です";
  ASSERT_EQ(weather->toolTip(), tip);
  ASSERT_TRUE(TabTo(main, "ImageHare"));
  ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }));
  EXPECT_EQ(QToolTip::text(), tip);
  QTest::keyClick(weather, Qt::Key_Tab);
  ASSERT_NE(QApplication::focusWidget(), weather);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !QToolTip::isVisible() || QToolTip::text() != tip; }));
  // Back to the mouse, the program's own focus shows nothing.
  QWidget* area = weather->parentWidget();
  QTest::mouseClick(area, Qt::LeftButton, {}, Bare(area));
  d.plat.FocusForm(*g.form1, "ImageHare");
  ASSERT_EQ(QApplication::focusWidget(), weather);
  QCoreApplication::processEvents();
  EXPECT_FALSE(QToolTip::isVisible() && QToolTip::text() == tip);
}

// In the cards his window has nothing to press until the user's turn: when
// its buttons come, the keyboard is on the first, so Space draws a card.
TEST(Access, TheKeyboardComesToTheButtonsThatAppearInAnEmptyWindow) {
  Desk d;
  TTranp& cards = *d.game->cards;
  d.game->ShowForm(cards);
  d.plat.SyncAll();
  FormWidget& w = d.W(cards);
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  cards.SetTimer("Timer1", false);
  ASSERT_FALSE(cards.IsVisible("NextButton"));
  EXPECT_EQ(QApplication::focusWidget(), nullptr);
  cards.Show("NextButton");
  cards.Show("StopButton");
  d.plat.SyncAll();
  EXPECT_EQ(QApplication::focusWidget(), w.ComponentWidget("NextButton"));
  // Pressed, both go while his card is dealt and come back: the keyboard is on
  // もう１まい again, so that a second Space draws again and does not end the turn.
  for (bool shown : {false, true}) {
    cards.SetVisible("NextButton", shown);
    cards.SetVisible("StopButton", shown);
    d.plat.SyncAll();
  }
  EXPECT_EQ(QApplication::focusWidget(), w.ComponentWidget("NextButton"));
  // Where the keyboard already is, it stays.
  QTest::keyClick(w.ComponentWidget("NextButton"), Qt::Key_Tab);
  cards.Hide("NextButton");
  cards.Show("NextButton");
  d.plat.SyncAll();
  EXPECT_EQ(QApplication::focusWidget(), w.ComponentWidget("StopButton"));
}

TEST(Access, AQuizAnswerIsGivenByItsButtonAsByItsLabel) {
  Desk d;
  d.game->pet.QuizSeed = 0;
  d.game->ShowForm(*d.game->study);
  d.plat.SyncAll();
  TStudy& quiz = *d.game->study;
  FormWidget& w = d.W(quiz);
  QAccessibleInterface* first = A(w.ComponentWidget("SpeedButton1"));
  EXPECT_EQ(first->text(QAccessible::Name).toStdString(), quiz.Text("LKotae1"));
  const int before = d.game->pet.Kashikosa;
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  ASSERT_TRUE(TabTo(w, "SpeedButton1"));
  QTest::keyClick(w.ComponentWidget("SpeedButton1"), Qt::Key_Space);
  d.plat.SyncAll();
  EXPECT_FALSE(quiz.Visible());
  EXPECT_NE(d.game->pet.Kashikosa, before);
}

// Esc in the quiz is its close box: he is told nothing, and says so.
TEST(Access, EscInTheQuizAnswersNothing) {
  Desk d;
  Program& g = *d.game;
  const int clever = g.pet.Kashikosa;
  g.ShowForm(*g.study);
  d.plat.SyncAll();
  QTest::keyClick(&d.W(*g.study), Qt::Key_Escape);
  d.plat.SyncAll();
  EXPECT_FALSE(g.study->Visible());
  EXPECT_EQ(g.pet.Kashikosa, clever - 1);
  EXPECT_EQ(g.form1->Text("Label3"), "君にもわかんないか…");
}

TEST(Access, EscClosesWhatTheUserOpened) {
  Desk d;
  Program& g = *d.game;
  Form* closes[] = {g.userWindow,   g.form2,       g.adrbook, g.seichouKiroku,
                    g.mofumanNikki, g.friendNikki, g.cards,   g.running};
  for (Form* f : closes) {
    SCOPED_TRACE(f->Name());
    g.ShowForm(*f);
    d.plat.SyncAll();
    ASSERT_TRUE(f->Visible());
    QTest::keyClick(&d.W(*f), Qt::Key_Escape);
    d.plat.SyncAll();
    EXPECT_FALSE(f->Visible());
  }
  // The main window stays.
  QTest::keyClick(&d.W(*g.form1), Qt::Key_Escape);
  EXPECT_TRUE(g.form1->Visible());
  // The help, which is no form of the pet's, closes alike.
  d.plat.ShowHelp();
  QWidget* help = QApplication::activeWindow();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return (help = QApplication::activeWindow()) && help->windowTitle() == "モフっぴ ヘルプ"; }));
  QTest::keyClick(help, Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !help || !help->isVisible(); }));
  // The password window waits in a loop of its own: Esc is its キャンセル, and
  // the friend is not registered.
  g.ShowForm(*g.adrbook);
  d.plat.SyncAll();
  QTimer::singleShot(0, [&] {
    FormWidget& pass = d.W(*g.passWord);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&pass));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    if (!g.passWord->Visible()) return;
    ADD_FAILURE() << "Esc left the password window open";
    QTest::mouseClick(pass.ComponentWidget("Button3"), Qt::LeftButton);
  });
  EXPECT_FALSE(g.passWord->Open(TInputPassWord::kRegister, 0));
  EXPECT_FALSE(g.passWord->Visible());
}

TEST(Access, EnterPressesTheWindowsOkAndAFocusedButton) {
  Desk d;
  Program& g = *d.game;
  g.ShowForm(*g.form2);
  d.plat.SyncAll();
  QTest::keyClick(&d.W(*g.form2), Qt::Key_Return);
  d.plat.SyncAll();
  EXPECT_FALSE(g.form2->Visible());
  g.ShowForm(*g.adrbook);
  d.plat.SyncAll();
  FormWidget& book = d.W(*g.adrbook);
  book.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&book));
  ASSERT_TRUE(TabTo(book, "Button1"));
  QTest::keyClick(book.ComponentWidget("Button1"), Qt::Key_Return);
  d.plat.SyncAll();
  EXPECT_FALSE(g.adrbook->Visible());
}

TEST(Access, EnterInAnEditPressesTheOkOnce) {
  Desk d;
  Program& g = *d.game;
  QStringList boxes;
  // Every box that comes up is answered with OK, as the user would.
  QTimer answer;
  answer.setInterval(10);
  QObject::connect(&answer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    boxes << box->text();
    box->done(0);
  });
  answer.start();
  QTimer::singleShot(0, [&] {
    FormWidget& pass = d.W(*g.passWord);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&pass));
    QWidget* edit = pass.ComponentWidget("Pass");
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == edit; }));
    QTest::keyClicks(edit, "ABC");
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::mouseClick(pass.ComponentWidget("Button3"), Qt::LeftButton);
  });
  EXPECT_FALSE(g.passWord->Open(TInputPassWord::kRegister, 0));
  ASSERT_FALSE(boxes.isEmpty());
  EXPECT_EQ(boxes.size(), 1) << boxes.join(" / ").toStdString();
}

// How many pixels of the menu bar item's box are in the selection colour.
int Highlighted(QMenuBar& bar, QAction* item) {
  const QImage shot = bar.grab().toImage();
  const QColor highlight = bar.palette().color(QPalette::Highlight);
  const QRect box = bar.actionGeometry(item);
  int n = 0;
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x) n += shot.pixelColor(x, y) == highlight;
  return n;
}

TEST(Access, AltAloneShowsWhichMenuIsChosenAndEscGivesTheKeyboardBack) {
  Desk d;
  FormWidget& main = d.W(*d.game->form1);
  main.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
  ASSERT_TRUE(TabTo(main, "GohanButton"));
  QWidget* meal = QApplication::focusWidget();
  auto* bar = main.findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  const QList<QAction*> menus = bar->actions();
  ASSERT_GE(menus.size(), 2);
  EXPECT_EQ(Highlighted(*bar, menus[0]), 0);
  QTest::keyClick(meal, Qt::Key_Alt);
  ASSERT_EQ(bar->activeAction(), menus[0]);
  EXPECT_GT(Highlighted(*bar, menus[0]), 0);
  QTest::keyClick(bar, Qt::Key_Right);
  ASSERT_EQ(bar->activeAction(), menus[1]);
  EXPECT_EQ(Highlighted(*bar, menus[0]), 0);
  EXPECT_GT(Highlighted(*bar, menus[1]), 0);
  QTest::keyClick(bar, Qt::Key_Escape);
  EXPECT_EQ(QApplication::focusWidget(), meal);
  EXPECT_EQ(Highlighted(*bar, menus[1]), 0);
}

}  // namespace
}  // namespace mofu
