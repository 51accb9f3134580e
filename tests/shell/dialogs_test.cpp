// Message boxes and the windows the user types in: a box stays with the
// window the user was in, and Enter confirms what he typed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "core/game.h"
#include "exchange/adrbook.h"
#include "exchange/nameinput.h"
#include "exchange/passwordwin.h"
#include "program/program.h"
#include "saved_pet.h"
#include "state/namecode.h"
#include "ui/formwidget.h"
#include "ui/qtplatform.h"

namespace mofu {
namespace {

// A saved pet with friend "a" in the address book's first slot.
struct Desk : SavedPetDesktop {
  Desk()
      : SavedPetDesktop([](Program& seed) {
          seed.pet.NameCode = MakeNameCode("b", [] { return 1; });
          seed.AddressSlots[0][0] = 'a';
          seed.AddressSlots[0][63] = 3;
          seed.pet.SlotTrips1 = 1;
        }) {}
  FormWidget& W(Form& f) { return *plat.WidgetFor(f); }
  void Show(Form& f) {
    game->ShowForm(f);
    plat.SyncAll();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&W(f)));
  }
};

// Answers every message box with `button` while it lives, noting the first:
// its text and which window owned it on the desktop.
class BoxWatch {
 public:
  explicit BoxWatch(QString button) {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this, button] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return;
      if (!shown) {
        shown = true;
        text = box->text();
        owner = box->windowHandle() ? box->windowHandle()->transientParent() : nullptr;
      }
      for (QAbstractButton* b : box->buttons())
        if (b->text() == button) b->click();
    });
    timer_.start();
  }
  bool shown = false;
  QString text;
  QWindow* owner = nullptr;

 private:
  QTimer timer_;
};

// Runs `inside` once the modal window `f` is up, then lets the caller's
// opening call return by closing it with its last button if still open.
void WhileModal(Desk& d, Form& f, std::function<void()> inside) {
  QTimer::singleShot(0, [&d, &f, inside] {
    inside();
    if (f.Visible()) QTest::mouseClick(d.W(f).ComponentWidget("Button3"), Qt::LeftButton);
  });
}

QWindow* HandleOf(QWidget& w) { return w.windowHandle(); }

TEST(Dialogs, AMessageBoxBelongsToTheWindowTheUserWasIn) {
  // The desktop raises a box's owner with it: owned by the pet's window it
  // would bury the address book or the name entry behind that window.
  struct Case {
    const char* what;
    std::function<Form&(Desk&)> open;  // brings the user's window up
    std::function<void(Desk&)> ask;    // makes the window ask something
    const char* button;
    const char* text;
  };
  const Case cases[] = {
      {"address book",
       [](Desk& d) -> Form& {
         d.Show(*d.game->adrbook);
         return *d.game->adrbook;
       },
       [](Desk& d) { QTest::mouseClick(d.W(*d.game->adrbook).ComponentWidget("ElaseButton1"), Qt::LeftButton); },
       "いいえ", "「a」を削除します\nよろしいですか？"},
      {"name entry",
       [](Desk& d) -> Form& {
         d.Show(*d.game->nameInput);
         return *d.game->nameInput;
       },
       [](Desk& d) { QTest::mouseClick(d.W(*d.game->nameInput).ComponentWidget("Button1"), Qt::LeftButton); }, "OK",
       "名前を入力してください"},
      {"address book, the help in front",
       [](Desk& d) -> Form& {
         d.Show(*d.game->adrbook);
         d.plat.ShowHelp();  // no window of the pet's is active now
         EXPECT_TRUE(QTest::qWaitFor([] { return !qobject_cast<FormWidget*>(QApplication::activeWindow()); }));
         return *d.game->adrbook;
       },
       [](Desk& d) { QTest::mouseClick(d.W(*d.game->adrbook).ComponentWidget("ElaseButton1"), Qt::LeftButton); },
       "いいえ", "「a」を削除します\nよろしいですか？"},
      {"pet's window",
       [](Desk& d) -> Form& {
         d.game->form1->Show("MesNextButton");
         d.plat.SyncAll();
         d.W(*d.game->form1).activateWindow();
         EXPECT_TRUE(QTest::qWaitForWindowActive(&d.W(*d.game->form1)));
         return *d.game->form1;
       },
       [](Desk& d) { d.W(*d.game->form1).close(); }, "OK", "「つぎへ」を押して会話を\n進めてから終了してください"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Desk d;
    Form& form = c.open(d);
    FormWidget& users = d.W(form);
    BoxWatch seen(c.button);
    c.ask(d);
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.text, c.text);
    EXPECT_EQ(seen.owner, HandleOf(users));
    EXPECT_TRUE(form.Visible());
  }
}

