// A whole day of care by the keyboard alone, on the real windows: each step
// is keys sent where the keyboard is, and each is checked by what it did to
// the pet.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "exchange/adrbook.h"
#include "exchange/passwords.h"
#include "exchange/passwordwin.h"
#include "games/cards.h"
#include "games/running.h"
#include "games/study.h"
#include "program/program.h"
#include "saved_pet.h"
#include "state/diary.h"
#include "state/namecode.h"
#include "ui/formwidget.h"
#include "ui/qtplatform.h"
#include "world/mofuman_nikki.h"

namespace mofu {
namespace {

QString TitleOf(QWidget* w) {
  if (auto* box = qobject_cast<QMessageBox*>(w)) return box->text();
  return w->windowTitle();
}

// A window that waits for a key nobody sends would freeze the run: when a
// step takes too long the test fails, naming the step and what was waiting,
// and every menu and modal window is closed so that the test unwinds.
class Watchdog {
 public:
  Watchdog() {
    timer_.setInterval(200);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (!deadline_.hasExpired()) return;
      QWidget* popup = QApplication::activePopupWidget();
      QWidget* modal = QApplication::activeModalWidget();
      ADD_FAILURE() << "stuck in " << step_ << ", waiting in "
                    << (popup   ? "a menu"
                        : modal ? TitleOf(modal).toStdString()
                                : "no window");
      if (popup) popup->close();
      if (auto* box = qobject_cast<QMessageBox*>(modal)) box->done(0);
      if (auto* form = qobject_cast<FormWidget*>(modal)) {
        form->hide();
        if (form->modalLoop) form->modalLoop->quit();
      }
      deadline_ = QDeadlineTimer(kStepMs);
    });
    timer_.start();
  }
  void Step(const char* name) {
    step_ = name;
    deadline_ = QDeadlineTimer(kStepMs);
  }

 private:
  static constexpr int kStepMs = 20000;
  QTimer timer_;
  std::string step_ = "the start";
  QDeadlineTimer deadline_{kStepMs};
};

// Sends a key to whatever has the keyboard now: the open menu, the focused
// control, or the active window.
void Key(int key) {
  QWidget* to = QApplication::activePopupWidget();
  if (!to) to = QApplication::focusWidget();
  if (!to) to = QApplication::activeWindow();
  ASSERT_NE(to, nullptr);
  QTest::keyClick(to, static_cast<Qt::Key>(key));
}

// Brings the keyboard to a window, as the desktop does when it comes up.
void Activate(QWidget& w) {
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}

// Answers the next message box with Return, as a keyboard user does, noting its text.
void ReturnOnNextBox(QString* seen) {
  auto* t = new QTimer;
  t->setInterval(10);
  QObject::connect(t, &QTimer::timeout, [t, seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // Keys go where the keyboard is: once the box has it.
    if (!box || !box->isVisible() || QApplication::activeWindow() != box) return;
    t->stop();
    t->deleteLater();
    *seen = box->text();
    Key(Qt::Key_Return);
  });
  t->start();
}

QString ActiveText(QAction* a) { return a ? a->text().remove('&') : QString(); }

// F10, Right to the menu titled `menu`, Down to its item `item`, Return.
void ChooseFromMenu(QMenuBar* bar, const QString& menu, const QString& item) {
  Key(Qt::Key_F10);
  for (int i = 0; i < 8 && ActiveText(bar->activeAction()) != menu; ++i) Key(Qt::Key_Right);
  ASSERT_EQ(ActiveText(bar->activeAction()), menu);
  auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(popup, nullptr);
  for (int i = 0; i < 20 && ActiveText(popup->activeAction()) != item; ++i) Key(Qt::Key_Down);
  ASSERT_EQ(ActiveText(popup->activeAction()), item);
  Key(Qt::Key_Return);
}

