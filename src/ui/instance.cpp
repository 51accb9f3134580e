#include "ui/instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QLocalSocket>
#include <QMessageBox>
#include <QScreen>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTimer>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "ui/assets.h"
#include "ui/messagebox.h"
#include "ui/xdesktop.h"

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
  noLocks_ = false;
  // Close-on-exec: a program started from the pet must not keep its lock.
  // Non-blocking: a FIFO under the lock's name is never waited on. No link is
  // followed: the file is emptied and written, so it must be this one.
  constexpr int kFlags = O_CLOEXEC | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW;
  int fd = open(name.constData(), O_RDWR | O_CREAT | kFlags, 0600);
  // A lock file left in a folder that has since become read-only still locks.
  if (fd < 0 && errno != ELOOP) fd = open(name.constData(), O_RDONLY | kFlags);
  if (fd < 0) {
    const int err = errno;
    struct stat st {};
    // Nothing there and nothing can be made: no copy can save here either.
    if (lstat(name.constData(), &st) != 0) return Result::NoLockHere;
    // A link, wherever it points, is no lock file.
    error_ = err == ELOOP ? 0 : err;
    return Result::Unusable;
  }
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return Result::Unusable;
  }
  // The words in it name this machine: for this user's eyes only.
  if (st.st_uid == geteuid() && (st.st_mode & 077) != 0) (void)!fchmod(fd, st.st_mode & 0700);
  // A copy that is just ending still holds its lock for a moment.
  for (int tries = 0;; ++tries) {
    if (lock_(fd, LOCK_EX | LOCK_NB) == 0) break;
    const int err = errno;
    if (err == EINTR) continue;
    if (err != EWOULDBLOCK || tries == 10) {
      close(fd);
      if (err == EWOULDBLOCK) return Result::HeldElsewhere;
      // A file system without locks (NFS without its lock service): nothing
      // can be held here, by this copy or any other.
      if (err == ENOLCK || err == EOPNOTSUPP) {
        noLocks_ = true;
        return Result::NoLockHere;
      }
      error_ = err;
      return Result::Unusable;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  Release();
  fd_ = fd;
  // Another name for the same file (a hard link) may be someone's data.
  if (st.st_nlink == 1) SayWhoHoldsIt();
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

bool OwnFolder(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  if (name.isEmpty() || (mkdir(name.constData(), 0700) != 0 && errno != EEXIST)) return false;
  struct stat st {};
  if (lstat(name.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid()) return false;
  // Left open to others by hand or by an older build: this user's to close.
  return (st.st_mode & 077) == 0 || chmod(name.constData(), 0700) == 0;
}

QString SessionFolder() {
  if (const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR"); QDir::isAbsolutePath(runtime)) {
    struct stat st {};
    const QByteArray name = QFile::encodeName(runtime);
    // As the desktop makes it: this user's, 0700, no link.
    if (lstat(name.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & 077) == 0)
      return runtime;
  }
  const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
  if (!QDir::isAbsolutePath(cache) || !QDir().mkpath(cache + "/mofuppi")) return {};
  const QString own = cache + "/mofuppi/session";
  if (OwnFolder(own)) return own;
  qWarning("mofuppi: %s is not a folder of this user's own; a second start cannot call the pet forward",
           qPrintable(own));
  return {};
}

QString SessionLockPath(const QString& runtimeDir) {
  return runtimeDir + "/mofuppi-" + QString::number(getuid()) + ".lock";
}

bool InstanceLocks::Acquire(const QString& runtimeDir, const QString& petDir) {
  problem_.clear();
  const auto refuse = [&](const QString& shown, const HeldLock& lock) {
    problem_ = "ロックファイル「" + QDir::cleanPath(shown) + "」を使えません。\n（" + WhyNoLock(lock.Error()) +
               "）\n\n同じモフっぴが二つ同時に動かないよう、起動をとりやめます。\n"
               "ファイルの持ち主と権限を確かめるか、ファイルを削除してから、\nもう一度起動してください。";
    session_.Release();
    return false;
  };
  if (!runtimeDir.isEmpty()) {
    const QString sessionLock = SessionLockPath(runtimeDir);
    switch (session_.Take(sessionLock)) {
      case HeldLock::Result::HeldElsewhere:
        return false;
      case HeldLock::Result::Unusable:
        return refuse(QDir(runtimeDir).absoluteFilePath(QFileInfo(sessionLock).fileName()), session_);
      default:
        break;
    }
  }
  const QString folderLock = QDir(petDir).filePath(kFolderLockName);
  switch (folder_.Take(folderLock)) {
    case HeldLock::Result::Taken:
      return true;
    case HeldLock::Result::NoLockHere:
      if (folder_.NoLocks())
        qWarning("mofuppi: %s takes no file locks; a copy started in another session is not kept from this pet",
                 qPrintable(QDir::cleanPath(QDir(petDir).absolutePath())));
      return true;
    case HeldLock::Result::Unusable:
      return refuse(QDir(petDir).absoluteFilePath(kFolderLockName), folder_);
    case HeldLock::Result::HeldElsewhere:
      break;
  }
  session_.Release();
  return false;
}

QString CallSocketPath(const QString& runtimeDir) {
  return runtimeDir + "/mofuppi-" + QString::number(getuid()) + ".call";
}

CallListener::CallListener(const QString& runtimeDir, bool holdsSession, Called called) : called_(std::move(called)) {
  if (runtimeDir.isEmpty()) return;
  path_ = CallSocketPath(runtimeDir);
  const QByteArray name = QFile::encodeName(path_);
  // The holder of the session's lock makes the socket under a name of its own
  // and moves it into place listening: a caller never finds it half made.
  const QByteArray made = holdsSession ? name + "." + QByteArray::number(getpid()) : name;
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  if (static_cast<size_t>(made.size()) >= sizeof addr.sun_path) {
    qWarning("mofuppi: the path %s is too long for a socket; a second start cannot call the pet forward",
             name.constData());
    return;
  }
  std::memcpy(addr.sun_path, made.constData(), made.size());
  if (holdsSession && !ClearName(path_)) return;
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return;
  if (holdsSession) unlink(made.constData());
  const bool bound = bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0;
  struct stat st {};
  if (!bound || listen(fd, kMostOpen) != 0 || chmod(made.constData(), 0600) != 0 || lstat(made.constData(), &st) != 0 ||
      (holdsSession && rename(made.constData(), name.constData()) != 0)) {
    const int err = errno;
    close(fd);
    if (bound) unlink(made.constData());
    qWarning("mofuppi: cannot listen on %s (%s); a second start cannot call the pet forward", name.constData(),
             std::strerror(err));
    return;
  }
  fd_ = fd;
  inode_ = st.st_ino;
  notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, &context_);
  QObject::connect(notifier_, &QSocketNotifier::activated, &context_, [this] { Accept(); });
  pause_ = new QTimer(&context_);
  pause_->setSingleShot(true);
  pause_->setInterval(250);
  QObject::connect(pause_, &QTimer::timeout, &context_, [this] { Resume(); });
}

CallListener::~CallListener() {
  if (fd_ < 0) return;
  // The callers still open go first: their ends count down open_.
  for (QLocalSocket* s : context_.findChildren<QLocalSocket*>(Qt::FindDirectChildrenOnly)) delete s;
  delete notifier_;
  close(fd_);
  // Only its own socket: another copy's may have taken the name since.
  const QByteArray name = QFile::encodeName(path_);
  if (struct stat st{}; lstat(name.constData(), &st) == 0 && st.st_ino == inode_) unlink(name.constData());
}

bool CallListener::ClearName(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  struct stat st {};
  if (lstat(name.constData(), &st) != 0) return true;
  // An ended copy's socket, or anything else left under the name; a folder
  // only when it is empty.
  if (S_ISDIR(st.st_mode) ? rmdir(name.constData()) == 0 : unlink(name.constData()) == 0) return true;
  qWarning("mofuppi: %s is in the way of the call socket (%s); a second start cannot call the pet forward",
           name.constData(), std::strerror(errno));
  return false;
}

void CallListener::Accept() {
  while (open_ < kMostOpen) {
    const int fd = accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd >= 0) {
      Serve(fd);
      continue;
    }
    if (errno == EINTR || errno == ECONNABORTED) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) return;
    // Out of descriptors or memory: the caller waits in the queue, and the
    // listener tries again in a moment rather than spinning or giving up.
    notifier_->setEnabled(false);
    pause_->start();
    return;
  }
  // Enough callers at once: the next wait in the queue for one to end.
  notifier_->setEnabled(false);
}