TEST(Dialogs, ABoxOverThePasswordWindowIsItsOwnNotThePetsWindows) {
  Desk d;
  d.Show(*d.game->adrbook);
  FormWidget& book = d.W(*d.game->adrbook);
  TInputPassWord& pass = *d.game->passWord;
  BoxWatch seen("OK");
  QWindow* passWindow = nullptr;
  WhileModal(d, pass, [&] {
    passWindow = HandleOf(d.W(pass));
    QTest::keyClicks(d.W(pass).ComponentWidget("Pass"), "ABC");
    QTest::mouseClick(d.W(pass).ComponentWidget("Button2"), Qt::LeftButton);
  });
  QTest::mouseClick(book.ComponentWidget("TourokuButton2"), Qt::LeftButton);
  ASSERT_TRUE(seen.shown);
  EXPECT_EQ(seen.text, "パスワードが間違っています\nもう一度確認してみてください");
  EXPECT_EQ(seen.owner, passWindow);
  EXPECT_NE(seen.owner, HandleOf(d.W(*d.game->form1)));
  EXPECT_FALSE(pass.Visible());
}

TEST(Dialogs, EnterInTheEditBoxPressesTheConfirmingButtonWhereThereIsOne) {
  struct Case {
    const char* what;
    int mode;  // the password window's, or -1 for the name entry
    const char* typed;
    const char* box;  // what pressing the button says; nullptr: nothing
    bool staysOpen;
  };
  const Case cases[] = {
      {"friend's password, wrong", TInputPassWord::kRegister, "ABC",
       "パスワードが間違っています\nもう一度確認してみてください", true},
      {"friend's password, empty", TInputPassWord::kRegister, "",
       "パスワードが間違っています\nもう一度確認してみてください", true},
      {"own password refused", TInputPassWord::kRegister, nullptr, "自分と同じパスワードは使用できません", true},
      {"a visitor's password, empty", TInputPassWord::kEnter, "",
       "パスワードが間違っています\nもう一度確認してみてください", true},
      {"a shown password: nothing to confirm", TInputPassWord::kShowReturn, "", nullptr, true},
      {"name entry, empty", -1, "", "名前を入力してください", true},
      {"name entry, a name", -1, "taro", nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Desk d;
    Form& f = c.mode < 0 ? static_cast<Form&>(*d.game->nameInput) : *d.game->passWord;
    BoxWatch seen("OK");
    bool openAfterEnter = false;
    auto enter = [&] {
      auto* edit = qobject_cast<QLineEdit*>(d.W(f).ComponentWidget(c.mode < 0 ? "Edit1" : "Pass"));
      ASSERT_NE(edit, nullptr);
      edit->setFocus();
      const std::string typed = c.typed ? c.typed : NameCodeText(d.game->pet.NameCode);
      QTest::keyClicks(edit, QString::fromStdString(typed));
      QTest::keyClick(edit, Qt::Key_Return);
      openAfterEnter = f.Visible();
    };
    if (c.mode < 0) {
      d.Show(f);
      enter();
    } else {
      WhileModal(d, f, enter);
      d.game->passWord->Open(c.mode, 1);
    }
    EXPECT_EQ(seen.shown, c.box != nullptr);
    if (c.box) {
      EXPECT_EQ(seen.text, c.box);
    }
    EXPECT_EQ(openAfterEnter, c.staysOpen);
    if (!c.staysOpen) {
      EXPECT_EQ(d.game->pet.UserName, "taro");
    }
  }
}

}  // namespace
}  // namespace mofu
