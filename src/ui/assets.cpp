#include "ui/assets.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace mofu {

namespace {
const char* const kSubfolders[] = {"", "pictures", "music", "sounds", "help", "icons"};

QStringList& ExtraRoots() {
  static QStringList roots;
  return roots;
}
}  // namespace

void AddAssetRoot(const QString& root) { ExtraRoots() << root; }

namespace {
// The data folders this program looks in, in order.
QStringList DataRoots() {
  QStringList roots = ExtraRoots();
  roots << QDir::cleanPath(QCoreApplication::applicationDirPath() + "/" MOFUPPI_DATA_FROM_BIN);
  roots << QStringLiteral(MOFUPPI_DATA_DIR);
#ifdef MOFUPPI_SOURCE_ASSETS
  roots << QStringLiteral(MOFUPPI_SOURCE_ASSETS);
#endif
  roots.removeDuplicates();
  return roots;
}
}  // namespace

QStringList AssetFolders() {
  QStringList out;
  for (const QString& r : DataRoots())
    for (const char* sub : kSubfolders) {
      QString d = QDir::cleanPath(r + "/" + sub);
      if (QFileInfo(d).isDir() && !out.contains(d)) out << d;
    }
  return out;
}

QString MissingDataNote(const QStringList& roots) {
  for (const QString& r : roots)
    if (QFileInfo(r + "/pictures").isDir()) return {};
  return QString("mofuppi: no pictures, music or sounds found in %1; every picture is drawn as its name. "
                 "Install the program (cmake --install BUILD_FOLDER), or to run it from its build folder "
                 "configure that build with -DMOFUPPI_SOURCE_DATA=ON.")
      .arg(roots.join(" or "));
}

QString MissingDataNote() { return MissingDataNote(DataRoots()); }

QString FindAsset(const QString& name) {
  if (QFileInfo(name).isFile()) return QFileInfo(name).absoluteFilePath();
  static const QStringList folders = AssetFolders();
  for (const QString& d : folders) {
    QString p = d + "/" + name;
    if (QFileInfo(p).isFile()) return p;
  }
  return {};
}

const QStringList& PictureCache::Folders() {
  // Later folders never override earlier ones: the working directory wins.
  if (folders_.isEmpty()) folders_ = QStringList{QDir::currentPath()} + AssetFolders();
  return folders_;
}

void PictureCache::Index() {
  if (indexed_) return;
  indexed_ = true;
  for (const QString& d : Folders()) {
    for (const QFileInfo& fi : QDir(d).entryInfoList({"*.svg", "*.png"}, QDir::Files)) {
      const QString name = fi.completeBaseName();
      if (!paths_.contains(name) || paths_.value(name).isEmpty()) paths_.insert(name, fi.absoluteFilePath());
    }
  }
}

QString PictureCache::PathOf(const QString& name) {
  auto it = paths_.find(name);
  if (it != paths_.end() || indexed_) return it != paths_.end() ? *it : QString();
  // Looked for by name rather than by listing every folder, which would keep
  // the first frame waiting; in each folder in the order a listing gives.
  QString found;
  for (const QString& d : Folders()) {
    for (const char* suffix : {".png", ".svg"}) {
      const QFileInfo fi(d + "/" + name + suffix);
      if (fi.isFile()) {
        found = fi.absoluteFilePath();
        break;
      }
    }
    if (!found.isEmpty()) break;
  }
  paths_.insert(name, found);  // a missing one is not looked for again
  return found;
}

bool PictureCache::Exists(const QString& name) { return !PathOf(name).isEmpty(); }

QStringList PictureCache::Names() {
  Index();
  QStringList names;
  for (auto it = paths_.begin(); it != paths_.end(); ++it)
    if (!it->isEmpty()) names << it.key();
  names.sort();
  return names;
}

namespace {
// A kept render: a tag, width and height, then the premultiplied pixels row by
// row, exactly as drawn.
constexpr char kKeptTag[8] = {'M', 'O', 'F', 'U', 'P', 'I', 'C', '1'};

QImage ReadKept(const QString& file, int width, int height) {
  // Only a regular file of this drawing's size is read: the cache is anyone's
  // to fill, and a FIFO, a link, a device or a huge file there would stall the
  // start or eat the memory. Anything else is drawn afresh.
  const qsizetype row = qsizetype(width) * 4;
  quint32 dims[2];
  const qsizetype want = qsizetype(sizeof kKeptTag + sizeof dims) + row * height;
  const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return {};
  QByteArray bytes;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size == want) {
    bytes.resize(want);
    qsizetype got = 0;
    while (got < want) {
      const ssize_t n = ::read(fd, bytes.data() + got, size_t(want - got));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      got += n;
    }
    bytes.truncate(got);
  }
  ::close(fd);
  if (bytes.size() != want || std::memcmp(bytes.constData(), kKeptTag, sizeof kKeptTag) != 0) return {};
  std::memcpy(dims, bytes.constData() + sizeof kKeptTag, sizeof dims);
  if (dims[0] != quint32(width) || dims[1] != quint32(height)) return {};
  QImage img(width, height, QImage::Format_ARGB32_Premultiplied);
  const char* pixels = bytes.constData() + sizeof kKeptTag + sizeof dims;
  for (int y = 0; y < height; ++y) std::memcpy(img.scanLine(y), pixels + y * row, row);
  return img;
}