// A pet at home, hungry, on a dry afternoon with nothing due, with his diary
// of three days and a quick hand at cards.
struct KeyboardDay : SavedPetDesktop {
  KeyboardDay()
      : SavedPetDesktop([](Program& seed) {
          Pet& p = seed.pet;
          p.NameCode = MakeNameCode("a", [] { return 1; });
          p.Items = kItemMofuDiary;
          p.Nakayoshi = p.Kashikosa = p.Stamina = p.Power = p.Weight = 50;
          p.Fullness = 10;
          p.CardPace = 1;
          p.QuizSeed = 0;
          p.RainToday = p.RainTomorrow = 0;
          p.BedHour = p.WakeHour = p.OutHour = p.BackHour = p.VisitHour = p.WeatherHour = -1;
          p.NightOutMinute = p.NightBackMinute = -1;
          p.DiaryLog.fill(0xFF);
          p.DiaryLength = p.DiaryToday = 0;
          for (int day = 14; day <= 16; ++day) {
            p.DiaryToday = 0;
            PushDiaryAt(p, DiaryStamp{126, 11, day, (day + 1) % 7, 0, 8, day}, 47);
          }
        }) {
    plat.FixSeed(7);
  }
  FormWidget& W(Form& f) { return *plat.WidgetFor(f); }
  static QWidget* Focus() { return QApplication::focusWidget(); }
  // Tab through the window in reading order until the control has the focus.
  void TabTo(Form& f, const char* name) {
    QWidget* target = W(f).ComponentWidget(name);
    ASSERT_NE(target, nullptr) << name;
    ASSERT_TRUE(target->isVisible()) << name;
    for (int i = 0; i < 60 && Focus() != target; ++i) Key(Qt::Key_Tab);
    ASSERT_EQ(Focus(), target) << name;
  }
  void Press(Form& f, const char* name, int key = Qt::Key_Space) {
    TabTo(f, name);
    Key(key);
    plat.SyncAll();
  }
  // What he said waits for つぎへ or for an answer: given by keys as well.
  void Settle() {
    for (int i = 0; i < 10 && game->form1->IsVisible("MesNextButton"); ++i) Press(*game->form1, "MesNextButton");
    if (game->form1->IsVisible("YesCheck")) Press(*game->form1, "YesCheck");
    ASSERT_FALSE(game->form1->IsVisible("MesNextButton"));
  }
};

