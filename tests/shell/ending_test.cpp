// A log-out, shutdown or kill ends the program after its quiet save, without
// a question, whatever window or box is open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "program/program.h"
#include "state/namecode.h"
#include "ui/qtplatform.h"
#include "world/opening.h"

namespace mofu {
namespace {

const ClockFields kClock{0, 15, 14, 16, 11, 126, 3};

void WritePet(const QString& dir) {
  QtPlatform seedPlat(1);
  seedPlat.fixedClock = kClock;
  Program seed(seedPlat, dir.toStdString());
  seed.InitNewPet();
  seed.pet.NameCode = MakeNameCode("a", [] { return 1; });
  WriteSaveFile(dir.toStdString(), seed.EncodeCurrent());
}

QString TitleOf(QWidget* modal) {
  auto* box = qobject_cast<QMessageBox*>(modal);
  return box ? box->text() : modal->windowTitle();
}

// Starts the program in `dir`, runs `open` once it runs, and ends it from
// outside (by `end`, else as a kill does) as soon as a modal window or box
// titled `endAt` shows; `pass` answers the modal windows before it. Runs the application's loop until the
// program is over and returns what showed modally, in order.
QStringList EndFromOutsideAt(const QString& dir, const QString& endAt, const std::function<void(Program&)>& open,
                             const std::function<void(Program&, const QString&)>& pass = {},
                             const std::function<void(Program&)>& end = {}) {
  QtPlatform plat(1);
  plat.fixedClock = kClock;
  Program game(plat, dir.toStdString());
  plat.Attach(game.Forms());
  QStringList seen;
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || plat.quitRequested) return;
    const QString title = TitleOf(modal);
    if (!seen.isEmpty() && seen.back() == title) return;
    seen << title;
    if (title == endAt) {
      if (end)
        end(game);
      else
        game.EndFromOutside();
    } else if (pass) {
      pass(game, title);
    } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      box->done(0);  // not expected: noted, and answered so the test ends
    }
  });
  // A program that never ends would hang the test run: it is noted and ended.
  QTimer::singleShot(10000, [&] {
    seen << "<still running>";
    plat.Quit();
  });
  QTimer::singleShot(0, [&] {
    poll.start();
    game.FirstShow();
    plat.SyncAll();
    open(game);
  });
  QApplication::exec();
  EXPECT_TRUE(plat.quitRequested);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(w->isVisible()) << w->windowTitle().toStdString();
  return seen;
}

TEST(Ending, FromOutsideWhileTheCloseQuestionShowsSavesAndAsksNothingMore) {
  QTemporaryDir dir;
  WritePet(dir.path());
  const QString save = dir.path() + "/Mofuppi.sav";
  const QStringList seen = EndFromOutsideAt(dir.path(), "終了します。よろしいですか？", [&](Program& g) {
    QFile::remove(save);  // so the quiet save shows
    g.CloseForm(*g.form1);
  });
  EXPECT_EQ(seen, QStringList{"終了します。よろしいですか？"});
  EXPECT_EQ(QFile(save).size(), 9216);
}

// The session manager's end is a quit event the program did not ask for.
void SessionEnds(Program&) {
  QEvent quit(QEvent::Quit);
  QCoreApplication::sendEvent(qApp, &quit);
}

TEST(Ending, TheSessionsEndSavesAndEndsWithoutAQuestion) {
  QTemporaryDir dir;
  WritePet(dir.path());
  const QString save = dir.path() + "/Mofuppi.sav";
  // Idle: the quit would close the pet's window, which would ask first.
  QStringList seen = EndFromOutsideAt(dir.path(), "", [&](Program& g) {
    QFile::remove(save);
    SessionEnds(g);
  });
  EXPECT_TRUE(seen.isEmpty()) << seen.join("|").toStdString();
  EXPECT_EQ(QFile(save).size(), 9216);
  // While the close question shows.
  seen = EndFromOutsideAt(
      dir.path(), "終了します。よろしいですか？",
      [&](Program& g) {
        QFile::remove(save);
        g.CloseForm(*g.form1);
      },
      {}, SessionEnds);
  EXPECT_EQ(seen, QStringList{"終了します。よろしいですか？"});
  EXPECT_EQ(QFile(save).size(), 9216);
}

TEST(Ending, FromOutsideDuringTheOpeningOrTheNameEntryLeavesNoNamelessPet) {
  for (const QString endAt : {"モフっぴオープニング", "なまえにゅうりょく"}) {
    SCOPED_TRACE(endAt.toStdString());
    QTemporaryDir dir;
    const QStringList seen = EndFromOutsideAt(
        dir.path(), endAt, [](Program&) {},
        [](Program& g, const QString& title) {
          if (title == "モフっぴオープニング") g.CloseForm(*g.eventWin);
        });
    EXPECT_EQ(seen.back(), endAt);
    EXPECT_FALSE(QFile::exists(dir.path() + "/Mofuppi.sav"));
  }
}

}  // namespace
}  // namespace mofu
