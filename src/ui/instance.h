#pragma once
// One pet, one program: a lock in the session's runtime folder and one beside
// the save file, so that two copies started with different environments still
// never share a pet.
#include <QString>
#include <memory>

class QMessageBox;

namespace mofu {

constexpr const char* kFolderLockName = "Mofuppi.sav.lock";

// An flock() held on an open file for as long as the program runs. The kernel
// drops it when the process ends, however it ends (kill -9 too), so a lock is
// never stale and taking one writes nothing to the disk.
class HeldLock {
 public:
  enum class Result { Taken, HeldElsewhere, NoLockHere };
  HeldLock() = default;
  HeldLock(const HeldLock&) = delete;
  HeldLock& operator=(const HeldLock&) = delete;
  ~HeldLock() { Release(); }
  Result Take(const QString& path);
  void Release();

 private:
  void SayWhoHoldsIt();
  int fd_ = -1;
};

class InstanceLocks {
 public:
  // False when another copy holds either lock. A pet folder where no lock
  // can be made (read-only) does not stop the program: the user is told when
  // the save fails.
  bool Acquire(const QString& runtimeDir, const QString& petDir);

 private:
  HeldLock session_, folder_;
};

// The box a second copy shows: above the first copy's windows even when they
// stay on top, with the program's icon.
std::unique_ptr<QMessageBox> AlreadyRunningBox();

}  // namespace mofu