TEST(KeyboardOnly, ADayOfCareFromMealToGoodNight) {
  KeyboardDay d;
  Watchdog dog;
  Program& g = *d.game;
  Pet& p = g.pet;
  FormWidget& main = d.W(*g.form1);
  Activate(main);

  dog.Step("ごはん");
  const int fullness = p.Fullness;
  d.Press(*g.form1, "GohanButton");
  EXPECT_GT(p.Fullness, fullness);
  d.Settle();

  dog.Step("かいわ");
  const int talks = p.TalkCount;
  d.Press(*g.form1, "KaiwaButton", Qt::Key_Return);
  EXPECT_EQ(p.TalkCount, talks + 1);
  EXPECT_FALSE(g.form1->Text("Label3").empty());
  d.Settle();

  dog.Step("あそぶ");
  d.Press(*g.form1, "AsobiButton");
  ASSERT_TRUE(g.cards->Visible());
  FormWidget& cards = d.W(*g.cards);
  Activate(cards);
  // Each deal is stopped as soon as it is his turn, until the match is over.
  for (int deal = 0; deal < 12 && g.cards->Visible(); ++deal) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return g.cards->IsVisible("StopButton") || !g.cards->Visible(); }, 10000));
    if (g.cards->Visible()) d.Press(*g.cards, "StopButton", Qt::Key_Return);
  }
  EXPECT_FALSE(g.cards->Visible());
  EXPECT_FALSE(p.CardsOpen);
  EXPECT_NE(p.CardBalance, 0);
  d.Settle();
  Activate(main);

  dog.Step("うんどう");
  d.Press(*g.form1, "UndouButton");
  ASSERT_TRUE(g.running->Visible());
  FormWidget& run = d.W(*g.running);
  Activate(run);
  d.TabTo(*g.running, "UnScr");
  Key(Qt::Key_Right);
  Key(Qt::Key_Right);
  d.plat.SyncAll();
  EXPECT_EQ(g.running->Text("MKyori"), "3");
  d.Press(*g.running, "SpeedButton1");
  EXPECT_EQ(p.RunDistance, 2);
  ASSERT_TRUE(g.running->TimerEnabled("Timer1"));
  const int stamina = p.Stamina;
  // The run's time passes without waiting for it.
  for (int i = 0; i < 100 && g.running->TimerEnabled("Timer1"); ++i) g.running->TimerFired("Timer1");
  d.plat.SyncAll();
  if (g.running->Visible()) Key(Qt::Key_Escape);
  d.plat.SyncAll();
  EXPECT_FALSE(g.running->Visible());
  EXPECT_FALSE(p.ExerciseOpen);
  EXPECT_NE(p.Stamina, stamina);
  d.Settle();
  Activate(main);

  dog.Step("べんきょう");
  // The evening comes: the lesson of the night is the quiz.
  d.plat.fixedClock = ClockFields{0, 0, 18, 16, 11, 126, 3};
  ASSERT_TRUE(QTest::qWaitFor([&] { return g.form1->IsVisible("BenkyouButton"); }, 5000));
  d.Settle();
  d.Press(*g.form1, "BenkyouButton");
  ASSERT_TRUE(g.study->Visible());
  FormWidget& quiz = d.W(*g.study);
  Activate(quiz);
  const int right = QuizBank(g.study->Question()).correct;
  ASSERT_TRUE(right >= 0 && right <= 3);
  const int clever = p.Kashikosa;
  const std::string answer = "SpeedButton" + std::to_string(right + 1);
  d.Press(*g.study, answer.c_str(), Qt::Key_Return);
  EXPECT_FALSE(g.study->Visible());
  EXPECT_EQ(p.Kashikosa, clever + 2);
  EXPECT_EQ(g.form1->Text("Label3"), "答えを教えてくれてありがとう！");
  d.Settle();
  Activate(main);

  dog.Step("にっき");
  d.Press(*g.form1, "ItemMofuman", Qt::Key_Return);
  ASSERT_TRUE(g.mofumanNikki->Visible());
  Activate(d.W(*g.mofumanNikki));
  d.TabTo(*g.mofumanNikki, "NikkiBar");
  EXPECT_EQ(g.mofumanNikki->Text("Label3"), "-3-");
  // The page before, as in a book; then back to today and over again by the arrows.
  Key(Qt::Key_PageUp);
  d.plat.SyncAll();
  EXPECT_EQ(g.mofumanNikki->Text("Label1"), "2026年 12月 15日(火)  はれ");
  EXPECT_EQ(g.mofumanNikki->Text("Label3"), "-2-");
  Key(Qt::Key_PageDown);
  Key(Qt::Key_Left);
  d.plat.SyncAll();
  EXPECT_EQ(g.mofumanNikki->Text("Label3"), "-2-");
  Key(Qt::Key_Escape);
  d.plat.SyncAll();
  EXPECT_FALSE(g.mofumanNikki->Visible());
  Activate(main);

  dog.Step("アドレス帳");
  ChooseFromMenu(main.findChild<QMenuBar*>(), "ともだち", "アドレス帳");
  d.plat.SyncAll();
  ASSERT_TRUE(g.adrbook->Visible());
  Activate(d.W(*g.adrbook));
  const std::string friendsPassword = NameCodeText(MakeNameCode("b", [] { return 2; }));
  QString asked;
  bool typed = false;
  // The password window waits in a loop of its own: the keys come from inside it.
  QTimer::singleShot(0, [&] {
    FormWidget& pass = d.W(*g.passWord);
    Activate(pass);
    EXPECT_EQ(KeyboardDay::Focus(), pass.ComponentWidget("Pass"));
    ReturnOnNextBox(&asked);  // a refusal's box, were there one
    QTest::keyClicks(KeyboardDay::Focus(), QString::fromStdString(friendsPassword));
    Key(Qt::Key_Return);
    typed = true;
  });
  d.Press(*g.adrbook, "TourokuButton1");
  EXPECT_TRUE(typed);
  EXPECT_EQ(asked, "");
  EXPECT_FALSE(g.passWord->Visible());
  EXPECT_EQ(SlotTrips(g, 0), 1);
  EXPECT_EQ(SlotName(g.AddressSlots[0]), "b");
  EXPECT_EQ(g.adrbook->Text("FName1"), "b");
  Activate(d.W(*g.adrbook));
  Key(Qt::Key_Escape);
  d.plat.SyncAll();
  EXPECT_FALSE(g.adrbook->Visible());
  Activate(main);

  dog.Step("おやすみ");
  const std::string save = (d.dir.path() + "/" + kSaveName).toStdString();
  std::filesystem::remove(save);
  ReturnOnNextBox(&asked);
  ChooseFromMenu(main.findChild<QMenuBar*>(), "そのた", "おやすみ");
  EXPECT_EQ(asked, "終了します。よろしいですか？");
  EXPECT_TRUE(d.plat.quitRequested);
  // The day is kept: the file holds him as he is now.
  const auto kept = ReadBytes(save);
  ASSERT_TRUE(kept.has_value());
  EXPECT_EQ(*kept, g.EncodeCurrent());
  const Decoded back = DecodeSave(*kept);
  ASSERT_EQ(back.Status, DecodeStatus::Ok);
  EXPECT_EQ(SlotName(back.Contents.Slots[0]), "b");
}

}  // namespace
}  // namespace mofu
