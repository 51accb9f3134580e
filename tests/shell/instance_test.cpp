// One pet, one program, however the copies were started.
#include "ui/instance.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>

namespace mofu {
namespace {

TEST(InstanceLocks, TwoCopiesNeverShareAPet) {
  QTemporaryDir session1, session2, pet, otherPet;
  InstanceLocks first;
  ASSERT_TRUE(first.Acquire(session1.path(), pet.path()));
  struct Case {
    const char* name;
    QString session, pet;
    bool starts;
  } cases[] = {
      {"same session, same pet", session1.path(), pet.path(), false},
      {"another runtime folder, same pet", session2.path(), pet.path(), false},
      {"same session, another pet", session1.path(), otherPet.path(), false},
      {"another runtime folder, another pet", session2.path(), otherPet.path(), true},
  };
  for (const Case& c : cases) {
    InstanceLocks second;
    EXPECT_EQ(second.Acquire(c.session, c.pet), c.starts) << c.name;
  }
  EXPECT_TRUE(QFile::exists(pet.path() + "/Mofuppi.sav.lock"));
}

TEST(InstanceLocks, ALockLeftByAnEndedCopyIsTakenOver) {
  QTemporaryDir session, pet;
  {
    InstanceLocks first;
    ASSERT_TRUE(first.Acquire(session.path(), pet.path()));
  }
  InstanceLocks again;
  EXPECT_TRUE(again.Acquire(session.path(), pet.path()));
}

TEST(InstanceLocks, AFolderThatTakesNoLockStillStartsThePet) {
  QTemporaryDir session;
  InstanceLocks locks;
  EXPECT_TRUE(locks.Acquire(session.path(), "/nonexistent-mofu-folder"));
}

TEST(InstanceLocks, TheSecondCopysBoxStaysOnTopWithTheIcon) {
  auto box = AlreadyRunningBox();
  EXPECT_EQ(box->text(), "モフっぴはすでに起動しています。");
  EXPECT_EQ(box->windowTitle(), "モフっぴ");
  EXPECT_TRUE(box->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_FALSE(box->windowIcon().isNull());
  ASSERT_EQ(box->buttons().size(), 1);
}

}  // namespace
}  // namespace mofu
