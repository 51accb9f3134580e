// Names are shown as typed: whatever a user, a friend's password or a save
// puts into a name is never drawn as markup, nor makes a window read a file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "core/game.h"
#include "exchange/adrbook.h"
#include "exchange/passwordwin.h"
#include "exchange/userwindow.h"
#include "program/program.h"
#include "saved_pet.h"
#include "state/namecode.h"
#include "talk/talk.h"
#include "ui/formwidget.h"
#include "ui/qtplatform.h"
#include "world/friendpet.h"
#include "world/friendwin.h"

namespace mofu {
namespace {

// A FIFO nobody writes to: a window opening it would wait for ever. A writer
// comes by now and then to see whether someone opened it, notes it and lets
// that reader go on (it reads nothing), so a test sees it instead of hanging.
class FifoWatch {
 public:
  FifoWatch() : dir_("/tmp/mfXXXXXX") {
    path_ = dir_.path() + "/f";
    if (mkfifo(path_.toLocal8Bit().constData(), 0600) != 0) path_.clear();
    thread_ = std::thread([this] {
      const QByteArray p = path_.toLocal8Bit();
      while (!stop_) {
        const int fd = ::open(p.constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) {
          opened_ = true;
          ::close(fd);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      }
    });
  }
  ~FifoWatch() {
    stop_ = true;
    thread_.join();
  }
  const QString& path() const { return path_; }
  bool opened() const { return opened_; }

 private:
  QTemporaryDir dir_;
  QString path_;
  std::thread thread_;
  std::atomic<bool> stop_{false}, opened_{false};
};

// What a text widget puts on the screen: its text as it is when drawn plain,
// else what Qt makes of it as markup.
QString Drawn(const QString& text, Qt::TextFormat format) {
  const bool rich = format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text));
  return rich ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}
QString Drawn(const QLabel& l) { return Drawn(l.text(), l.textFormat()); }
QString Drawn(const QMessageBox& b) { return Drawn(b.text(), b.textFormat()); }
// A tooltip has no format of its own: Qt guesses.
QString DrawnTip(const QString& tip) { return Drawn(tip, Qt::AutoText); }
// A button's text with its shortcut marks taken out, as it is drawn.
QString DrawnOnButton(const QString& text) {
  QString out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    out += text[i];
  }
  return out;
}

struct Desk : SavedPetDesktop {
  explicit Desk(const std::function<void(Program&)>& dress)
      : SavedPetDesktop([dress](Program& seed) {
          seed.pet.NameCode = MakeNameCode("b", [] { return 1; });
          dress(seed);
        }) {}
  FormWidget& W(Form& f) { return *plat.WidgetFor(f); }
  QLabel& Label(Form& f, const char* name) {
    auto* l = qobject_cast<QLabel*>(W(f).ComponentWidget(name));
    EXPECT_NE(l, nullptr) << name;
    return *l;
  }
  void Show(Form& f) {
    game->ShowForm(f);
    plat.SyncAll();
  }
};

// The name put into a friend's slot of the address book, as a save keeps it.
void PutInSlot(Program& seed, const std::string& name) {
  auto& slot = seed.AddressSlots[0];
  slot.fill(0);
  std::copy_n(name.begin(), std::min<size_t>(name.size(), kSlotNameBytes), slot.begin());
  slot[63] = 3;
  seed.pet.SlotTrips1 = 1;
}

// The first message box while it lives: what it shows; then it is answered no.
struct BoxSeen {
  BoxSeen() {
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return;
      if (!seen) seen = Drawn(*box);
      for (QAbstractButton* b : box->buttons())
        if (b->text() == "いいえ" || b->text() == "OK") b->click();
    });
    timer.start();
  }
  std::optional<QString> seen;
  QTimer timer;
};

