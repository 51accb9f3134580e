#include "ui/instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMessageBox>
#include <QSysInfo>
#include <cerrno>
#include <chrono>
#include <cstring>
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
  error_ = 0;
  // Close-on-exec: a program started from the pet must not keep its lock.
  // Non-blocking: a FIFO under the lock's name is never waited on.
  int fd = open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0644);
  // A lock file left in a folder that has since become read-only still locks.
  if (fd < 0) fd = open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    const int err = errno;
    struct stat st {};
    // Nothing there and nothing can be made: no copy can save here either.
    if (lstat(name.constData(), &st) != 0) return Result::NoLockHere;
    error_ = err;
    return Result::Unusable;
  }
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return Result::Unusable;
  }
  // A copy that is just ending still holds its lock for a moment.
  for (int tries = 0;; ++tries) {
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) break;
    const int err = errno;
    if (err == EINTR) continue;
    if (err != EWOULDBLOCK || tries == 10) {
      close(fd);
      if (err == EWOULDBLOCK) return Result::HeldElsewhere;
      error_ = err;
      return Result::Unusable;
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

namespace {
QString WhyNoLock(int error) {
  if (error == 0) return "ふつうのファイルではありません";
  if (error == EACCES || error == EPERM) return "このユーザーには開く権限がありません";
  return QString::fromLocal8Bit(std::strerror(error));
}
}  // namespace

bool InstanceLocks::Acquire(const QString& runtimeDir, const QString& petDir) {
  problem_.clear();
  const QString sessionLock = runtimeDir + "/mofuppi-" + QString::number(getuid()) + ".lock";
  if (session_.Take(sessionLock) == HeldLock::Result::HeldElsewhere) return false;
  const QString folderLock = QDir(petDir).filePath(kFolderLockName);
  const HeldLock::Result r = folder_.Take(folderLock);
  if (r == HeldLock::Result::Taken || r == HeldLock::Result::NoLockHere) return true;
  if (r == HeldLock::Result::Unusable)
    problem_ = "ロックファイル「" + QDir::cleanPath(QDir(petDir).absoluteFilePath(kFolderLockName)) +
               "」を使えません。\n（" + WhyNoLock(folder_.Error()) +
               "）\n\n同じモフっぴが二つ同時に動かないよう、起動をとりやめます。\n"
               "ファイルの持ち主と権限を確かめるか、ファイルを削除してから、\nもう一度起動してください。";
  session_.Release();
  return false;
}

QString CallSocketPath(const QString& runtimeDir) {
  return runtimeDir + "/mofuppi-" + QString::number(getuid()) + ".call";
}

CallListener::CallListener(const QString& runtimeDir, bool holdsSession, std::function<void()> called)
    : server_(std::make_unique<QLocalServer>()) {
  const QString path = CallSocketPath(runtimeDir);
  if (holdsSession) QLocalServer::removeServer(path);
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server_->listen(path)) return;
  QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [this, called] {
    while (QLocalSocket* s = server_->nextPendingConnection()) {
      QObject::connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
      QObject::connect(s, &QLocalSocket::readyRead, s, [s, called] {
        if (!s->readAll().contains("call")) return;
        called();
        s->write("ok\n");
        s->flush();
        s->disconnectFromServer();
      });
    }
  });
}

CallListener::~CallListener() = default;

bool CallListener::Listening() const { return server_->isListening(); }

bool CallRunningCopy(const QString& runtimeDir) {
  QLocalSocket s;
  s.connectToServer(CallSocketPath(runtimeDir));
  if (!s.waitForConnected(1000)) return false;
  s.write("call\n");
  if (!s.waitForBytesWritten(1000)) return false;
  // Answered once the pet is forward, so that the box shows above him.
  while (!s.canReadLine() && s.waitForReadyRead(3000)) {
  }
  return s.readLine().startsWith("ok");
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

namespace mofu {

std::unique_ptr<QMessageBox> LockProblemBox(const QString& text) {
  auto box = AlreadyRunningBox();
  box->setIcon(QMessageBox::Warning);
  box->setText(text);
  return box;
}

}  // namespace mofu
