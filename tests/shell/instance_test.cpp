// One pet, one program, however the copies were started.
#include "ui/instance.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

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

TEST(InstanceLocks, ALockLeftByAKilledCopyNeverRefusesTheNextStart) {
  QTemporaryDir session, pet;
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    InstanceLocks locks;
    const char took = locks.Acquire(session.path(), pet.path()) ? 'y' : 'n';
    (void)!write(ready[1], &took, 1);
    for (;;) pause();
  }
  close(ready[1]);
  char took = 0;
  const bool told = read(ready[0], &took, 1) == 1;
  close(ready[0]);
  bool refusedWhileItRuns = false;
  if (told) {
    InstanceLocks whileItRuns;
    refusedWhileItRuns = !whileItRuns.Acquire(session.path(), pet.path());
  }
  kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_EQ(took, 'y');
  EXPECT_TRUE(refusedWhileItRuns);
  EXPECT_TRUE(QFile::exists(pet.path() + "/Mofuppi.sav.lock"));
  InstanceLocks next;
  EXPECT_TRUE(next.Acquire(session.path(), pet.path()));
}

TEST(InstanceLocks, ARefusedCopyLetsGoOfItsSessionLock) {
  QTemporaryDir session1, session2, pet, otherPet;
  InstanceLocks first;
  ASSERT_TRUE(first.Acquire(session1.path(), pet.path()));
  InstanceLocks refused;
  ASSERT_FALSE(refused.Acquire(session2.path(), pet.path()));
  InstanceLocks other;
  EXPECT_TRUE(other.Acquire(session2.path(), otherPet.path()));
}

TEST(InstanceLocks, AFolderThatTakesNoLockStillStartsThePet) {
  QTemporaryDir session, pet;
  struct Case {
    const char* name;
    QString session, pet;
  } cases[] = {
      {"pet folder missing", session.path(), "/nonexistent-mofu-folder"},
      {"runtime folder missing", "/nonexistent-mofu-runtime", pet.path()},
  };
  for (const Case& c : cases) {
    InstanceLocks locks;
    EXPECT_TRUE(locks.Acquire(c.session, c.pet)) << c.name;
  }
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
