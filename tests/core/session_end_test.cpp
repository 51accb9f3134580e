// A log-out, shutdown or kill while a start-up box waits for the user.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "load_fixture.h"
#include "state/savefile.h"

namespace mofu {
namespace {

// Every file of the folder with its bytes.
std::map<std::string, std::vector<uint8_t>> Folder(const std::filesystem::path& dir) {
  std::map<std::string, std::vector<uint8_t>> files;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    if (auto bytes = ReadBytes(e.path(), size_t{1} << 24)) files[e.path().filename().string()] = *bytes;
  return files;
}

// The start as the program makes it: the first show, then ticks until the
// pet runs, unless the program has ended.
void Start(FakePlatform& fp, Program& g) {
  fp.DrawingAlways(0, [&] {
    g.FirstShow();
    for (int i = 0; i < 4 && !fp.quit && g.pet.StartupState != kStartRunning; ++i) Timer1Timer(g);
  });
}

// The session's end answers no question: the start ends with nothing
// renamed, written or shown, and the next start asks the same again; there
// the user takes the backup.
TEST(SessionEnd, DuringAStartUpQuestionIsNoAnswer) {
  struct Case {
    const char* name;
    const char* save;  // what Mofuppi.sav becomes: "missing", "no pet", "damaged"
  } cases[] = {
      {"the save is missing", "missing"},
      {"the save holds no pet", "no pet"},
      {"the save is damaged", "damaged"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    SaveTwice(dir.path);
    const std::string save = c.save;
    if (save == "missing") std::filesystem::remove(dir.path / kSaveName);
    if (save == "no pet") {
      ASSERT_TRUE(WriteAtomically(dir.path / kSaveName, std::vector<uint8_t>(9216, 0)));
    }
    if (save == "damaged") {
      auto bytes = *ReadBytes(dir.path / kSaveName);
      bytes[1024 + 4 * 27] ^= 0x40;  // changed behind the checksum's back
      ASSERT_TRUE(WriteAtomically(dir.path / kSaveName, bytes));
    }
    const auto before = Folder(dir.path);

    std::string asked;
    {
      FakePlatform fp;
      Program g(fp, dir.path);
      fp.sessionEndsAtBox = 0;
      ScriptFirstStart(fp, g, "b");
      Start(fp, g);
      ASSERT_EQ(fp.boxes.size(), 1u);
      asked = fp.boxes[0].text;
      EXPECT_TRUE(fp.quit);
      EXPECT_TRUE(fp.shown.empty()) << "neither the pet nor a new pet's story";
      EXPECT_FALSE(g.QuietSave());
    }
    auto after = Folder(dir.path);
    // A damaged save is copied aside before the box tells of it.
    if (save == "damaged") after.erase(kDamagedName);
    EXPECT_EQ(after, before);

    FakePlatform fp;
    Program g(fp, dir.path);
    ScriptFirstStart(fp, g, "b");
    Start(fp, g);
    ASSERT_FALSE(fp.boxes.empty());
    EXPECT_EQ(fp.boxes[0].text, asked);
    EXPECT_EQ(g.pet.StartupState, kStartRunning);
    EXPECT_EQ(g.pet.UserName, "a");
    EXPECT_EQ(g.pet.Nakayoshi, 40) << "the backup's pet";
    EXPECT_FALSE(std::filesystem::exists(dir.path / kOldBackupName));
  }
}

}  // namespace
}  // namespace mofu
