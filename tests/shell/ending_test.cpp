// A log-out, shutdown or kill ends the program after its quiet save, without
// a question, whatever window or box is open.
#include <gtest/gtest.h>

#include <QApplication>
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
// outside as soon as a modal window or box titled `endAt` shows; `pass`
// answers the modal windows before it. Runs the application's loop until the
// program is over and returns what showed modally, in order.
QStringList EndFromOutsideAt(const QString& dir, const QString& endAt, const std::function<void(Program&)>& open,
                             const std::function<void(Program&, const QString&)>& pass = {}) {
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
    if (title == endAt)
      game.EndFromOutside();
    else if (pass)
      pass(game, title);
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