void CallListener::Resume() {
  if (fd_ >= 0 && open_ < kMostOpen && !pause_->isActive()) notifier_->setEnabled(true);
}

void CallListener::Serve(int fd) {
  auto* s = new QLocalSocket(&context_);
  if (!s->setSocketDescriptor(fd)) {
    close(fd);
    delete s;
    return;
  }
  ++open_;
  QObject::connect(s, &QObject::destroyed, &context_, [this] {
    --open_;
    Resume();
  });
  QObject::connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
  // A caller that says nothing holds a place another one needs.
  QTimer::singleShot(kQuietMs, s, [s] {
    s->abort();
    s->deleteLater();
  });
  QObject::connect(s, &QLocalSocket::readyRead, s, [this, s] {
    if (s->property("answered").toBool()) return (void)s->readAll();
    if (!s->canReadLine()) {
      if (s->bytesAvailable() > 1024) {
        s->abort();
        s->deleteLater();
      }
      return;
    }
    const QList<QByteArray> words = s->readLine(1024).trimmed().split(' ');
    if (words.value(0) != "call") {
      s->abort();
      s->deleteLater();
      return;
    }
    s->setProperty("answered", true);
    const PetPlace place = called_(words.value(1));
    const QRect& f = place.Frame;
    s->write(QString("ok %1 %2 %3 %4 %5\n")
                 .arg(place.Scale)
                 .arg(f.x())
                 .arg(f.y())
                 .arg(f.width())
                 .arg(f.height())
                 .toLatin1());
    s->flush();
    s->disconnectFromServer();
  });
}

