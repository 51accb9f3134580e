// Save files the program finds but may not read, or that are no files at all,
// and what a killed write leaves beside them.
#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "load_fixture.h"
#include "state/savefile.h"

namespace mofu {
namespace {

constexpr uid_t kNobody = 65534;

// Runs `body` in a process of its own, as a user who may not read the files
// the tests write (nobody, when the tests run as root). A body that hangs is
// killed after ten seconds. True when it ended without a failure.
bool Apart(const std::function<void()>& body, bool asAnotherUser) {
  std::fflush(nullptr);
  pid_t pid = fork();
  if (pid == 0) {
    alarm(10);
    if (asAnotherUser && geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0))
      _exit(3);
    body();
    std::fflush(nullptr);
    _exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid) return false;
  if (WIFSIGNALED(status)) ADD_FAILURE() << "ended by signal " << WTERMSIG(status) << " (a hang, when 14)";
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A folder the other user may write in, holding a pet saved twice (なかよし
// 40 in the backup, 41 in the save) and readable by this user only.
struct LockedOutPet {
  TempDir dir;
  std::vector<uint8_t> saved, backup;
  explicit LockedOutPet(bool withBackup) {
    SaveTwice(dir.path);
    if (!withBackup) std::filesystem::remove(dir.path / kBackupName);
    saved = *ReadBytes(dir.path / kSaveName);
    if (withBackup) backup = *ReadBytes(dir.path / kBackupName);
    chmod(dir.path.c_str(), 0777);
    // As root, mode 600 keeps nobody out; as anyone else, mode 000 keeps him out.
    chmod((dir.path / kSaveName).c_str(), geteuid() == 0 ? 0600 : 0);
  }
  ~LockedOutPet() {
    chmod(dir.path.c_str(), 0700);
    chmod((dir.path / kSaveName).c_str(), 0600);
  }
  std::filesystem::path file() const { return dir.path / kSaveName; }
};

// The start as the program makes it: the first show, then ticks until the
// pet runs, unless the user chose to end.
void Start(FakePlatform& fp, Program& g) {
  fp.DrawingAlways(0, [&] {
    g.FirstShow();
    for (int i = 0; i < 4 && !fp.quit && g.pet.StartupState != kStartRunning; ++i) Timer1Timer(g);
  });
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(UnreadableSave, IsNamedToTheUserAndNeverWrittenOver) {
  struct Case {
    const char* name;
    bool withBackup;
    MsgResult answer;
  } cases[] = {
      {"no backup, the user ends", false, MsgResult::No},
      {"no backup, a new pet", false, MsgResult::Yes},
      {"a good backup, the user ends", true, MsgResult::No},
      {"a good backup, taken", true, MsgResult::Yes},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LockedOutPet pet(c.withBackup);
    const auto aside = pet.dir.path / kUnreadableName;
    const bool ok = Apart(
        [&] {
          FakePlatform fp;
          Program g(fp, pet.dir.path);
          fp.answers = {c.answer};
          ScriptFirstStart(fp, g, "b");
          Start(fp, g);
          ASSERT_FALSE(fp.boxes.empty());
          const std::string& text = fp.boxes[0].text;
          EXPECT_TRUE(Has(text, "「" + pet.file().string() + "」を読みこめません")) << text;
          EXPECT_TRUE(Has(text, "権限")) << text;
          EXPECT_FALSE(Has(text, "見つかりません")) << text;
          EXPECT_EQ(fp.boxes[0].buttons, MsgButtons::YesNo);
          if (c.answer == MsgResult::No) {
            // Ended before anything showed: no story, no pet, nothing saved.
            EXPECT_TRUE(fp.quit);
            EXPECT_TRUE(fp.shown.empty());
            EXPECT_FALSE(g.QuietSave());
            return;
          }
          EXPECT_TRUE(Has(text, kUnreadableName)) << text;
          EXPECT_EQ(g.pet.StartupState, kStartRunning);
          EXPECT_EQ(g.pet.UserName, c.withBackup ? "a" : "b");
          if (c.withBackup) {
            EXPECT_EQ(g.pet.Nakayoshi, 40);
          }
          // The pet started here saves, twice, beside the old file.
          EXPECT_TRUE(g.QuietSave());
          g.pet.Nakayoshi = 77;
          EXPECT_TRUE(g.QuietSave());
        },
        true);
    EXPECT_TRUE(ok);
    // The old file's bytes are still on disk, under its own name or set aside.
    const auto kept = c.answer == MsgResult::No ? pet.file() : aside;
    chmod(kept.c_str(), 0600);
    EXPECT_EQ(ReadBytes(kept), pet.saved);
    if (c.answer == MsgResult::No) {
      EXPECT_FALSE(std::filesystem::exists(aside));
      EXPECT_FALSE(std::filesystem::exists(pet.dir.path / kDamagedName));
    } else {
      auto now = ReadBytes(pet.file());
      ASSERT_TRUE(now);
      EXPECT_EQ(DecodeSave(*now).Status, DecodeStatus::Ok);
    }
    if (c.withBackup) {
      EXPECT_EQ(ReadBytes(pet.dir.path / kBackupName), pet.backup);
    }
  }
}

// Asked to set the file aside where it cannot be moved, the program says so
// and ends; the file keeps its bytes.
void ExpectNotSetAside(LockedOutPet& pet) {
  const bool ok = Apart(
      [&] {
        FakePlatform fp;
        Program g(fp, pet.dir.path);
        fp.answers = {MsgResult::Yes};
        g.FirstShow();
        ASSERT_EQ(fp.boxes.size(), 2u);
        EXPECT_TRUE(Has(fp.boxes[1].text, "移せませんでした")) << fp.boxes[1].text;
        EXPECT_TRUE(fp.quit);
        EXPECT_FALSE(g.QuietSave());
      },
      true);
  EXPECT_TRUE(ok);
  chmod(pet.dir.path.c_str(), 0700);
  chmod(pet.file().c_str(), 0600);
  EXPECT_EQ(ReadBytes(pet.file()), pet.saved);
  EXPECT_FALSE(std::filesystem::exists(pet.dir.path / kUnreadableName));
}

TEST(UnreadableSave, AFileInAReadOnlyFolderEndsTheProgramUntouched) {
  LockedOutPet pet(false);
  chmod(pet.dir.path.c_str(), 0555);
  ExpectNotSetAside(pet);
}

TEST(UnreadableSave, AFileThatCannotBeSetAsideEndsTheProgramUntouched) {
  // Only the file's owner may move it out of a sticky folder, and only root
  // can hand the file to another user.
  if (geteuid() != 0) GTEST_SKIP() << "needs root, to run the program as a user who does not own the file";
  LockedOutPet pet(false);
  chmod(pet.dir.path.c_str(), 01777);
  ExpectNotSetAside(pet);
}

// A pet folder this user may list at most, never search: nothing in it can be
// looked at, so no name for the file set aside is known free. The start ends
// with a box, never with an error out of the program.
TEST(UnreadableSave, AFolderItsUserMayNotSearchEndsWithABox) {
  for (MsgResult answer : {MsgResult::Yes, MsgResult::No}) {
    SCOPED_TRACE(answer == MsgResult::Yes ? "yes" : "no");
    TempDir dir;
    SaveTwice(dir.path);
    const auto saved = *ReadBytes(dir.path / kSaveName);
    // As root, nobody may not enter root's folder; as anyone else, the owner
    // may read its names but reach no file.
    chmod(dir.path.c_str(), geteuid() == 0 ? 0700 : 0600);
    const bool ok = Apart(
        [&] {
          FakePlatform fp;
          Program g(fp, dir.path);
          fp.answers = {answer};
          try {
            g.FirstShow();
          } catch (const std::exception& e) {
            ADD_FAILURE() << "the start ended with: " << e.what();
            return;
          }
          ASSERT_FALSE(fp.boxes.empty());
          EXPECT_TRUE(Has(fp.boxes[0].text, "を読みこめません")) << fp.boxes[0].text;
          if (answer == MsgResult::Yes) {
            ASSERT_EQ(fp.boxes.size(), 2u);
            EXPECT_TRUE(Has(fp.boxes[1].text, "移せませんでした")) << fp.boxes[1].text;
          }
          EXPECT_TRUE(fp.quit);
          EXPECT_TRUE(fp.shown.empty());
        },
        true);
    EXPECT_TRUE(ok);
    chmod(dir.path.c_str(), 0700);
    EXPECT_EQ(ReadBytes(dir.path / kSaveName), saved);
  }
}

TEST(UnreadableSave, NoSaveReplacesAFileItsUserMayNotRead) {
  LockedOutPet pet(false);
  const auto other = EncodeSave(Pet{}, {}, {0, 0});
  const bool ok = Apart(
      [&] {
        EXPECT_EQ(ReadFile(pet.file()).Status, FileStatus::Unreadable);
        EXPECT_FALSE(WriteSaveFile(pet.dir.path, other));
        EXPECT_FALSE(WriteAtomically(pet.file(), other));
      },
      true);
  EXPECT_TRUE(ok);
  chmod(pet.file().c_str(), 0600);
  EXPECT_EQ(ReadBytes(pet.file()), pet.saved);
}

// A FIFO, a folder or a device under a save file's name: never waited on,
// and no pet; the usual data error, or the backup.
TEST(NotAFileSave, NeverHoldsTheStartAndIsADataError) {
  struct Case {
    const char* name;
    const char* where;  // what is not a file
    bool goodBackup;
    const char* box;   // the first box, if any
    const char* user;  // of the pet that starts
  } cases[] = {
      {"a FIFO, no backup", kSaveName, false, "データチェックエラーです\nデータを初期化します", "b"},
      {"a FIFO, a good backup", kSaveName, true,
       "セーブファイル「Mofuppi.sav」がこわれていました。\nバックアップ「Mofuppi.sav.bak」から読みこみます。", "a"},
      {"a folder, no backup", kSaveName, false, "データチェックエラーです\nデータを初期化します", "b"},
      {"a FIFO as the backup", kBackupName, false, nullptr, "b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    if (c.goodBackup) {
      SaveTwice(dir.path);
      std::filesystem::remove(dir.path / kSaveName);
    }
    const auto odd = dir.path / c.where;
    if (std::string(c.name).find("folder") != std::string::npos)
      std::filesystem::create_directory(odd);
    else
      ASSERT_EQ(mkfifo(odd.c_str(), 0644), 0);
    const bool ok = Apart(
        [&] {
          FakePlatform fp;
          Program g(fp, dir.path);
          ScriptFirstStart(fp, g, "b");
          Start(fp, g);
          if (c.box) {
            ASSERT_FALSE(fp.boxes.empty());
            EXPECT_EQ(fp.boxes[0].text, c.box);
          } else {
            for (const auto& box : fp.boxes)
              EXPECT_FALSE(Has(box.text, "データ") || Has(box.text, "セーブ")) << box.text;
          }
          EXPECT_EQ(g.pet.StartupState, kStartRunning);
          EXPECT_EQ(g.pet.UserName, c.user);
          EXPECT_FALSE(std::filesystem::exists(dir.path / kDamagedName));
          // The pet's save takes the FIFO's place; a folder stays and the save fails.
          if (std::string(c.name).find("folder") != std::string::npos) {
            EXPECT_FALSE(g.QuietSave());
          } else {
            EXPECT_TRUE(g.QuietSave());
            EXPECT_TRUE(ReadBytes(dir.path / kSaveName));
          }
        },
        false);
    EXPECT_TRUE(ok);
  }
}

TEST(NotAFileSave, ReadFileTellsWhatIsThere) {
  TempDir dir;
  ASSERT_TRUE(WriteAtomically(dir.path / "file", {1, 2, 3}));
  ASSERT_EQ(mkfifo((dir.path / "fifo").c_str(), 0644), 0);
  std::filesystem::create_directory(dir.path / "folder");
  std::filesystem::create_symlink(dir.path / "file", dir.path / "link");
  struct Case {
    std::filesystem::path path;
    FileStatus status;
    size_t bytes;
  } cases[] = {
      {dir.path / "file", FileStatus::Read, 3},     {dir.path / "link", FileStatus::Read, 3},
      {dir.path / "none", FileStatus::Missing, 0},  {dir.path / "file" / "under", FileStatus::Missing, 0},
      {dir.path / "fifo", FileStatus::NotAFile, 0}, {dir.path / "folder", FileStatus::NotAFile, 0},
      {"/dev/zero", FileStatus::NotAFile, 0},
  };
  for (const Case& c : cases) {
    FileRead r = ReadFile(c.path);
    EXPECT_EQ(r.Status, c.status) << c.path;
    EXPECT_EQ(r.Bytes.size(), c.bytes) << c.path;
  }
}

// A write killed half-way leaves its temporary file; the next start clears it
// and loads the pet from the save itself.
TEST(StaleTemporaries, TheNextStartRemovesThemAndKeepsThePet) {
  TempDir dir;
  SaveTwice(dir.path);
  const auto backup = *ReadBytes(dir.path / kBackupName);
  ASSERT_TRUE(WriteAtomically(dir.path / "Mofuppi.sav.tmp", std::vector<uint8_t>(4000, 9)));
  ASSERT_TRUE(WriteAtomically(dir.path / "Mofuppi.sav.bak.tmp", std::vector<uint8_t>(9216, 1)));
  ASSERT_EQ(mkfifo((dir.path / "Mofuppi.sav.damaged.tmp").c_str(), 0644), 0);
  ASSERT_TRUE(WriteAtomically(dir.path / "Mofuppi.history.tmp", std::vector<uint8_t>(70, '9')));
  FakePlatform fp;
  Program g(fp, dir.path);
  Start(fp, g);
  EXPECT_EQ(g.pet.Nakayoshi, 41);
  EXPECT_TRUE(fp.boxes.empty());
  for (const char* tmp : {"Mofuppi.sav.tmp", "Mofuppi.sav.bak.tmp", "Mofuppi.sav.damaged.tmp", "Mofuppi.history.tmp"})
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(dir.path / tmp))) << tmp;
  EXPECT_EQ(ReadBytes(dir.path / kBackupName), backup);
}

// Whatever sits under the temporary name is replaced, never written through.
TEST(StaleTemporaries, AWriteNeitherWaitsOnNorWritesThroughThem) {
  TempDir dir;
  const auto other = dir.path / "other";
  ASSERT_TRUE(WriteAtomically(other, {5, 5, 5}));
  std::filesystem::create_symlink(other, dir.path / "Mofuppi.sav.tmp");
  ASSERT_EQ(mkfifo((dir.path / "Mofuppi.sav.bak.tmp").c_str(), 0644), 0);
  const bool ok = Apart(
      [&] {
        EXPECT_TRUE(WriteAtomically(dir.path / kSaveName, {1, 2}));
        EXPECT_TRUE(WriteAtomically(dir.path / kBackupName, {3, 4}));
      },
      false);
  EXPECT_TRUE(ok);
  EXPECT_EQ(ReadBytes(other), (std::vector<uint8_t>{5, 5, 5}));
  EXPECT_EQ(ReadBytes(dir.path / kSaveName), (std::vector<uint8_t>{1, 2}));
  EXPECT_EQ(ReadBytes(dir.path / kBackupName), (std::vector<uint8_t>{3, 4}));
}

}  // namespace
}  // namespace mofu

