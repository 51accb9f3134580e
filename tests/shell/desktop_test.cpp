// The pet's folder and the autostart entry, on real files in scratch folders.
#include "ui/desktop.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>
#include <QVariant>

#include "ui/assets.h"
#include "ui/qtplatform.h"

namespace mofu {
namespace {

// Makes any missing parent folders, then creates an empty file. A failed open ends only this
// helper, not the calling test; gtest still marks the test as failed.
void Touch(const QString& path) {
  QDir().mkpath(QFileInfo(path).path());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

// Worked case: the frame's corner at (1100,900) with no margins and an inside of 312x188 would end
// at x 1412 and y 1088. It is pushed back to 1280-312=968 and 1024-188=836. With the 1,20 frame,
// "three times as large" has a 938x575 frame, which lands at (342,449), so the inside sits at
// (343,469).
TEST(DisplaySize, AWindowRedrawnLargerStaysOnTheScreenFrameAndAll) {
  const QMargins openbox(1, 20, 1, 1), none;
  const QRect screen(0, 0, 1280, 1024), underAPanel(0, 30, 1280, 994);
  struct Case {
    const char* what;
    QPoint at;  // the frame's corner before
    QSize inside;
    QMargins frame;
    QRect room;
    QPoint want;  // the inside's corner after
  } cases[] = {
      {"fits where it was", {100, 100}, {312, 188}, openbox, screen, {101, 120}},
      {"three times as large near the corner", {485, 600}, {936, 554}, openbox, screen, {343, 469}},
      {"larger than the screen: caption first", {200, 200}, {1400, 1100}, openbox, screen, {1, 20}},
      {"above a panel's edge", {10, 0}, {312, 188}, openbox, underAPanel, {11, 50}},
      {"no frame at all", {1100, 900}, {312, 188}, none, screen, {968, 836}},
  };
  for (const Case& c : cases) {
    const QPoint got = InsideKeptOnScreen(c.at, c.inside, c.frame, c.room);
    EXPECT_EQ(got, c.want) << c.what;
    // Unless the inside is wider than the room, the whole framed rectangle, caption included, must
    // lie within the room.
    EXPECT_TRUE(c.inside.width() > c.room.width() ||
                c.room.contains(QRect(got - QPoint(c.frame.left(), c.frame.top()), c.inside.grownBy(c.frame))))
        << c.what;
  }
}

// Folders that hold a save or its backup, or a data home that cannot become a folder, keep the
// working directory. Otherwise the pet gets a `mofuppi` folder under the data home, which must
// exist afterwards even if the path was several levels deep.
TEST(PetFolder, AFolderHoldingAPetKeepsItElseTheDataFolder) {
  struct Case {
    const char* what;
    std::vector<const char*> inWorkingDir;  // files made first
    const char* inDataHome;                 // a file in the way, or null
    const char* dataHomeSub;                // data home below the scratch folder
    bool wantWorkingDir;
  };
  const Case cases[] = {
      {"a save here", {"Mofuppi.sav"}, nullptr, "share", true},
      {"only the backup here", {"Mofuppi.sav.bak"}, nullptr, "share", true},
      {"nothing here: the data folder", {"other.txt"}, nullptr, "share", false},
      {"data home not made yet", {}, nullptr, "deep/er/share", false},
      {"a file where the folder goes", {}, "mofuppi", "share", true},
  };
  for (const Case& c : cases) {
    // Each case gets a fresh scratch folder, removed at the end of its iteration, so files from
    // one case never reach the next.
    QTemporaryDir scratch;
    const QString work = scratch.filePath("work");
    const QString dataHome = scratch.filePath(c.dataHomeSub);
    QDir().mkpath(work);
    for (const char* f : c.inWorkingDir) Touch(work + "/" + f);
    if (c.inDataHome) Touch(dataHome + "/" + c.inDataHome);

    const QString got = ChoosePetFolder(work, dataHome);
    if (c.wantWorkingDir) {
      EXPECT_EQ(got, work) << c.what;
    } else {
      EXPECT_EQ(got, QDir::cleanPath(dataHome + "/mofuppi")) << c.what;
      EXPECT_TRUE(QFileInfo(got).isDir()) << c.what;
    }
  }
}

// A pet folder its user may not enter still holds his pet: the save is looked
// for there, so that the start tells why it cannot be read, never in the old
// working directory, where a new pet would begin.
TEST(PetFolder, OneItsUserMayNotEnterIsStillWhereTheSaveIsReadFrom) {
  struct Case {
    const char* what;
    bool enterable;
  } cases[] = {{"a folder he may enter", true}, {"a folder he may not enter", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir work, pet;
    // As root, nobody may not enter root's folder; as anyone else, the owner
    // may not enter one without search rights.
    chmod(QFile::encodeName(work.path()).constData(), 0777);
    // Root passes permission checks, so the child drops to 65534 and 0700 keeps it out. Any other
    // user is kept out of its own folder by 0600, which lacks the search bit.
    chmod(QFile::encodeName(pet.path()).constData(), c.enterable ? 0777 : geteuid() == 0 ? 0700 : 0600);
    // Flushes stdio buffers so that output pending before the fork is not written twice, once by
    // each process.
    std::fflush(nullptr);
    // The identity change and the change of current directory happen in a child, so the test
    // process keeps its own.
    const pid_t pid = fork();
    if (pid == 0) {
      // Exit codes 3 and 4 mark setup failures, and 1 marks a wrong result. Each fails the status
      // check below with a different code.
      if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
      if (!QDir::setCurrent(work.path())) _exit(4);
      // In both cases the folder named back must be the pet folder. The current directory moves
      // there only when it can be entered; otherwise it stays in the working folder.
      const QString from = EnterPetFolder(pet.path());
      const QString wantHere = c.enterable ? pet.path() : work.path();
      // `_exit` skips stack unwinding, so the child's copies of the QTemporaryDir objects do not
      // delete the folders the parent still owns.
      _exit(from == pet.path() && QDir::currentPath() == wantHere ? 0 : 1);
    }
    int status = -1;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // Gives the owner back full rights before the temporary folder is removed.
    chmod(QFile::encodeName(pet.path()).constData(), 0700);
  }
}

// Points XDG_CONFIG_HOME at a scratch folder for one scope. On destruction it restores the earlier
// value, or unsets the variable if it had none, and then the folder is removed.
struct ConfigHome {
  QTemporaryDir dir;
  QByteArray old = qgetenv("XDG_CONFIG_HOME");
  ConfigHome() { qputenv("XDG_CONFIG_HOME", dir.path().toUtf8()); }
  ~ConfigHome() { old.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", old); }
};

TEST(Autostart, TheEntryFileIsTheSetting) {
  ConfigHome home;
  const QString entry = home.dir.filePath("autostart/io.github.mofuppi.Mofuppi.desktop");
  EXPECT_EQ(AutostartEntryPath(), entry);
  EXPECT_FALSE(AutostartEntryOn());

  // The Exec value is quoted and its `%` doubled, as desktop entries require. The Path value is
  // written as is, spaces included.
  ASSERT_TRUE(WriteAutostartEntry(true, "/opt/my pet/100%/mofuppi", "/home/u/my pets"));
  EXPECT_TRUE(AutostartEntryOn());
  QFile f(entry);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(f.readAll());
  EXPECT_TRUE(text.startsWith("[Desktop Entry]\n")) << text.toStdString();
  EXPECT_TRUE(text.contains("\nExec=\"/opt/my pet/100%%/mofuppi\"\n")) << text.toStdString();
  EXPECT_TRUE(text.contains("\nPath=/home/u/my pets\n")) << text.toStdString();
  EXPECT_TRUE(text.contains("\nType=Application\n")) << text.toStdString();

  // Switching on twice leaves one good entry; off removes it, twice is fine.
  ASSERT_TRUE(WriteAutostartEntry(true, "/usr/bin/mofuppi", "/home/u"));
  EXPECT_TRUE(AutostartEntryOn());
  // Switching off ignores both paths. It removes the file and reports success even when no file is
  // left to remove.
  ASSERT_TRUE(WriteAutostartEntry(false, "", ""));
  EXPECT_FALSE(QFileInfo::exists(entry));
  EXPECT_FALSE(AutostartEntryOn());
  EXPECT_TRUE(WriteAutostartEntry(false, "", ""));
}

// The old entry is removed in every case. Its Path, with `\s` read as a space, moves to an entry
// under the new name only if the old one was on and no new entry exists. Exec always comes from
// the path passed in.
TEST(Autostart, AnEntryUnderTheOldNameIsReplacedByTheNewOneAtStart) {
  struct Case {
    const char* what;
    const char* oldEntry;  // nullptr: none
    bool newOn;            // an entry under the new name is there already
    bool wantOn;
    const char* wantPath;
  };
  const Case cases[] = {
      {"switched on", "Exec=/usr/bin/mofuppi\nPath=/home/u/my\\spets\n", false, true, "/home/u/my pets"},
      {"hidden by the session", "Exec=/usr/bin/mofuppi\nPath=/home/u\nHidden=true\n", false, false, nullptr},
      {"already there under the new name", "Exec=/usr/bin/mofuppi\nPath=/old\n", true, true, "/new"},
      {"none", nullptr, false, false, nullptr},
  };
  for (const Case& c : cases) {
    ConfigHome home;
    const QString old = home.dir.filePath("autostart/jp.example.mofuppi.desktop");
    QDir().mkpath(home.dir.filePath("autostart"));
    if (c.oldEntry) {
      QFile f(old);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(QByteArray("[Desktop Entry]\nType=Application\nName=Mofuppi\n") + c.oldEntry);
    }
    if (c.newOn) {
      ASSERT_TRUE(WriteAutostartEntry(true, "/usr/games/mofuppi", "/new"));
    }

    // The path given here, not the old entry's Exec, becomes the new entry's Exec.
    RenameOldAutostartEntry("/usr/games/mofuppi");
    EXPECT_FALSE(QFileInfo::exists(old)) << c.what;
    EXPECT_EQ(AutostartEntryOn(), c.wantOn) << c.what;
    if (!c.wantPath) continue;
    QFile f(AutostartEntryPath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << c.what;
    const QString text = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(text.contains(QString("\nPath=%1\n").arg(c.wantPath))) << c.what << text.toStdString();
    EXPECT_TRUE(text.contains("\nExec=\"/usr/games/mofuppi\"\n")) << c.what << text.toStdString();
    EXPECT_TRUE(text.contains("\nIcon=io.github.mofuppi.Mofuppi\n")) << c.what << text.toStdString();
  }
}

// The file still exists, yet `Hidden=true` alone makes the setting read as off.
TEST(Autostart, AnEntryHiddenByTheSessionCountsAsOff) {
  ConfigHome home;
  ASSERT_TRUE(WriteAutostartEntry(true, "/usr/bin/mofuppi", "/home/u"));
  QFile f(AutostartEntryPath());
  ASSERT_TRUE(f.open(QIODevice::Append));
  f.write("Hidden=true\n");
  f.close();
  EXPECT_FALSE(AutostartEntryOn());
}

TEST(Autostart, AFolderThatCannotBeMadeIsReportedNotIgnored) {
  ConfigHome home;
  // With a plain file at the folder's path, the folder cannot be created, so writing must return
  // false.
  Touch(home.dir.filePath("autostart"));  // a file where the folder goes
  EXPECT_FALSE(WriteAutostartEntry(true, "/usr/bin/mofuppi", "/home/u"));
  EXPECT_FALSE(AutostartEntryOn());
}

TEST(Pages, TheSecretPageShipsWithEverythingItShows) {
  QtPlatform plat(1);
  const QUrl url(QString::fromStdString(plat.PageAddress("himitsu/index.html")));
  ASSERT_TRUE(url.isLocalFile()) << url.toString().toStdString();
  QFile page(url.toLocalFile());
  ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << url.toString().toStdString();
  const QString html = QString::fromUtf8(page.readAll());
  EXPECT_TRUE(html.contains("モフっぴ秘密ページ"));
  // Offline: every picture it shows is a file beside it, and it links nowhere.
  int pictures = 0;
  // Every `src` or `href` value must contain no colon, which rules out any scheme, and must name a
  // file next to the page. At least one such reference must exist.
  for (const auto& m : QRegularExpression(R"re((src|href)="([^"]*)")re").globalMatch(html)) {
    const QString ref = m.captured(2);
    EXPECT_FALSE(ref.contains(':')) << ref.toStdString();
    EXPECT_TRUE(QFileInfo(QFileInfo(page).dir().filePath(ref)).isFile()) << ref.toStdString();
    ++pictures;
  }
  EXPECT_GE(pictures, 1);
}

// Having only a `help` folder does not count: a data folder needs `pictures`. Folders that lack it
// are joined with " or " and end with ";". Once any folder has pictures, the note is empty.
TEST(DataFolders, FoldersWithoutThePicturesAreNamedWithTheWayOut) {
  QTemporaryDir empty, installed;
  QDir().mkpath(installed.filePath("pictures"));
  QDir().mkpath(empty.filePath("help"));
  const QString note = MissingDataNote({empty.path(), "/nonexistent/share/mofuppi"});
  EXPECT_TRUE(note.contains(empty.path() + " or /nonexistent/share/mofuppi;")) << note.toStdString();
  EXPECT_TRUE(note.contains("cmake --install")) << note.toStdString();
  EXPECT_TRUE(note.contains("-DMOFUPPI_SOURCE_DATA=ON")) << note.toStdString();
  EXPECT_EQ(MissingDataNote({empty.path(), installed.path()}), "");
  // This build reads the tree's pictures, so it has nothing to say.
  EXPECT_EQ(MissingDataNote(), "");
}

TEST(DisplaySize, TheOverrideThenTheKeptChoiceThenTheScreen) {
  struct Case {
    const char* what;
    const char* env;  // MOFUPPI_SCALE, or null
    QVariant kept;    // the saved choice, or none
    int want;
  };
  const Case cases[] = {
      {"nothing kept: the screen's density (96 dpi here)", nullptr, QVariant(), 1},
      {"a kept choice", nullptr, 3, 3},
      {"a kept choice out of range", nullptr, 7, 1},
      {"a kept choice that is not a number", nullptr, "big", 1},
      {"the override wins", "2", 3, 2},
      {"an override that is not a number is ignored", "x", 3, 3},
  };
  // These are the same user-scope INI settings the program reads. Each case sets or removes
  // `display/size` and syncs before asking for the size.
  QSettings settings(QSettings::IniFormat, QSettings::UserScope, "mofuppi", "mofuppi");
  for (const Case& c : cases) {
    if (c.kept.isValid())
      settings.setValue("display/size", c.kept);
    else
      settings.remove("display/size");
    settings.sync();
    // Worked case: MOFUPPI_SCALE "2" beats a kept 3, while "x" is ignored and the kept 3 stands.
    // The variable is unset after every case so that none leaks into the next.
    if (c.env) qputenv("MOFUPPI_SCALE", c.env);
    EXPECT_EQ(ChosenDisplaySize(), c.want) << c.what;
    qunsetenv("MOFUPPI_SCALE");
  }
  // A saved size is read back at once. The key is then removed, so later runs start with nothing
  // kept.
  SaveDisplaySize(2);
  EXPECT_EQ(ChosenDisplaySize(), 2);
  settings.remove("display/size");
}

}  // namespace
}  // namespace mofu
