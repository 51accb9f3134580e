// One pet, one program, however the copies were started.
#include "ui/instance.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QLockFile>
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

// Another copy, in a process of its own, holding the locks until it is killed.
class OtherCopy {
 public:
  OtherCopy(const QString& session, const QString& pet) {
    int ready[2];
    if (pipe(ready) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      InstanceLocks locks;
      const char took = locks.Acquire(session, pet) ? 'y' : 'n';
      (void)!write(ready[1], &took, 1);
      for (;;) pause();
    }
    close(ready[1]);
    char took = 0;
    holds_ = pid_ > 0 && read(ready[0], &took, 1) == 1 && took == 'y';
    close(ready[0]);
  }
  ~OtherCopy() { Kill(); }
  bool Holds() const { return holds_; }
  // As kill -9: the program gets no word and cleans nothing up.
  bool Kill() {
    if (pid_ <= 0) return false;
    kill(pid_, SIGKILL);
    int status = 0;
    const bool killed = waitpid(pid_, &status, 0) == pid_ && WIFSIGNALED(status);
    pid_ = -1;
    return killed;
  }

 private:
  pid_t pid_ = -1;
  bool holds_ = false;
};

TEST(InstanceLocks, ALockLeftByAKilledCopyNeverRefusesTheNextStart) {
  QTemporaryDir session, pet;
  OtherCopy other(session.path(), pet.path());
  ASSERT_TRUE(other.Holds());
  {
    InstanceLocks whileItRuns;
    EXPECT_FALSE(whileItRuns.Acquire(session.path(), pet.path()));
  }
  ASSERT_TRUE(other.Kill());
  EXPECT_TRUE(QFile::exists(pet.path() + "/Mofuppi.sav.lock"));
  InstanceLocks next;
  EXPECT_TRUE(next.Acquire(session.path(), pet.path()));
}

// Older builds took a QLockFile that never went stale while its owner lived.
TEST(InstanceLocks, AnOlderBuildIsRefusedWhileThisCopyRunsAndStartsAfterIt) {
  QTemporaryDir session, pet;
  OtherCopy other(session.path(), pet.path());
  ASSERT_TRUE(other.Holds());
  for (const QString& lock :
       {pet.path() + "/Mofuppi.sav.lock", session.path() + "/mofuppi-" + QString::number(getuid()) + ".lock"}) {
    QLockFile older(lock);
    older.setStaleLockTime(0);
    EXPECT_FALSE(older.tryLock(0)) << lock.toStdString();
  }
  ASSERT_TRUE(other.Kill());
  QLockFile older(pet.path() + "/Mofuppi.sav.lock");
  older.setStaleLockTime(0);
  EXPECT_TRUE(older.tryLock(0));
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