namespace mofu {
namespace {

// A start that found つぎへ already showing leaves an おかえり result untold and
// saves it with the trip over: the start after that still tells it.
TEST(UntoldTrip, PutOffAtOneStartIsToldAtTheNext) {
  TempDir dir;
  SaveTwice(dir.path);
  auto bytes = *ReadBytes(dir.path / kSaveName);
  Decoded d = DecodeSave(bytes);
  ASSERT_EQ(d.Status, DecodeStatus::Ok);
  FakePlatform fp0;
  Program g0(fp0, dir.path);
  ApplyRecord(g0.pet, d.Contents);
  g0.pet.FriendTrip = 0;  // as the put-off start saves it
  g0.pet.KurabeFlags = 0x40;
  g0.pet.UntoldTrip = PackUntoldTrip(2, 1);  // the crystal
  g0.pet.Items &= ~kItemCrystal;
  ASSERT_TRUE(WriteSaveFile(dir.path, EncodeSave(g0.pet, d.Contents.Slots, {})));

  FakePlatform fp;
  Program g(fp, dir.path);
  Start(fp, g);
  ASSERT_TRUE(g.form1->IsVisible("MesNextButton"));
  g.form1->Click("MesNextButton");
  EXPECT_EQ(g.form1->Text("Label3"), "ねえねえ！\nすいしょうをもらったよ！うれしい～！");
  EXPECT_TRUE(g.pet.Items & kItemCrystal);
  EXPECT_EQ(g.pet.UntoldTrip, 0);
}

}  // namespace
}  // namespace mofu
