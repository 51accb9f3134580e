#pragma once
// Files by plain name: the working directory first, then the data folders.
#include <QFont>
#include <QHash>
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStringList>

namespace mofu {

// The folders searched after the working directory, in order: any added
// root, then the installed data folder.
QStringList AssetFolders();
// The gallery and the tests draw the pictures of the tree they were built from.
// Call before the first lookup.
void AddAssetRoot(const QString& root);
// The full path of a file, or an empty string when there is none.
QString FindAsset(const QString& name);
// When none of the data folders `roots` holds the pictures (a build started
// from its folder without being installed): where they were looked for and how
// to fix it. Empty when they are there. Without roots, this program's folders.
QString MissingDataNote(const QStringList& roots);
QString MissingDataNote();

// Pictures by name, rendered once at a size and scale and kept.
class PictureCache {
 public:
  // A missing picture draws as a framed box with its name, never as nothing.
  const QPixmap& Get(const QString& name, int width, int height, qreal scale);
  bool Exists(const QString& name);
  // Renders every picture the folders hold; returns how many.
  int Preload(qreal scale);
  QStringList Names();
  // Drawings of pictures are also kept in `folder`, so that later starts read
  // them instead of drawing them again.
  void KeepDrawingsIn(const QString& folder) { keptFolder_ = folder; }

 private:
  QHash<QString, QPixmap> cache_;
  QHash<QString, QString> paths_;  // an empty path: looked for and not found
  QStringList folders_;
  QString keptFolder_;
  QString KeptFile(const QString& path, int width, int height) const;
  bool indexed_ = false;
  const QStringList& Folders();
  void Index();
  QString PathOf(const QString& name);
};

PictureCache& Pictures();

// The program's icon: drawn ones at the sizes desktops ask for when they are
// there, which is quicker than rendering the scalable one.
QIcon AppIcon();

// The font every window, menu and message is drawn in, at a size in pixels;
// or its fixed-pitch sister, where a blank is as wide as a digit.
QFont PetFont(int pixelSize, bool fixedPitch = false);

}  // namespace mofu
