#pragma once
// A folder of its own per test, and a pet started or saved there as a user would.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "exchange/nameinput.h"
#include "fake_platform.h"
#include "program/program.h"
#include "sim/tick.h"
#include "world/opening.h"

namespace mofu {

struct TempDir {
  std::filesystem::path path;
  TempDir() {
    path = std::filesystem::temp_directory_path() /
           ("mofu-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~TempDir() { std::filesystem::remove_all(path); }
};

// Plays the opening by pressing つぎへ to the end, then types a name.
inline void ScriptFirstStart(FakePlatform& fp, Program& g, std::string name) {
  fp.onModal["TEventWin"] = [&g](Form&) {
    for (int i = 0; i < TEventWin::kPages; ++i) g.eventWin->Click("NextButton");
  };
  fp.onModal["TNameInput"] = [&g, name](Form&) {
    g.nameInput->Click("Button1");  // empty: refused
    g.nameInput->EditChanged("Edit1", name);
    g.nameInput->Click("Button1");
  };
}

// Starts the program; every draw of the new pet's first day and of its name
// code is 0.
inline void RunStartup(FakePlatform& fp, Program& g) {
  fp.DrawingAlways(0, [&] {
    g.FirstShow();
    for (int i = 0; i < 4 && g.pet.StartupState != 2; ++i) Timer1Timer(g);
  });
}

// A named pet saved with なかよし 40, then 41: the first save is the backup.
inline void SaveTwice(const std::filesystem::path& dir) {
  FakePlatform fp;
  Program g(fp, dir);
  ScriptFirstStart(fp, g, "a");
  RunStartup(fp, g);
  g.pet.Nakayoshi = 40;
  ASSERT_TRUE(g.QuietSave());
  g.pet.Nakayoshi = 41;
  ASSERT_TRUE(g.QuietSave());
}

}  // namespace mofu