namespace {
// A token is a short run of printable characters; anything else is no token.
QByteArray CleanToken(const QByteArray& token) {
  if (token.size() > 512) return {};
  for (char c : token)
    if (c <= ' ' || c > '~') return {};
  return token;
}
}  // namespace

std::optional<PetPlace> CallRunningCopy(const QString& runtimeDir, const QByteArray& token) {
  if (runtimeDir.isEmpty()) return std::nullopt;
  QLocalSocket s;
  s.connectToServer(CallSocketPath(runtimeDir));
  if (!s.waitForConnected(1000)) return std::nullopt;
  const QByteArray clean = CleanToken(token);
  s.write(clean.isEmpty() ? QByteArray("call\n") : "call " + clean + "\n");
  if (!s.waitForBytesWritten(1000)) return std::nullopt;
  // Answered once the pet is forward, so that the box shows above him; the
  // wait outlasts callers that hold his place and say nothing, and ends
  // however slowly an answer that is no line comes.
  const QDeadlineTimer deadline(CallListener::kQuietMs + 3000);
  while (!s.canReadLine() && s.bytesAvailable() < 256 && !deadline.hasExpired() &&
         s.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
  }
  const QList<QByteArray> words = s.readLine(256).trimmed().split(' ');
  if (words.value(0) != "ok") return std::nullopt;
  PetPlace place{0, {}};
  if (words.size() == 6) {
    place.Scale = qBound(1, words[1].toInt(), 3);
    place.Frame = QRect(words[2].toInt(), words[3].toInt(), words[4].toInt(), words[5].toInt());
  }
  return place;
}

QByteArray ActivationToken() {
  for (const char* var : {"XDG_ACTIVATION_TOKEN", "DESKTOP_STARTUP_ID"})
    if (const QByteArray token = CleanToken(qgetenv(var)); !token.isEmpty()) return token;
  return {};
}

void ComeForwardWith(const QByteArray& token, QWidget* window, const std::function<void()>& comeForward) {
  const bool wayland = QGuiApplication::platformName().startsWith("wayland");
  // Wayland: Qt hands the token to the compositor at the next activation.
  if (wayland && !CleanToken(token).isEmpty()) qputenv("XDG_ACTIVATION_TOKEN", token);
  comeForward();
  if (wayland || CleanToken(token).isEmpty()) return;
  // X11: a launcher's id ends in _TIME and the server time of the user's
  // act; asked for with that time, the window manager lets the window forward.
  const qsizetype at = token.lastIndexOf("_TIME");
  bool ok = false;
  const quint32 time = at >= 0 ? token.mid(at + 5).toUInt(&ok) : 0;
  if (ok && time != 0 && window && window->isVisible()) ComeForwardAtUserTime(*window, time);
}

namespace {
// A box of the start, before the pet's windows exist: drawn as his own boxes
// are, at his size, over his window when it is shown.
class StartBox : public PetBox {
 public:
  StartBox(Icon icon, const QString& text, const PetPlace& pet)
      : PetBox(icon, "モフっぴ", text, QMessageBox::Ok), over_(pet.Frame) {
    if (QApplication::windowIcon().isNull()) QApplication::setWindowIcon(AppIcon());
    setWindowIcon(QApplication::windowIcon());
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setFont(PetFont(12 * qBound(1, pet.Scale, 3)));
  }

 protected:
  // The box takes its size as it is shown, before it reaches the screen.
  void showEvent(QShowEvent* event) override {
    PetBox::showEvent(event);
    if (over_.isEmpty() || !Screen()) return;
    // Its frame as far as known yet (a window manager draws its own later).
    QRect at(QPoint(), frameGeometry().size());
    at.moveCenter(over_.center());
    const QRect room = Screen()->availableGeometry();
    at.moveLeft(qMax(room.left(), qMin(at.left(), room.right() + 1 - at.width())));
    at.moveTop(qMax(room.top(), qMin(at.top(), room.bottom() + 1 - at.height())));
    move(at.topLeft());
  }

 private:
  const QScreen* Screen() const {
    const QScreen* screen = over_.isEmpty() ? nullptr : QGuiApplication::screenAt(over_.center());
    return screen ? screen : QGuiApplication::primaryScreen();
  }
  QRect over_;
};
}  // namespace

std::unique_ptr<QMessageBox> AlreadyRunningBox(const PetPlace& pet) {
  return std::make_unique<StartBox>(QMessageBox::NoIcon, "モフっぴはすでに起動しています。", pet);
}

std::unique_ptr<QMessageBox> LockProblemBox(const QString& text, int scale) {
  return std::make_unique<StartBox>(QMessageBox::Warning, text, PetPlace{scale, {}});
}

}  // namespace mofu
