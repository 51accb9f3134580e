#pragma once
// One pet, one program: a lock in the session's runtime folder and one beside
// the save file, so that two copies started with different environments still
// never share a pet.
#include <QString>
#include <functional>
#include <memory>

class QLocalServer;
class QMessageBox;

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
  HeldLock() = default;
  HeldLock(const HeldLock&) = delete;
  HeldLock& operator=(const HeldLock&) = delete;
  ~HeldLock() { Release(); }
  Result Take(const QString& path);
  void Release();
  bool Held() const { return fd_ >= 0; }
  int Error() const { return error_; }  // errno of the last Unusable; 0 when it is no file

 private:
  void SayWhoHoldsIt();
  int fd_ = -1;
  int error_ = 0;
};

class InstanceLocks {
 public:
  // False when another copy holds either lock, or when the pet folder's lock
  // file is there but cannot be taken (another user's, not a file): two
  // copies could then share the pet. A pet folder where no lock can be made
  // (read-only) does not stop the program: the user is told when the save
  // fails. The session's lock only keeps a second start of the same session
  // out; the pet folder's one guards the pet.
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
// local socket in the session's runtime folder while it runs.
QString CallSocketPath(const QString& runtimeDir);
class CallListener {
 public:
  // `called` runs on the event loop for every call. A leftover socket of an
  // ended copy is replaced only by the holder of the session's lock.
  CallListener(const QString& runtimeDir, bool holdsSession, std::function<void()> called);
  ~CallListener();
  bool Listening() const;

 private:
  std::unique_ptr<QLocalServer> server_;
};
// Asks the copy running in this session to come forward and waits for it to
// have done so; false when no copy answered.
bool CallRunningCopy(const QString& runtimeDir);

// The box a second copy shows: above the first copy's windows even when they
// stay on top, with the program's icon.
std::unique_ptr<QMessageBox> AlreadyRunningBox();
// The same kind of box for a lock that cannot be taken.
std::unique_ptr<QMessageBox> LockProblemBox(const QString& text);

}  // namespace mofu
