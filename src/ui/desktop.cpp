/*
 * Decides which folder the pet lives in and keeps the user's desktop choices. ChoosePetFolder
 * picks the folder and EnterPetFolder makes it the working directory. The autostart entry is
 * written whole through a save file, read back by a small parser that undoes its escapes, and
 * moved over from its old name. Display size and notifications live in one per-user INI file, and
 * InsideKeptOnScreen clamps a resized window onto a screen area.
 */
#include "ui/desktop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QtMath>

namespace mofu {

namespace {
const char kEntryName[] = "io.github.mofuppi.Mofuppi.desktop";
// The entry's name before the program had its own application id.
const char kOldEntryName[] = "jp.example.mofuppi.desktop";

// Desktop entry values escape backslashes and line breaks.
QString Escaped(QString value) { return value.replace('\\', "\\\\").replace('\n', "\\n"); }

// Exec quotes the program for spaces, escapes what a shell would expand, and
// doubles % (field codes); then the value is escaped like any other.
QString ExecValue(const QString& program) {
  QString s = program;
  // Backslash goes first, so the backslashes added for the other three characters are not doubled
  // a second time.
  for (const char* c : {"\\", "\"", "`", "$"}) s.replace(c, QString("\\") + c);
  s.replace('%', "%%");
  // Traced: /a$b becomes /a\$b, is quoted as "/a\$b", then Escaped doubles its backslash to
  // "/a\\$b".
  return Escaped('"' + s + '"');
}

// The display size and the notification choice share this one file under the user's scope.
QSettings UserSettings() { return QSettings(QSettings::IniFormat, QSettings::UserScope, "mofuppi", "mofuppi"); }
}  // namespace

QString ChoosePetFolder(const QString& workingDir, const QString& dataHome) {
  const QDir here(workingDir);
  // A backup alone is enough, so a pet whose save is missing still stays where its backup is.
  if (here.exists("Mofuppi.sav") || here.exists("Mofuppi.sav.bak")) return workingDir;
  if (dataHome.isEmpty()) return workingDir;
  const QString home = QDir::cleanPath(dataHome + "/mofuppi");
  // A path that exists but is not a folder fails the isDir check and also falls back.
  if (!QDir().mkpath(home) || !QFileInfo(home).isDir()) return workingDir;
  return home;
}

QString PetFolder() {
  return ChoosePetFolder(QDir::currentPath(), QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

// When the folder cannot be entered, petDir comes back unchanged rather than the old working
// directory.
QString EnterPetFolder(const QString& petDir) { return QDir::setCurrent(petDir) ? QDir::currentPath() : petDir; }

namespace {
QString AutostartFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/autostart/";
}

// A key's value in a desktop entry, with the entry's escapes undone.
QString EntryValue(const QString& path, const QString& key) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QString prefix = key + '=';
  for (const QString& line : QString::fromUtf8(f.readAll()).split('\n')) {
    if (!line.startsWith(prefix)) continue;
    QString value;
    for (qsizetype i = prefix.size(); i < line.size(); ++i) {
      QChar c = line[i];
      // A backslash at the line's end is kept as it is; an unknown escape gives the escaped
      // character, so a doubled backslash reads as one.
      if (c == '\\' && i + 1 < line.size()) {
        const QChar e = line[++i];
        c = e == 's' ? QChar(' ') : e == 'n' ? QChar('\n') : e == 't' ? QChar('\t') : e == 'r' ? QChar('\r') : e;
      }
      value += c;
    }
    // Only the first line with this exact key counts; localized keys such as Path[..] never match
    // the prefix.
    return value;
  }
  return {};
}

bool EntryOn(const QString& path) {
  // A missing Hidden key reads as empty, so an existing entry counts as on unless marked hidden.
  if (!QFileInfo(path).isFile()) return false;
  // A session manager switches an entry off by marking it hidden.
  return QSettings(path, QSettings::IniFormat).value("Desktop Entry/Hidden").toString() != "true";
}
}  // namespace

QString AutostartEntryPath() { return AutostartFolder() + kEntryName; }

bool AutostartEntryOn() { return EntryOn(AutostartEntryPath()); }

void RenameOldAutostartEntry(const QString& program) {
  const QString old = AutostartFolder() + kOldEntryName;
  if (!QFileInfo::exists(old)) return;
  // Switched on under the old name, it stays on under the new one, starting
  // the same pet; the old file goes only once the new one is written.
  if (EntryOn(old) && !AutostartEntryOn()) {
    const QString folder = EntryValue(old, "Path");
    // On a failed write the old entry is kept, so a later start tries the move again.
    if (!WriteAutostartEntry(true, program, folder.isEmpty() ? QDir::homePath() : folder)) return;
  }
  QFile::remove(old);
}

bool WriteAutostartEntry(bool on, const QString& program, const QString& petFolder) {
  const QString path = AutostartEntryPath();
  // Switching off succeeds when there is no entry to remove.
  if (!on) return !QFileInfo::exists(path) || QFile::remove(path);
  if (!QDir().mkpath(QFileInfo(path).path())) return false;
  // QSaveFile replaces the file only on commit, so a failed write leaves any earlier entry whole.
  QSaveFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return false;
  const QString text = QString("[Desktop Entry]\n"
                               "Type=Application\n"
                               "Name=Mofuppi\n"
                               "Name[ja]=モフっぴ\n"
                               "Comment=Starts the desktop pet with the session\n"
                               "Comment[ja]=ログインしたらモフっぴを起動します\n"
                               "Exec=%1\n"
                               "Path=%2\n"
                               "Icon=io.github.mofuppi.Mofuppi\n"
                               "Terminal=false\n"
                               "X-GNOME-Autostart-enabled=true\n")
                           .arg(ExecValue(program), Escaped(petFolder));
  f.write(text.toUtf8());
  return f.commit();
}

int ChosenDisplaySize() {
  // Unset or non-numeric gives 0 and is ignored; a forced size has no upper bound.
  const int forced = qEnvironmentVariableIntValue("MOFUPPI_SCALE");
  if (forced >= 1) return forced;
  const int saved = UserSettings().value("display/size").toInt();
  if (saved >= 1 && saved <= 3) return saved;
  const QScreen* screen = QGuiApplication::primaryScreen();
  // One size per 96 dpi: 144 dpi rounds 1.5 up to 2, and 192 dpi gives 2.
  const int density = screen ? qRound(screen->logicalDotsPerInch() / 96.0) : 1;
  return qBound(1, density, 3);
}

QPoint InsideKeptOnScreen(QPoint at, QSize inside, const QMargins& frame, const QRect& room) {
  const QSize whole = inside.grownBy(frame);
  // Far edge first, then near: in a 1920-wide room a 400-wide window at x 1700 moves to 1520, and
  // one wider than the room stays at the left edge.
  at.setX(qMax(room.left(), qMin(at.x(), room.right() + 1 - whole.width())));
  at.setY(qMax(room.top(), qMin(at.y(), room.bottom() + 1 - whole.height())));
  return at + QPoint(frame.left(), frame.top());
}

void SaveDisplaySize(int size) { UserSettings().setValue("display/size", qBound(1, size, 3)); }

bool NotificationsChosen() { return UserSettings().value("notify/show", true).toBool(); }

void SaveNotifications(bool on) { UserSettings().setValue("notify/show", on); }

}  // namespace mofu
