/*
 * Tests the program's settings handlers: the twelve-hour clock, background music, sound effects,
 * the top-most switch, the catch-up switch, the tray, and the desktop menu items for autostart,
 * display size and the secret page. Each test builds a Fixture, which is a Program over a
 * FakePlatform with a new pet. It then calls a handler such as Cnf1Click or clicks a form control,
 * and checks what the fake recorded (message boxes, MIDI and wave files, top-most flags, opened
 * pages) and the state of the form's controls. Some tests write a save file into a temporary
 * directory and start a second Program on it, so they can check what FirstShow restores from the
 * save.
 */
#include "program/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/game.h"
#include "fake_platform.h"
#include "program/program.h"
#include "sim/calendar.h"
#include "sim/tick.h"
#include "state/namecode.h"
#include "talk/meals.h"
#include "talk/talk.h"

namespace mofu {
namespace {

// A Program on a fake platform whose data directory is a path the tests never create, with a fresh
// pet made by InitNewPet inside fp.DrawingAlways and StartupState set to 2 afterwards.
struct Fixture {
  FakePlatform fp;
  Program g{fp, "/nonexistent-mofu-dir"};
  Fixture() {
    fp.DrawingAlways(0, [&] { g.InitNewPet(); });
    g.pet.StartupState = 2;
  }
};

TEST(Settings, TwelveHourClockAtHalfPastNoon) {
  Fixture f;
  // 12:30 is the case that tells the clocks apart: the 24-hour clock shows "12" and the
  // twelve-hour clock shows "0", as the two checks after each toggle expect.
  f.fp.At(2026, 12, 9, 12, 30);
  f.g.ReadClock();
  f.g.form1->SetCaption("AmPm", "PM");
  Cnf1Click(f.g);
  EXPECT_EQ(f.g.form1->Text("Label4"), "0");
  // Label8 holds the minutes, so it must keep two characters ("30") in both clock modes.
  EXPECT_EQ(f.g.form1->Text("Label8").size(), 2u);
  EXPECT_TRUE(f.g.form1->IsVisible("AmPm"));
  EXPECT_TRUE(f.g.form1->C("Cnf1").Checked);
  Cnf1Click(f.g);
  EXPECT_EQ(f.g.form1->Text("Label4"), "12");
  EXPECT_FALSE(f.g.form1->IsVisible("AmPm"));
  // Any clock label does the same.
  f.g.form1->Click("Label8");
  // This third toggle, made through a clock label and not through Cnf1, turns the twelve-hour
  // clock on again, so Clock12 ends at 1.
  EXPECT_EQ(f.g.pet.Clock12, 1);
}

TEST(Settings, MissingMusicTurnsMusicOffWithTheMessage) {
  Fixture f;
  // With no assets the music file cannot be found, so switching music on must show exactly one
  // message box and leave both BgmOn and the checkbox off.
  f.fp.assets.clear();
  BgmCheckClick(f.g);
  ASSERT_EQ(f.fp.boxes.size(), 1u);
  EXPECT_EQ(f.fp.boxes[0].text, "ＢＧＭファイルが見つかりません\nＢＧＭをＯＦＦにします");
  EXPECT_EQ(f.g.pet.BgmOn, 0);
  EXPECT_FALSE(f.g.form1->C("BgmCheck").Checked);
}

TEST(Settings, MusicFollowsTheTimeOfDayAndSleepOnlyAtStart) {
  struct Case {
    int night, whereabouts;
    const char* file;
  };
  // Sleep.mid plays only when it is night and Whereabouts is 2. With Whereabouts 2 by day (the
  // last row) Day.mid still plays, so the choice depends on both values.
  const Case cases[] = {{0, 0, "Day.mid"}, {1, 0, "Night.mid"}, {1, 2, "Sleep.mid"}, {0, 2, "Day.mid"}};
  for (const Case& c : cases) {
    Fixture f;
    f.g.pet.Night = c.night;
    f.g.pet.Whereabouts = c.whereabouts;
    BgmCheckClick(f.g);
    ASSERT_EQ(f.fp.midis.size(), 1u);
    EXPECT_EQ(f.fp.midis[0], c.file);
  }
}

TEST(Settings, EndOfTrackLoopsUnlessThePetSleeps) {
  Fixture f;
  BgmCheckClick(f.g);
  // The end of a track starts it again, which adds a second entry to midis. Once Whereabouts is 2,
  // the end of the track adds nothing.
  f.g.MusicEnded(true);
  EXPECT_EQ(f.fp.midis.size(), 2u);
  f.g.pet.Whereabouts = 2;
  f.g.MusicEnded(true);
  EXPECT_EQ(f.fp.midis.size(), 2u);
}

TEST(Settings, SoundEffectsOnlyWhenSwitchedOn) {
  Fixture f;
  // Before SeCheckClick the new pet's effects are off, so PlaySe records nothing. Once they are
  // on, each PlaySe adds its wave name in call order.
  f.g.PlaySe(kSeParamUp);
  EXPECT_TRUE(f.fp.waves.empty());
  SeCheckClick(f.g);
  f.g.PlaySe(kSeParamUp);
  f.g.PlaySe(kSeFriend);
  EXPECT_EQ(f.fp.waves, (std::vector<std::string>{"ParamUp.wav", "Friend.wav"}));
}

TEST(Settings, TheWaveOutputIsReadiedOnlyWithEffectsOn) {
  // Switching on readies it, switching off does not; a pet saved with effects on readies it at the start.
  Fixture f;
  SeCheckClick(f.g);
  EXPECT_EQ(f.fp.wavesPrepared, 1);
  SeCheckClick(f.g);
  // Switching effects off again leaves wavesPrepared at 1; only switching them on readies the
  // output.
  EXPECT_EQ(f.fp.wavesPrepared, 1);

  auto dir = std::filesystem::temp_directory_path() / "mofu-settings-waves";
  std::filesystem::create_directories(dir);
  for (int on : {0, 1}) {
    SCOPED_TRACE(on);
    Fixture saved;
    saved.g.pet.SeOn = on;
    // The saved pet gets a name code built from "a" with a generator that always returns 0. A
    // second Program then reads this save from dir.
    saved.g.pet.NameCode = MakeNameCode("a", [] { return 0; });
    ASSERT_TRUE(WriteSaveFile(dir, saved.g.EncodeCurrent()));
    FakePlatform fp;
    Program g(fp, dir);
    g.FirstShow();
    // wavesPrepared equals the saved SeOn, 0 or 1, so FirstShow readies the output exactly when
    // the save had effects on.
    EXPECT_EQ(fp.wavesPrepared, on);
  }
  std::filesystem::remove_all(dir);
}

TEST(Settings, TopMostCoversEveryWindowButTheFirstStartOnes) {
  Fixture f;
  Cnf2Click(f.g);
  EXPECT_TRUE(f.fp.topMost["TForm1"]);
  EXPECT_TRUE(f.fp.topMost["TForm2"]);
  EXPECT_TRUE(f.fp.topMost["TUserWindow"]);
  // The event and name-input windows get no entry at all in topMost, not even false.
  EXPECT_EQ(f.fp.topMost.count("TEventWin"), 0u);
  EXPECT_EQ(f.fp.topMost.count("TNameInput"), 0u);
  Cnf2Click(f.g);
  EXPECT_FALSE(f.fp.topMost["TForm1"]);
}

TEST(Settings, CatchUpSwitchHiddenUntilCleared) {
  auto dir = std::filesystem::temp_directory_path() / "mofu-settings-cleared";
  std::filesystem::create_directories(dir);
  for (int cleared : {0, 1}) {
    Fixture f;
    f.g.pet.Cleared = cleared;
    f.g.pet.NameCode = MakeNameCode("a", [] { return 0; });
    ASSERT_TRUE(WriteSaveFile(dir, f.g.EncodeCurrent()));
    FakePlatform fp;
    Program g(fp, dir);
    g.FirstShow();
    // Cnf3 shows only when the save has Cleared at 1.
    EXPECT_EQ(g.form1->IsVisible("Cnf3"), cleared == 1);
  }
  std::filesystem::remove_all(dir);
}

TEST(Tray, MinimiseWithoutATrayMinimisesInsteadOfHiding) {
  Fixture f;
  // With no tray available, MinimizeToTray minimises the window instead of putting it in the tray.
  f.fp.tray = false;
  f.g.pet.Visitor = 1;
  MinimizeToTray(f.g);
  EXPECT_TRUE(f.fp.minimized);
  EXPECT_FALSE(f.fp.inTray);
  EXPECT_EQ(f.g.pet.AtWork, 0);  // a visiting friend keeps the pet home
}

TEST(DesktopSettings, FirstShowMarksWhatTheDesktopHas) {
  // Every pairing of the three display sizes with autostart on or off: after FirstShow, exactly
  // the matching SizeMenu item and the autostart state are checked.
  for (int size : {1, 2, 3}) {
    for (bool autostart : {false, true}) {
      Fixture f;
      f.fp.displaySize = size;
      f.fp.autostart = autostart;
      f.fp.DrawingAlways(0, [&] { f.g.FirstShow(); });
      EXPECT_EQ(f.g.form1->C("AutostartMenu").Checked, autostart);
      for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(f.g.form1->C("SizeMenu" + std::to_string(n)).Checked, n == size) << size << " " << n;
    }
  }
}

TEST(DesktopSettings, AutostartTogglesTheEntryAndNotThePet) {
  Fixture f;
  // The encoded pet taken before the clicks must match the one taken after, so autostart touches
  // only the platform entry and the menu check, never the pet's save.
  const auto before = f.g.EncodeCurrent();
  f.g.form1->Click("AutostartMenu");
  EXPECT_TRUE(f.fp.autostart);
  EXPECT_TRUE(f.g.form1->C("AutostartMenu").Checked);
  f.g.form1->Click("AutostartMenu");
  EXPECT_FALSE(f.fp.autostart);
  EXPECT_FALSE(f.g.form1->C("AutostartMenu").Checked);
  EXPECT_TRUE(f.fp.boxes.empty());
  EXPECT_EQ(f.g.EncodeCurrent(), before);
}

TEST(DesktopSettings, AnEntryThatCannotBeWrittenIsSaidAndNotMarked) {
  Fixture f;
  // When writing the entry fails, one message box appears and the menu item stays unchecked.
  f.fp.autostartFails = true;
  f.g.form1->Click("AutostartMenu");
  ASSERT_EQ(f.fp.boxes.size(), 1u);
  EXPECT_EQ(f.fp.boxes[0].caption, "モフっぴ");
  EXPECT_FALSE(f.g.form1->C("AutostartMenu").Checked);
  // The help tells what to do about this message and quotes it as it shows.
  std::ifstream help(MOFUPPI_TREE_ASSETS "/help/Mofu.hlp");
  const std::string text((std::istreambuf_iterator<char>(help)), std::istreambuf_iterator<char>());
  // The help file under the assets tree must contain the box's exact text inside 「」, so any change
  // to that message needs the same change in the help.
  EXPECT_NE(text.find("「" + f.fp.boxes[0].text + "」"), std::string::npos) << f.fp.boxes[0].text;
}

TEST(DesktopSettings, OtanoshimiOpensTheShippedPageItNames) {
  Fixture f;
  // The medal item is given first, so N5 has something to open; pages maps the page's relative
  // name to the URL the fake returns.
  f.g.pet.Items |= kItemMedal;
  f.fp.pages["himitsu/index.html"] = "file:///usr/share/mofuppi/himitsu/index.html";
  f.g.form1->Click("N5");
  ASSERT_EQ(f.fp.boxes.size(), 1u);
  // The box text is the page's title, a newline, then the resolved URL, and the same URL is the
  // only thing opened.
  EXPECT_EQ(f.fp.boxes[0].text, "モフっぴ秘密ページ\nfile:///usr/share/mofuppi/himitsu/index.html");
  EXPECT_EQ(f.fp.boxes[0].caption, "アクセスして見てね！");
  EXPECT_EQ(f.fp.opened, std::vector<std::string>{"file:///usr/share/mofuppi/himitsu/index.html"});
}

TEST(DesktopSettings, ChoosingASizeMarksOnlyThatOne) {
  Fixture f;
  // The sizes are chosen in the order 3, 1, 2, so each click moves the mark away from a different
  // item and the check that only one is marked covers all three.
  for (int size : {3, 1, 2}) {
    f.g.form1->Click("SizeMenu" + std::to_string(size));
    EXPECT_EQ(f.fp.displaySize, size);
    for (int n = 1; n <= 3; ++n)
      EXPECT_EQ(f.g.form1->C("SizeMenu" + std::to_string(n)).Checked, n == size) << size << " " << n;
  }
}

}  // namespace
}  // namespace mofu
