// One pet, one program, however the copies were started.
#include "ui/instance.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <functional>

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

// Runs `body` in a process of its own as a user other than the one who made
// the test's files (nobody, when the tests run as root); true when all held.
bool AsAnotherUser(const std::function<bool()>& body) {
  std::fflush(nullptr);
  pid_t pid = fork();
  if (pid == 0) {
    alarm(10);
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
    _exit(body() ? 0 : 1);
  }
  int status = 0;
  return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A lock file that is there but cannot be taken would let two copies share
// the pet: the start is refused and the user told which file is at fault.
TEST(InstanceLocks, ALockFileThatCannotBeTakenRefusesTheStartAndSaysWhy) {
  struct Case {
    const char* name;
    std::function<void(const QString& lock)> make;
    const char* why;
  } cases[] = {
      {"another user's, mode 600",
       [](const QString& lock) {
         QFile f(lock);
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         f.close();
         // As root, nobody may not open root's file; as anyone else, nobody may open none.
         chmod(QFile::encodeName(lock).constData(), geteuid() == 0 ? 0600 : 0);
       },
       "権限"},
      {"a FIFO", [](const QString& lock) { ASSERT_EQ(mkfifo(QFile::encodeName(lock).constData(), 0666), 0); },
       "ふつうのファイルではありません"},
      {"a folder", [](const QString& lock) { ASSERT_TRUE(QDir().mkdir(lock)); }, "ふつうのファイルではありません"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir session1, session2, pet;
    for (const QTemporaryDir* d : {&session1, &session2, &pet}) chmod(QFile::encodeName(d->path()).constData(), 0777);
    const QString lock = pet.path() + "/Mofuppi.sav.lock";
    c.make(lock);
    // Two copies started with different runtime folders: neither may run.
    const bool refused = AsAnotherUser([&] {
      bool held = true;
      for (const QTemporaryDir* session : {&session1, &session2}) {
        InstanceLocks locks;
        const bool started = locks.Acquire(session->path(), pet.path());
        const QString problem = locks.Problem();
        held = held && !started && problem.contains("「" + lock + "」") && problem.contains(c.why);
        if (!held) std::fprintf(stderr, "started %d: %s\n", started, qPrintable(problem));
      }
      return held;
    });
    EXPECT_TRUE(refused);
    // Its session lock let go, the refused copy blocks no other pet.
    InstanceLocks other;
    QTemporaryDir otherPet;
    EXPECT_TRUE(other.Acquire(session1.path(), otherPet.path()));
  }
}

// Another copy in the same session is no fault of a lock: it has no problem to tell.
TEST(InstanceLocks, AnotherRunningCopyIsNoLockProblem) {
  QTemporaryDir session, pet;
  OtherCopy other(session.path(), pet.path());
  ASSERT_TRUE(other.Holds());
  InstanceLocks second;
  EXPECT_FALSE(second.Acquire(session.path(), pet.path()));
  EXPECT_TRUE(second.Problem().isEmpty());
}

// The program itself, started in a session of its own.
class RunningPet {
 public:
  explicit RunningPet(const QString& home) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* var : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) env.insert(var, home + "/" + var);
    env.insert("HOME", home);
    env.insert("XDG_RUNTIME_DIR", home + "/runtime");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    QDir().mkpath(home + "/runtime");
    chmod(QFile::encodeName(home + "/runtime").constData(), 0700);
    p_.setProcessEnvironment(env);
    p_.setWorkingDirectory(home);
    p_.setProgram(QCoreApplication::applicationDirPath() + "/mofuppi");
    p_.start();
  }
  ~RunningPet() { End(SIGKILL); }
  bool Started() { return p_.waitForStarted(5000); }
  void End(int sig) {
    if (p_.state() == QProcess::NotRunning) return;
    kill(static_cast<pid_t>(p_.processId()), sig);
    p_.waitForFinished(10000);
  }

 private:
  QProcess p_;
};

bool WaitFor(const std::function<bool()>& done) {
  QDeadlineTimer deadline(15000);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents();
    QThread::msleep(20);
  }
  return true;
}

// Two processes: the pet running, and a second start that calls him forward.
TEST(CallForward, ASecondStartCallsTheRunningPetForwardAndItAnswers) {
  QTemporaryDir home;
  const QString runtime = home.path() + "/runtime";
  EXPECT_FALSE(CallRunningCopy(runtime)) << "nobody runs yet";
  {
    RunningPet first(home.path());
    ASSERT_TRUE(first.Started());
    ASSERT_TRUE(WaitFor([&] { return QFile::exists(CallSocketPath(runtime)); }));
    // Answered only once the running pet has come forward.
    EXPECT_TRUE(CallRunningCopy(runtime));
    EXPECT_TRUE(CallRunningCopy(runtime));
    // Killed, it leaves its socket behind; the next copy listens all the same.
    first.End(SIGKILL);
  }
  EXPECT_FALSE(CallRunningCopy(runtime));
  RunningPet next(home.path());
  ASSERT_TRUE(next.Started());
  EXPECT_TRUE(WaitFor([&] { return CallRunningCopy(runtime); }));
  next.End(SIGTERM);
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
