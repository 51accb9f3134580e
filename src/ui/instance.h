#pragma once
// One pet, one program: a lock in the session's runtime folder and one beside
// the save file, so that two copies started with different environments still
// never share a pet.
#include <QString>
#include <memory>

class QLockFile;
class QMessageBox;

namespace mofu {

constexpr const char* kFolderLockName = "Mofuppi.sav.lock";

class InstanceLocks {
 public:
  InstanceLocks();
  ~InstanceLocks();
  // False when another copy holds either lock. A pet folder where no lock
  // can be made (read-only) does not stop the program: the user is told when
  // the save fails.
  bool Acquire(const QString& runtimeDir, const QString& petDir);

 private:
  std::unique_ptr<QLockFile> session_, folder_;
};

// The box a second copy shows: above the first copy's windows even when they
// stay on top, with the program's icon.
std::unique_ptr<QMessageBox> AlreadyRunningBox();

}  // namespace mofu
