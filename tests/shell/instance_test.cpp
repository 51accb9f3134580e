// One pet, one program, however the copies were started.
#include "ui/instance.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLockFile>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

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

QByteArray Contents(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

// A link under a lock's name, to a file elsewhere or to nothing, is never
// followed: the file it names keeps its bytes, nothing is made where it
// points, and the start is refused as for any lock that is no file.
TEST(InstanceLocks, ALinkUnderALocksNameIsNeverFollowed) {
  struct Case {
    const char* name;
    bool sessionLock;
    bool dangling;
  } cases[] = {
      {"the pet folder's lock, to a file", false, false},
      {"the pet folder's lock, to nothing", false, true},
      {"the session's lock, to a file", true, false},
      {"the session's lock, to nothing", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir session, pet, elsewhere;
    const QString target = elsewhere.path() + "/notes.txt";
    const QByteArray bytes = "the user's own notes\n";
    if (!c.dangling) {
      QFile f(target);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(bytes);
    }
    const QString lock = c.sessionLock ? SessionLockPath(session.path()) : pet.path() + "/" + kFolderLockName;
    ASSERT_TRUE(QFile::link(target, lock));
    InstanceLocks locks;
    EXPECT_FALSE(locks.Acquire(session.path(), pet.path()));
    EXPECT_TRUE(locks.Problem().contains("「" + lock + "」")) << qPrintable(locks.Problem());
    EXPECT_TRUE(locks.Problem().contains("ふつうのファイルではありません")) << qPrintable(locks.Problem());
    if (c.dangling)
      EXPECT_FALSE(QFileInfo::exists(target));
    else
      EXPECT_EQ(Contents(target), bytes);
    // A refused copy holds nothing: another pet in another session starts.
    InstanceLocks other;
    QTemporaryDir otherSession, otherPet;
    EXPECT_TRUE(other.Acquire(otherSession.path(), otherPet.path()));
  }
}

// The lock files name this machine and its boot: only their user reads them,
// also where an older build left them readable to all.
TEST(InstanceLocks, LockFilesAreForTheirUserOnly) {
  QTemporaryDir session, pet;
  const QString folderLock = pet.path() + "/" + kFolderLockName;
  {
    QFile older(folderLock);
    ASSERT_TRUE(older.open(QIODevice::WriteOnly));
    older.write("1234\nmofuppi\n");
  }
  chmod(QFile::encodeName(folderLock).constData(), 0644);
  InstanceLocks locks;
  ASSERT_TRUE(locks.Acquire(session.path(), pet.path()));
  for (const QString& lock : {SessionLockPath(session.path()), folderLock}) {
    struct stat st {};
    ASSERT_EQ(lstat(QFile::encodeName(lock).constData(), &st), 0) << lock.toStdString();
    EXPECT_EQ(st.st_mode & 07777, 0600u) << lock.toStdString();
    EXPECT_TRUE(Contents(lock).startsWith(QByteArray::number(getpid()) + "\n")) << lock.toStdString();
  }
}

// A home on a file system that takes no locks (NFS without its lock
// service): flock() fails with ENOLCK. Nothing can be locked there by any
// copy, so the pet starts, as from a folder where no lock can be made.
int NoLockService(int, int) {
  errno = ENOLCK;
  return -1;
}

TEST(InstanceLocks, AFileSystemWithoutLocksStillStartsThePet) {
  QTemporaryDir session, pet;
  InstanceLocks locks(NoLockService);
  EXPECT_TRUE(locks.Acquire(session.path(), pet.path()));
  EXPECT_TRUE(locks.Problem().isEmpty()) << qPrintable(locks.Problem());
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

// Sets environment variables for as long as it lives.
class Environment {
 public:
  void Set(const char* var, const QString& value) {
    Keep(var);
    qputenv(var, QFile::encodeName(value));
  }
  void Unset(const char* var) {
    Keep(var);
    qunsetenv(var);
  }
  ~Environment() {
    for (const auto& [var, value] : kept_)
      if (value)
        qputenv(var, *value);
      else
        qunsetenv(var);
  }

 private:
  void Keep(const char* var) {
    kept_.emplace_back(var, qEnvironmentVariableIsSet(var) ? std::optional(qgetenv(var)) : std::nullopt);
  }
  std::vector<std::pair<const char*, std::optional<QByteArray>>> kept_;
};

bool OnlyMine(const QString& dir) {
  struct stat st {};
  return lstat(QFile::encodeName(dir).constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid() &&
         (st.st_mode & 07777) == 0700;
}

// Without a runtime folder of its own, the session's lock and the call socket
// go to a folder only this user may enter, never to the temporary folder that
// all users share: there, another user could make the folder Qt falls back
// to, or hold the lock first, and keep the pet from ever starting.
TEST(SessionFolder, IsNeverOneOtherUsersShare) {
  const uid_t other = geteuid() == 0 ? 65534 : geteuid();
  const char* userName = getpwuid(geteuid()) ? getpwuid(geteuid())->pw_name : "user";
  struct Case {
    const char* name;
    const char* runtime;  // XDG_RUNTIME_DIR, under the test's folder
    mode_t mode;          // of that folder
    bool link;            // made as a link to a good folder
    bool itsOwn;          // the runtime folder is taken as it is
  } cases[] = {
      {"no runtime folder", nullptr, 0, false, false},        {"open to all", "open", 0755, false, false},
      {"a link to a good folder", "link", 0700, true, false}, {"another user's", "others", 0700, false, false},
      {"the desktop's own", "good", 0700, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Another user's folder can only be made as root.
    if (c.runtime && std::string(c.runtime) == "others" && other == geteuid()) continue;
    QTemporaryDir root;
    const QString shared = root.path() + "/tmp", cache = root.path() + "/cache";
    ASSERT_TRUE(QDir().mkpath(shared));
    chmod(QFile::encodeName(root.path()).constData(), 0755);
    chmod(QFile::encodeName(shared).constData(), 01777);
    // Another user, first in the shared folder: Qt's fallback folder and the
    // lock the program once made there are his.
    const QString qtFallback = shared + "/runtime-" + userName;
    ASSERT_TRUE(QDir().mkdir(qtFallback));
    chmod(QFile::encodeName(qtFallback).constData(), geteuid() == 0 ? 0700 : 0777);
    (void)!chown(QFile::encodeName(qtFallback).constData(), other, other);
    const QString sharedLock = SessionLockPath(shared);
    {
      QFile f(sharedLock);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    chmod(QFile::encodeName(sharedLock).constData(), 0644);
    (void)!chown(QFile::encodeName(sharedLock).constData(), other, other);
    const int held = open(QFile::encodeName(sharedLock).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);

    Environment env;
    env.Set("TMPDIR", shared);
    env.Set("XDG_CACHE_HOME", cache);
    env.Set("HOME", root.path());
    QString runtime;
    if (c.runtime) {
      runtime = root.path() + "/" + c.runtime;
      const QString made = c.link ? root.path() + "/made" : runtime;
      ASSERT_TRUE(QDir().mkdir(made));
      chmod(QFile::encodeName(made).constData(), c.mode);
      if (c.link) {
        ASSERT_TRUE(QFile::link(made, runtime));
      }
      if (std::string(c.runtime) == "others") (void)!chown(QFile::encodeName(made).constData(), other, other);
      env.Set("XDG_RUNTIME_DIR", runtime);
    } else {
      env.Unset("XDG_RUNTIME_DIR");
    }
    const QString chosen = SessionFolder();
    if (c.itsOwn) {
      EXPECT_EQ(chosen, runtime);
    } else {
      EXPECT_TRUE(chosen.startsWith(cache + "/")) << chosen.toStdString();
    }
    EXPECT_TRUE(OnlyMine(chosen)) << chosen.toStdString();
    InstanceLocks locks;
    QTemporaryDir pet;
    EXPECT_TRUE(locks.Acquire(chosen, pet.path())) << chosen.toStdString();
    EXPECT_TRUE(locks.HoldsSession());
    close(held);
  }
}

// The program's own folder is taken only as its user's own.
TEST(SessionFolder, TheProgramsOwnIsOnlyTakenWhenItIsThisUsersAlone) {
  QTemporaryDir root;
  struct Case {
    const char* name;
    std::function<void(const QString& at)> make;
    bool taken;
  } cases[] = {
      {"missing: made 0700", [](const QString&) {}, true},
      {"left open to others: closed",
       [](const QString& at) {
         QDir().mkdir(at);
         chmod(QFile::encodeName(at).constData(), 0777);
       },
       true},
      {"a link to a folder",
       [&](const QString& at) {
         QDir().mkdir(root.path() + "/elsewhere");
         QFile::link(root.path() + "/elsewhere", at);
       },
       false},
      {"a file",
       [](const QString& at) {
         QFile f(at);
         (void)f.open(QIODevice::WriteOnly);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString at = root.path() + "/" + QString::number(&c - cases);
    c.make(at);
    EXPECT_EQ(OwnFolder(at), c.taken);
    if (c.taken) {
      EXPECT_TRUE(OnlyMine(at));
    }
  }
}

// The program itself, started in a session of its own.
class RunningPet {
 public:
  // `files`: the most files the program may hold open, when not 0.
  explicit RunningPet(const QString& home, const QStringList& extraEnv = {}, rlim_t files = 0) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& kv : extraEnv) env.insert(kv.section('=', 0, 0), kv.section('=', 1));
    for (const char* var : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) env.insert(var, home + "/" + var);
    env.insert("HOME", home);
    env.insert("XDG_RUNTIME_DIR", home + "/runtime");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    QDir().mkpath(home + "/runtime");
    chmod(QFile::encodeName(home + "/runtime").constData(), 0700);
    p_.setProcessEnvironment(env);
    p_.setWorkingDirectory(home);
    p_.setProgram(QCoreApplication::applicationDirPath() + "/mofuppi");
    if (files > 0)
      p_.setChildProcessModifier([files] {
        const rlimit limit{files, files};
        setrlimit(RLIMIT_NOFILE, &limit);
      });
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
  EXPECT_TRUE(WaitFor([&] { return CallRunningCopy(runtime).has_value(); }));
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

// A caller's end of the call socket, connected without waiting; -1 when the
// socket is gone or its queue is full.
int Connect(const QString& path) {
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  const QByteArray name = QFile::encodeName(path);
  std::memcpy(addr.sun_path, name.constData(), std::min<size_t>(name.size(), sizeof addr.sun_path - 1));
  if (fd >= 0 && connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0) return fd;
  if (fd >= 0) close(fd);
  return -1;
}

// Callers that connect and say nothing, more than the pet may hold open: he
// keeps listening, lets the quiet ones go, and answers the next real call.
TEST(CallForward, ManyQuietCallersNeverEndTheListener) {
  QTemporaryDir home;
  const QString runtime = home.path() + "/runtime";
  const QString path = CallSocketPath(runtime);
  RunningPet pet(home.path(), {}, 128);
  ASSERT_TRUE(pet.Started());
  ASSERT_TRUE(WaitFor([&] { return CallRunningCopy(runtime).has_value(); }));
  std::vector<int> held;
  for (int refused = 0; held.size() < 400 && refused < 100;) {
    if (const int fd = Connect(path); fd >= 0) {
      held.push_back(fd);
      refused = 0;
    } else {
      ++refused;
      QThread::msleep(5);
    }
  }
  struct stat st {};
  EXPECT_EQ(lstat(QFile::encodeName(path).constData(), &st), 0) << "the socket is gone";
  EXPECT_TRUE(S_ISSOCK(st.st_mode));
  // The quiet callers are let go even while they stay.
  EXPECT_TRUE(WaitFor([&] { return CallRunningCopy(runtime).has_value(); }));
  for (int fd : held) close(fd);
  EXPECT_TRUE(WaitFor([&] { return CallRunningCopy(runtime).has_value(); }));
}

TEST(CallForward, ACallerThatSaysNothingIsLetGo) {
  QTemporaryDir runtime;
  CallListener calls(runtime.path(), true, [](const QByteArray&) { return PetPlace{}; });
  ASSERT_TRUE(calls.Listening());
  const int fd = Connect(CallSocketPath(runtime.path()));
  ASSERT_GE(fd, 0);
  EXPECT_TRUE(WaitFor([&] {
    char c;
    return recv(fd, &c, 1, MSG_DONTWAIT) == 0;
  }));
  close(fd);
}

// Out of descriptors, a caller cannot be taken in: he waits in the queue and
// is answered once descriptors are free again, the listener still there.
TEST(CallForward, OutOfDescriptorsACallerWaitsAndIsAnswered) {
  QTemporaryDir runtime;
  CallListener calls(runtime.path(), true, [](const QByteArray&) { return PetPlace{2, {}}; });
  ASSERT_TRUE(calls.Listening());
  const int caller = Connect(CallSocketPath(runtime.path()));
  ASSERT_GE(caller, 0);
  ASSERT_EQ(send(caller, "call\n", 5, MSG_NOSIGNAL), 5);
  rlimit kept{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &kept), 0);
  const rlimit fewer{std::min<rlim_t>(kept.rlim_cur, 1024), kept.rlim_max};
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &fewer), 0);
  std::vector<int> taken;
  for (int fd; (fd = dup(caller)) >= 0;) taken.push_back(fd);
  // The listener meets the full table, again and again.
  for (QDeadlineTimer awhile(1000); !awhile.hasExpired(); QThread::msleep(20)) QCoreApplication::processEvents();
  for (int fd : taken) close(fd);
  setrlimit(RLIMIT_NOFILE, &kept);
  QByteArray answer;
  EXPECT_TRUE(WaitFor([&] {
    char buf[64];
    const ssize_t n = recv(caller, buf, sizeof buf, MSG_DONTWAIT);
    if (n > 0) answer.append(buf, n);
    return n == 0 || answer.endsWith('\n');
  }));
  EXPECT_TRUE(answer.startsWith("ok 2 ")) << answer.toStdString();
  close(caller);
}

// Collects what the program writes to its log.
class LogLines {
 public:
  LogLines() { previous_ = qInstallMessageHandler(&LogLines::Keep); }
  ~LogLines() { qInstallMessageHandler(previous_); }
  static QStringList& Lines() {
    static QStringList lines;
    return lines;
  }

 private:
  static void Keep(QtMsgType, const QMessageLogContext&, const QString& text) { Lines() << text; }
  QtMessageHandler previous_;
};

// Something else under the socket's name: an empty folder is cleared away; one
// that cannot be leaves the pet without a listener, and the log says why.
TEST(CallForward, AFolderUnderTheSocketsName) {
  struct Case {
    const char* name;
    bool holdsSession;
    bool withFile;
    bool listens;
  } cases[] = {
      {"an empty folder", true, false, true},
      {"a folder with a file in it", true, true, false},
      {"an empty folder, the session held elsewhere", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir runtime;
    const QString path = CallSocketPath(runtime.path());
    ASSERT_TRUE(QDir().mkdir(path));
    if (c.withFile) {
      QFile f(path + "/note");
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    LogLines::Lines().clear();
    LogLines log;
    CallListener calls(runtime.path(), c.holdsSession, [](const QByteArray&) { return PetPlace{}; });
    EXPECT_EQ(calls.Listening(), c.listens);
    struct stat st {};
    ASSERT_EQ(lstat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(S_ISSOCK(st.st_mode), c.listens);
    EXPECT_EQ(LogLines::Lines().size(), c.listens ? 0 : 1) << qPrintable(LogLines::Lines().join('\n'));
    if (!c.listens) {
      EXPECT_TRUE(LogLines::Lines().value(0).contains(path)) << qPrintable(LogLines::Lines().value(0));
    }
  }
}

// Calls from another thread, as a second start would, while this one's event loop serves them.
std::optional<PetPlace> CallFromAside(const QString& runtime, const QByteArray& token) {
  std::optional<PetPlace> answer;
  std::atomic<bool> done = false;
  std::thread caller([&] {
    answer = CallRunningCopy(runtime, token);
    done = true;
  });
  WaitFor([&] { return done.load(); });
  caller.join();
  return answer;
}

// The second start's token reaches the running pet, and his answer tells the
// second start his display size and where his window is.
TEST(CallForward, TheCallCarriesTheTokenAndTheAnswerThePetsPlace) {
  QTemporaryDir runtime;
  QByteArray received = "(none)";
  const PetPlace here{3, QRect(640, 380, 936, 636)};
  CallListener calls(runtime.path(), true, [&](const QByteArray& token) {
    received = token;
    return here;
  });
  struct Case {
    QByteArray sent, received;
  } cases[] = {
      {"openbox/mofuppi/1234-0-host_TIME5678", "openbox/mofuppi/1234-0-host_TIME5678"},
      {"kwin-42_ab.c", "kwin-42_ab.c"},
      {"", ""},
      {"two words", ""},
      {"a\nline", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sent.toStdString());
    received = "(none)";
    const std::optional<PetPlace> answer = CallFromAside(runtime.path(), c.sent);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(received, c.received);
    EXPECT_EQ(answer->Scale, here.Scale);
    EXPECT_EQ(answer->Frame, here.Frame);
  }
}

// A listener whose answer never ends its line, a byte now and then, holds the
// second start only for the usual wait: its box then shows all the same.
TEST(CallForward, AnAnswerWithoutEndIsNotWaitedForForever) {
  QTemporaryDir runtime;
  const int server = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  const QByteArray name = QFile::encodeName(CallSocketPath(runtime.path()));
  ASSERT_LT(static_cast<size_t>(name.size()), sizeof addr.sun_path);
  std::memcpy(addr.sun_path, name.constData(), name.size());
  ASSERT_EQ(bind(server, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0);
  ASSERT_EQ(listen(server, 1), 0);
  std::atomic<bool> stop = false;
  std::thread slow([&] {
    const int c = accept(server, nullptr, nullptr);
    while (!stop && send(c, "o", 1, MSG_NOSIGNAL) == 1) QThread::msleep(100);
    close(c);
  });
  std::optional<PetPlace> answer = PetPlace{};
  std::atomic<bool> done = false;
  std::thread caller([&] {
    answer = CallRunningCopy(runtime.path());
    done = true;
  });
  EXPECT_TRUE(WaitFor([&] { return done.load(); }));
  stop = true;
  caller.join();
  slow.join();
  EXPECT_FALSE(answer.has_value());
  close(server);
}

// Started again while the pet runs at 3x (his window 312x170 at 1x), the second
// start learns his size and place.
TEST(CallForward, TheRunningPetTellsHisSizeAndPlace) {
  QTemporaryDir home;
  const QString runtime = home.path() + "/runtime";
  RunningPet pet(home.path(), {"MOFUPPI_SCALE=3"});
  ASSERT_TRUE(pet.Started());
  std::optional<PetPlace> answer;
  ASSERT_TRUE(WaitFor([&] { return (answer = CallRunningCopy(runtime)).has_value(); }));
  EXPECT_EQ(answer->Scale, 3);
  EXPECT_GE(answer->Frame.width(), 312 * 3);
  EXPECT_GE(answer->Frame.height(), 170 * 3);
}

// How many lines a box's text takes on the screen.
int LinesShown(const QMessageBox& box) {
  const auto* label = box.findChild<QLabel*>("qt_msgbox_label");
  return label ? label->height() / QFontMetrics(label->font()).lineSpacing() : -1;
}

// The second start's box is drawn at the pet's size, over his window, its
// line whole.
TEST(InstanceLocks, TheSecondCopysBoxIsDrawnAtThePetsSizeOverHim) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const QRect pet(screen.right() - 400, screen.bottom() - 250, 312, 212);
  for (int scale : {1, 2, 3}) {
    SCOPED_TRACE(scale);
    auto box = AlreadyRunningBox(PetPlace{scale, pet});
    EXPECT_EQ(box->font().pixelSize(), 12 * scale);
    box->show();
    EXPECT_TRUE(box->frameGeometry().contains(pet.center()))
        << box->frameGeometry().x() << "," << box->frameGeometry().y();
    EXPECT_TRUE(screen.contains(box->frameGeometry()))
        << box->frameGeometry().x() << "," << box->frameGeometry().y() << " " << box->frameGeometry().width() << "x"
        << box->frameGeometry().height();
    EXPECT_EQ(LinesShown(*box), 1);
    box->hide();
  }
}

// A lock's problem is told at the display size too, each of its lines whole.
TEST(InstanceLocks, ALockProblemIsToldAtTheDisplaySize) {
  const QString text = "ロックファイル「/tmp/a/Mofuppi.sav.lock」を使えません。\n（ふつうのファイルではありません）";
  for (int scale : {1, 2}) {
    SCOPED_TRACE(scale);
    auto box = LockProblemBox(text, scale);
    EXPECT_EQ(box->font().pixelSize(), 12 * scale);
    box->show();
    EXPECT_EQ(LinesShown(*box), 2);
    box->hide();
  }
}

}  // namespace
}  // namespace mofu
