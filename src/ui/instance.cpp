#include "ui/instance.h"

#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLockFile>
#include <QMessageBox>

#include "ui/assets.h"

namespace mofu {

InstanceLocks::InstanceLocks() = default;
InstanceLocks::~InstanceLocks() = default;

bool InstanceLocks::Acquire(const QString& runtimeDir, const QString& petDir) {
  // A lock whose owner is no longer alive is taken over: a copy that died
  // does not keep the pet locked.
  session_ = std::make_unique<QLockFile>(runtimeDir + "/mofuppi-" + QString::number(getuid()) + ".lock");
  session_->setStaleLockTime(0);
  if (!session_->tryLock(100)) return false;
  folder_ = std::make_unique<QLockFile>(QDir(petDir).filePath(kFolderLockName));
  folder_->setStaleLockTime(0);
  if (folder_->tryLock(100)) return true;
  if (folder_->error() == QLockFile::LockFailedError) {
    session_->unlock();
    return false;
  }
  folder_.reset();
  return true;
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