void WriteKept(const QString& file, const QImage& img) {
  if (!QDir().mkpath(QFileInfo(file).path())) return;
  // Put in place by a rename, which replaces whatever has the name (a link
  // too) and never writes where a link points.
  QTemporaryFile f(file + ".XXXXXX");
  if (!f.open()) return;
  const quint32 dims[2] = {quint32(img.width()), quint32(img.height())};
  f.write(kKeptTag, sizeof kKeptTag);
  f.write(reinterpret_cast<const char*>(dims), sizeof dims);
  for (int y = 0; y < img.height(); ++y) f.write(reinterpret_cast<const char*>(img.constScanLine(y)), img.width() * 4);
  if (!f.flush() || f.error() != QFileDevice::NoError) return;
  if (::rename(QFile::encodeName(f.fileName()).constData(), QFile::encodeName(file).constData()) == 0)
    f.setAutoRemove(false);
}
}  // namespace

QString PictureCache::KeptFile(const QString& path, int width, int height) const {
  if (keptFolder_.isEmpty() || !path.endsWith(".svg")) return {};
  // Named after the picture's file as it is now: a changed picture is drawn afresh.
  const QFileInfo fi(path);
  const QString what = QString("%1|%2|%3|%4x%5")
                           .arg(fi.absoluteFilePath())
                           .arg(fi.size())
                           .arg(fi.lastModified().toMSecsSinceEpoch())
                           .arg(width)
                           .arg(height);
  return keptFolder_ + "/" + QCryptographicHash::hash(what.toUtf8(), QCryptographicHash::Sha1).toHex() + ".argb";
}

const QPixmap& PictureCache::Get(const QString& name, int width, int height, qreal scale) {
  const QString key =
      name + '@' + QString::number(width) + 'x' + QString::number(height) + '@' + QString::number(scale);
  auto it = cache_.find(key);
  if (it != cache_.end()) return *it;

  const QString path = PathOf(name);
  const int w = qRound(width * scale), h = qRound(height * scale);
  const QString kept = KeptFile(path, w, h);
  if (!kept.isEmpty()) {
    QImage img = ReadKept(kept, w, h);
    if (!img.isNull()) return *cache_.insert(key, QPixmap::fromImage(std::move(img)));
  }

  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  bool drawn = false;
  if (path.endsWith(".svg")) {
    QSvgRenderer r(path);
    if (r.isValid()) {
      r.render(&p, QRectF(0, 0, w, h));
      drawn = true;
    }
  } else if (!path.isEmpty()) {
    QPixmap src(path);
    if (!src.isNull()) {
      p.drawPixmap(img.rect(), src);
      drawn = true;
    }
  }
  if (!drawn) {
    p.setPen(QPen(QColor(0x99, 0x99, 0x99), 1));
    p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    p.setFont(PetFont(qMax(6, qRound(8 * scale))));
    p.drawText(img.rect().adjusted(1, 1, -1, -1), Qt::AlignCenter | Qt::TextWrapAnywhere, name);
  }
  p.end();
  if (drawn && !kept.isEmpty()) WriteKept(kept, img);
  return *cache_.insert(key, QPixmap::fromImage(std::move(img)));
}

int PictureCache::Preload(qreal scale) {
  int n = 0;
  for (const QString& name : Names()) {
    const QString path = paths_.value(name);
    QSize size(64, 64);
    if (path.endsWith(".svg")) {
      QSvgRenderer r(path);
      if (r.isValid()) size = r.defaultSize();
    }
    Get(name, size.width(), size.height(), scale);
    ++n;
  }
  return n;
}

PictureCache& Pictures() {
  static PictureCache cache;
  return cache;
}

QIcon AppIcon() {
  QIcon icon;
  for (int size : {16, 32, 48, 64, 128}) {
    const QString path = FindAsset(QString("mofuppi-%1.png").arg(size));
    if (path.isEmpty()) continue;
    // Read as PNG outright: guessing the format would load every image plugin.
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
  }
  if (const QString svg = FindAsset("mofuppi.svg"); icon.isNull() && !svg.isEmpty()) icon = QIcon(svg);
  if (icon.isNull()) {
    // Without the data folder the tray still needs something to show.
    QPixmap dot(32, 32);
    dot.fill(Qt::transparent);
    QPainter p(&dot);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0xff, 0xc3, 0x6a));
    p.drawEllipse(QRectF(2.5, 2.5, 27, 27));
    p.end();
    icon.addPixmap(dot);
  }
  return icon;
}

QFont PetFont(int pixelSize, bool fixedPitch) {
  QFont f(fixedPitch ? "IPAGothic" : "IPAPGothic");
  f.setPixelSize(pixelSize);
  return f;
}

}  // namespace mofu
