// The confirmed close and the periodic save when the pet's folder takes no
// file: the pet is never lost without the user's say.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "fake_platform.h"
#include "program/program.h"

namespace mofu {
namespace {

// The confirmation every confirmed close asks first, so each expected list of boxes below starts
// with it.
const char* kAsk = "終了します。よろしいですか？";

// Builds a program on a fake platform over the given folder and puts it in the running state with
// its window shown and Timer1 on at 500, so a test can check whether a close turned these off
// again.
struct Closing {
  FakePlatform fp;
  Program g;
  explicit Closing(const std::filesystem::path& dir) : g(fp, dir) {
    g.pet.StartupState = kStartRunning;
    g.form1->SetFormVisible(true);
    g.form1->SetTimer("Timer1", true, 500);
  }
  // The texts of the message boxes the fake platform recorded, in the order they were shown.
  std::vector<std::string> Boxes() const {
    std::vector<std::string> texts;
    for (const auto& b : fp.boxes) texts.push_back(b.text);
    return texts;
  }
};

// A folder path under the temp directory, made distinct by the test's random seed; it is removed
// but not created, so a caller creates it only when saving there should work.
std::filesystem::path FreshDir(const char* name) {
  const auto dir = std::filesystem::temp_directory_path() /
                   (std::string(name) + "-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  std::filesystem::remove_all(dir);
  return dir;
}

// Each case queues the answers the boxes will get, in order: Yes to the confirmation, then when
// saving fails Ok to kCannotSave, and the last answer to kEndWithoutSave decides whether the
// program ends.
TEST(Closing, AFolderThatTakesNoFileAsksBeforeThePetIsLost) {
  const auto good = FreshDir("mofu-closing-ok");
  std::filesystem::create_directories(good);
  // A subfolder of a folder that is never created, so writing the save file there fails.
  const auto missing = FreshDir("mofu-closing-missing") / "pet";
  struct Case {
    const char* name;
    std::filesystem::path dir;
    std::vector<MsgResult> answers;
    bool ends;
    std::vector<std::string> boxes;
  } cases[] = {
      {"saved", good, {MsgResult::Yes}, true, {kAsk}},
      {"cannot save, keep running",
       missing,
       {MsgResult::Yes, MsgResult::Ok, MsgResult::No},
       false,
       {kAsk, kCannotSave, kEndWithoutSave}},
      {"cannot save, end anyway",
       missing,
       {MsgResult::Yes, MsgResult::Ok, MsgResult::Yes},
       true,
       {kAsk, kCannotSave, kEndWithoutSave}},
      {"not closing after all", missing, {MsgResult::No}, false, {kAsk}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Closing t(c.dir);
    t.fp.answers.assign(c.answers.begin(), c.answers.end());
    EXPECT_EQ(t.g.CloseForm(*t.g.form1), c.ends);
    EXPECT_EQ(t.Boxes(), c.boxes);
    EXPECT_EQ(t.fp.quit, c.ends);
    // A program that goes on keeps its tray icon and its day.
    EXPECT_EQ(t.fp.tray, !c.ends);
    EXPECT_EQ(t.g.form1->TimerEnabled("Timer1"), !c.ends);
    EXPECT_EQ(t.g.form1->Visible(), !c.ends);
  }
  // The close that was confirmed and could save left a full save file of 9216 bytes.
  EXPECT_EQ(std::filesystem::file_size(good / "Mofuppi.sav"), 9216u);
  std::filesystem::remove_all(good);
}

TEST(Closing, APetWithoutANameYetEndsUnsaved) {
  const auto dir = FreshDir("mofu-closing-nameless");
  std::filesystem::create_directories(dir);
  // The intro and name-entry states both end at once after the one confirmation, and write no
  // file.
  for (int state : {kStartIntro, kStartNameEntry}) {
    Closing t(dir);
    t.g.pet.StartupState = state;
    EXPECT_TRUE(t.g.CloseForm(*t.g.form1));
    EXPECT_EQ(t.Boxes(), std::vector<std::string>{kAsk});
    EXPECT_TRUE(t.fp.quit);
    EXPECT_FALSE(std::filesystem::exists(dir / "Mofuppi.sav"));
  }
  std::filesystem::remove_all(dir);
}

TEST(Closing, AFailingPeriodicSaveIsToldOnceUntilItWorksAgain) {
  const auto dir = FreshDir("mofu-autosave");
  Closing t(dir);  // the folder is not there yet
  t.g.pet.Nakayoshi = 61;
  t.g.AutoSave();
  // The second failure in a row shows no second box: only one kCannotSave is recorded.
  t.g.AutoSave();
  EXPECT_EQ(t.Boxes(), std::vector<std::string>{kCannotSave});
  // A failed save leaves the pet's values as they were.
  EXPECT_EQ(t.g.pet.Nakayoshi, 61);
  std::filesystem::create_directories(dir);
  t.g.AutoSave();
  EXPECT_EQ(std::filesystem::file_size(dir / "Mofuppi.sav"), 9216u);
  std::filesystem::remove_all(dir);
  // The folder gone again, the failure is told anew, since the save that worked in between lets
  // the notice show again.
  t.g.AutoSave();
  EXPECT_EQ(t.Boxes(), (std::vector<std::string>{kCannotSave, kCannotSave}));
  // A pet still without a name is not saved, and nothing is said.
  std::filesystem::create_directories(dir);
  t.g.pet.StartupState = kStartNameEntry;
  t.g.AutoSave();
  EXPECT_FALSE(std::filesystem::exists(dir / "Mofuppi.sav"));
  EXPECT_EQ(t.Boxes().size(), 2u);
  std::filesystem::remove_all(dir);
}

TEST(Closing, FromOutsideSavesAndEndsWithoutAQuestion) {
  const auto dir = FreshDir("mofu-outside");
  std::filesystem::create_directories(dir);
  // Every start-up state ends without any box; only the running state writes a save file.
  for (int state : {kStartRunning, kStartNewPet, kStartIntro, kStartNameEntry}) {
    SCOPED_TRACE(state);
    std::filesystem::remove(dir / "Mofuppi.sav");
    Closing t(dir);
    t.g.pet.StartupState = state;
    t.g.EndFromOutside();
    EXPECT_TRUE(t.fp.quit);
    EXPECT_FALSE(t.fp.tray);
    EXPECT_TRUE(t.fp.boxes.empty());
    // A pet that has no name yet is not saved.
    EXPECT_EQ(std::filesystem::exists(dir / "Mofuppi.sav"), state == kStartRunning);
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace mofu
