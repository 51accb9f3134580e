#include "ui/instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QSysInfo>
#include <cerrno>
#include <chrono>
#include <thread>

#include "ui/assets.h"

namespace mofu {

void HeldLock::Release() {
  // The file stays: removing it would let a copy that opened it just before
  // lock a file nobody else can find any more.
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

HeldLock::Result HeldLock::Take(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  // Close-on-exec: a program started from the pet must not keep its lock.
  int fd = open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // A lock file left in a folder that has since become read-only still locks.
  if (fd < 0) fd = open(name.constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return Result::NoLockHere;
  // A copy that is just ending still holds its lock for a moment.
  for (int tries = 0;; ++tries) {
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) break;
    const int err = errno;
    if (err == EINTR) continue;
    if (err != EWOULDBLOCK || tries == 10) {
      close(fd);
      return err == EWOULDBLOCK ? Result::HeldElsewhere : Result::NoLockHere;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  Release();
  fd_ = fd;
  SayWhoHoldsIt();
  return Result::Taken;
}

void HeldLock::SayWhoHoldsIt() {
  // Written as a QLockFile names its owner, so that an older build of the
  // program, which looked only at the file's contents, refuses to start while
  // this copy runs and takes the file over once it has ended.
  char exe[4096];
  const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  const QByteArray owner = QByteArray::number(static_cast<qint64>(getpid())) + '\n' +
                           QFileInfo(QFile::decodeName(QByteArray(exe, n > 0 ? n : 0))).fileName().toUtf8() + '\n' +
                           QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n' +
                           QSysInfo::bootUniqueId() + '\n';
  // No sync: the kernel's lock is what counts, the words are only a courtesy.
  if (ftruncate(fd_, 0) == 0) (void)!pwrite(fd_, owner.constData(), owner.size(), 0);
}

bool InstanceLocks::Acquire(const QString& runtimeDir, const QString& petDir) {
  const QString sessionLock = runtimeDir + "/mofuppi-" + QString::number(getuid()) + ".lock";
  if (session_.Take(sessionLock) == HeldLock::Result::HeldElsewhere) return false;
  if (folder_.Take(QDir(petDir).filePath(kFolderLockName)) != HeldLock::Result::HeldElsewhere) return true;
  session_.Release();
  return false;
}

std::unique_ptr<QMessageBox> AlreadyRunningBox() {
  if (QApplication::windowIcon().isNull()) QApplication::setWindowIcon(AppIcon());
  auto box = std::make_unique<QMessageBox>(QMessageBox::NoIcon, "モフっぴ", "モフっぴはすでに起動しています。",
                                           QMessageBox::Ok);
  box->setWindowIcon(QApplication::windowIcon());
  box->setWindowFlag(Qt::WindowStaysOnTopHint, true);
  return box;
}

}  // namespace mofu