TEST(PlainText, NamesAreShownAsTypedInEveryWindowThatShowsThem) {
  FifoWatch fifo;
  ASSERT_FALSE(fifo.path().isEmpty());
  const std::string fifoImage = "<img src=" + fifo.path().toStdString() + ">";
  ASSERT_LE(fifoImage.size(), size_t(kSlotNameBytes));
  // The FIFO first: a window that would load /dev/zero fails on it cleanly
  // before it comes to that one.
  const std::string names[] = {fifoImage,  "<img src=/dev/zero>", "<b>x", "&amp;", "<a href=x>y</a>",
                               "<b>&amp;", "<<<<<<<<<<<<<<<<"};
  struct Case {
    const char* what;
    // Puts the name where the window finds it, opens the window and gives
    // what it shows; `want` is the text it must show.
    std::function<QString(const std::string& name, std::string& want)> shows;
  };
  const Case cases[] = {
      {"a new pet's greeting",
       [](const std::string& name, std::string& want) {
         Desk d([](Program&) {});
         d.game->pet.UserName = name;
         SayCode(*d.game, 170);
         d.plat.SyncAll();
         want = name + "さん、はじめまして！\nがんばってパラゴンをたおそうね！";
         return Drawn(d.Label(*d.game->form1, "Label3"));
       }},
      {"the address book",
       [](const std::string& name, std::string& want) {
         Desk d([&](Program& seed) { PutInSlot(seed, name); });
         d.Show(*d.game->adrbook);
         want = name;
         return Drawn(d.Label(*d.game->adrbook, "FName1"));
       }},
      {"the address book's question before erasing",
       [](const std::string& name, std::string& want) {
         Desk d([&](Program& seed) { PutInSlot(seed, name); });
         d.Show(*d.game->adrbook);
         BoxSeen box;
         QTest::mouseClick(d.W(*d.game->adrbook).ComponentWidget("ElaseButton1"), Qt::LeftButton);
         want = "「" + name + "」を削除します\nよろしいですか？";
         return box.seen.value_or("(no box)");
       }},
      {"the user's information",
       [](const std::string& name, std::string& want) {
         Desk d([](Program&) {});
         d.game->pet.UserName = name;
         d.Show(*d.game->userWindow);
         want = name;
         return Drawn(d.Label(*d.game->userWindow, "LabelUserName"));
       }},
      {"the おかえり password for a visiting pet's owner",
       [](const std::string& name, std::string& want) {
         Desk d([](Program&) {});
         TInputPassWord& pass = *d.game->passWord;
         pass.record.Name = name;
         QString shown;
         QTimer::singleShot(0, [&] {
           shown = Drawn(d.Label(pass, "Label1"));
           QTest::mouseClick(d.W(pass).ComponentWidget("Button3"), Qt::LeftButton);
         });
         pass.Open(TInputPassWord::kShowReturn, 0);
         want = "このパスワードを" + name + "さんに伝えてください";
         return shown;
       }},
      {"the friend window, a friend's pet arriving",
       [](const std::string& name, std::string& want) {
         Desk d([](Program&) {});
         d.game->passWord->record.Name = name;
         d.game->passWord->record.TripCount = 2;
         d.Show(*d.game->friendWin);
         FriendPetArrives(*d.game);
         d.plat.SyncAll();
         want = (d.game->pet.Night ? "こんばんは。\n" : "こんにちは。\n") + name + "の\nところから来ました。";
         return Drawn(d.Label(*d.game->friendWin, "Fmsg"));
       }},
      {"a hint",
       [](const std::string& name, std::string& want) {
         Desk d([](Program&) {});
         d.game->form1->SetHint("Image1", name);
         d.plat.SyncAll();
         want = name;
         return DrawnTip(d.W(*d.game->form1).ComponentWidget("Image1")->toolTip());
       }},
      {"a button",
       [](const std::string& name, std::string& want) {
         Desk d([](Program&) {});
         d.game->userWindow->SetCaption("Button2", name);
         d.Show(*d.game->userWindow);
         want = name;
         auto* b = qobject_cast<QPushButton*>(d.W(*d.game->userWindow).ComponentWidget("Button2"));
         return b ? DrawnOnButton(b->text()) : QString("(no button)");
       }},
  };
  for (const Case& c : cases) {
    for (const std::string& name : names) {
      SCOPED_TRACE(std::string(c.what) + ", named " + name);
      std::string want;
      const QString shown = c.shows(name, want);
      EXPECT_EQ(shown.toStdString(), want);
      ASSERT_FALSE(fifo.opened()) << "the window opened the file the name's <img> names";
    }
  }
}

}  // namespace
}  // namespace mofu
