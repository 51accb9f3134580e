#include "ui/assets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

namespace mofu {

namespace {
const char* const kSubfolders[] = {"", "pictures", "music", "sounds", "help", "icons"};

QStringList& ExtraRoots() {
  static QStringList roots;
  return roots;
}
}  // namespace

void AddAssetRoot(const QString& root) { ExtraRoots() << root; }

QStringList AssetFolders() {
  QStringList roots = ExtraRoots();
  roots << QCoreApplication::applicationDirPath() + "/" MOFUPPI_DATA_FROM_BIN;
  roots << QStringLiteral(MOFUPPI_DATA_DIR);
#ifdef MOFUPPI_SOURCE_ASSETS
  roots << QStringLiteral(MOFUPPI_SOURCE_ASSETS);
#endif
  QStringList out;
  for (const QString& r : roots)
    for (const char* sub : kSubfolders) {
      QString d = QDir::cleanPath(r + "/" + sub);
      if (QFileInfo(d).isDir() && !out.contains(d)) out << d;
    }
  return out;
}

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

const QPixmap& PictureCache::Get(const QString& name, int width, int height, qreal scale) {
  const QString key =
      name + '@' + QString::number(width) + 'x' + QString::number(height) + '@' + QString::number(scale);
  auto it = cache_.find(key);
  if (it != cache_.end()) return *it;

  QPixmap pm(qRound(width * scale), qRound(height * scale));
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const QString path = PathOf(name);
  bool drawn = false;
  if (path.endsWith(".svg")) {
    QSvgRenderer r(path);
    if (r.isValid()) {
      r.render(&p, QRectF(0, 0, pm.width(), pm.height()));
      drawn = true;
    }
  } else if (!path.isEmpty()) {
    QPixmap src(path);
    if (!src.isNull()) {
      p.drawPixmap(pm.rect(), src);
      drawn = true;
    }
  }
  if (!drawn) {
    p.setPen(QPen(QColor(0x99, 0x99, 0x99), 1));
    p.drawRect(QRectF(0.5, 0.5, pm.width() - 1, pm.height() - 1));
    p.setFont(PetFont(qMax(6, qRound(8 * scale))));
    p.drawText(pm.rect().adjusted(1, 1, -1, -1), Qt::AlignCenter | Qt::TextWrapAnywhere, name);
  }
  p.end();
  return *cache_.insert(key, pm);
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
    // Read as PNG outright: guessing the format would load every image plugin.
    QImageReader reader(FindAsset(QString("mofuppi-%1.png").arg(size)), "png");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
  }
  if (icon.isNull()) icon = QIcon(FindAsset("mofuppi.svg"));
  return icon;
}

QFont PetFont(int pixelSize) {
  QFont f("IPAPGothic");
  f.setPixelSize(pixelSize);
  return f;
}

}  // namespace mofu
