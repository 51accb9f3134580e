#pragma once
// One pet, one program: a lock in the session's runtime folder and one beside
// the save file, so that two copies started with different environments still
// never share a pet.
#include <sys/file.h>
#include <sys/types.h>

#include <QObject>
#include <QRect>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QMessageBox;
class QSocketNotifier;
class QTimer;
class QWidget;

namespace mofu {

constexpr const char* kFolderLockName = "Mofuppi.sav.lock";

// An flock() held on an open file for as long as the program runs. The kernel
// drops it when the process ends, however it ends (kill -9 too), so a lock is
// never stale and taking one writes nothing to the disk.
class HeldLock {
 public:
  // NoLockHere: the folder takes no file (missing, read-only), so no copy can
  // save there either. Unusable: the file is there but cannot be locked.
  enum class Result { Taken, HeldElsewhere, NoLockHere, Unusable };
  // How the file is locked: flock(), or a stand-in that fails as some file systems do.
  using LockCall = int (*)(int fd, int operation);
  explicit HeldLock(LockCall lock = ::flock) : lock_(lock) {}
  HeldLock(const HeldLock&) = delete;
  HeldLock& operator=(const HeldLock&) = delete;
  ~HeldLock() { Release(); }
  Result Take(const QString& path);
  void Release();
  bool Held() const { return fd_ >= 0; }
  int Error() const { return error_; }  // errno of the last Unusable; 0 when it is no file
  // The last NoLockHere came from a file system that takes no locks at all.
  bool NoLocks() const { return noLocks_; }

 private:
  void SayWhoHoldsIt();
  LockCall lock_;
  int fd_ = -1;
  int error_ = 0;
  bool noLocks_ = false;
};

// The folder for the session's lock and the call socket: the desktop's runtime
// folder when it is this user's alone, else one of the program's own under
// the user's cache folder; never a folder other users share. Empty when
// there is none.
QString SessionFolder();
// A folder only this user may enter: made with mode 0700 when missing, and
// refused when it is a link, not a folder, or someone else's.
bool OwnFolder(const QString& path);

// The session's lock in its runtime folder.
QString SessionLockPath(const QString& runtimeDir);

class InstanceLocks {
 public:
  explicit InstanceLocks(HeldLock::LockCall lock = ::flock) : session_(lock), folder_(lock) {}
  // False when another copy holds either lock, or when a lock file is there
  // but cannot be taken (another user's, a link, not a file): two copies
  // could then share the pet. A folder where no lock can be made (read-only,
  // a file system without locks) does not stop the program: the user is told
  // when the save fails. The session's lock only keeps a second start of the
  // same session out; the pet folder's one guards the pet. An empty
  // runtimeDir is a session without a folder of its own.
  bool Acquire(const QString& runtimeDir, const QString& petDir);
  // After a refusal: empty when another copy runs, else what is wrong with
  // which lock file, for the user.
  QString Problem() const { return problem_; }
  bool HoldsSession() const { return session_.Held(); }

 private:
  HeldLock session_, folder_;
  QString problem_;
};

// A second start calls the running copy forward: the first copy listens on a
// local socket in the session's runtime folder while it runs. The call
// carries the desktop's activation token of the second start, the answer the
// pet's display size and where his window is.
QString CallSocketPath(const QString& runtimeDir);
struct PetPlace {
  int Scale = 1;
  QRect Frame;  // empty when his window is not shown
};
class CallListener {
 public:
  // At most this many callers are served at once; the rest wait their turn.
  static constexpr int kMostOpen = 8;
  // A caller that says nothing for this long is let go.
  static constexpr int kQuietMs = 2000;
  using Called = std::function<PetPlace(const QByteArray& token)>;
  // `called` runs on the event loop for every call. A leftover socket of an
  // ended copy, or an empty folder under its name, is cleared only by the
  // holder of the session's lock.
  CallListener(const QString& runtimeDir, bool holdsSession, Called called);
  ~CallListener();
  bool Listening() const { return fd_ >= 0; }

 private:
  bool ClearName(const QString& path);
  void Accept();
  void Serve(int fd);
  void Resume();
  Called called_;
  QString path_;
  int fd_ = -1;
  ino_t inode_ = 0;
  int open_ = 0;
  QObject context_;
  QSocketNotifier* notifier_ = nullptr;
  QTimer* pause_ = nullptr;
};
// Asks the copy running in this session to come forward and waits for it to
// have done so; nothing when no copy answered. An older copy tells no place:
// its answer keeps an empty frame and a display size of 0.
std::optional<PetPlace> CallRunningCopy(const QString& runtimeDir, const QByteArray& token = {});
// The token the desktop gave this start to bring a window forward with, if any;
// read before the application takes it.
QByteArray ActivationToken();
// Runs `comeForward` for a second start, with the token it passed on, so that
// a desktop that keeps windows nobody asked for from the front lets `window`
// forward: the user asked, by starting the program again.
void ComeForwardWith(const QByteArray& token, QWidget* window, const std::function<void()>& comeForward);

// The box a second copy shows: above the first copy's windows even when they
// stay on top, with the program's icon, at the pet's display size and over
// his window when it is shown (else in the middle of the screen).
std::unique_ptr<QMessageBox> AlreadyRunningBox(const PetPlace& pet = {});
// The same kind of box for a lock that cannot be taken, at the display size.
std::unique_ptr<QMessageBox> LockProblemBox(const QString& text, int scale);

}  // namespace mofu
