/*
 * Tests of the first start and of loading, each run against a FakePlatform and a TempDir. The
 * FakePlatform records message boxes, shown forms, focus, the clipboard and quitting, and the
 * TempDir holds the save files. A test builds a Program on those two and scripts the modal windows
 * through onModal handlers or ScriptFirstStart and queued answers. It then runs RunStartup or
 * FirstShow and reads the pet's fields, form texts and the recorded boxes. Timer1Timer stands for
 * one tick of the main timer, and fp.At sets the clock that the tick and startup read.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/game.h"
#include "core/sjis.h"
#include "exchange/nameinput.h"
#include "exchange/userwindow.h"
#include "fake_platform.h"
#include "load_fixture.h"
#include "program/program.h"
#include "sim/calendar.h"
#include "sim/tick.h"
#include "state/namecode.h"
#include "world/opening.h"

namespace mofu {
namespace {

// The clock is set before the Program is built, so the diary header and the day count come from 9
// December, 15:30.
TEST(FirstStart, StoryThenNameThenGreeting) {
  TempDir dir;
  FakePlatform fp;
  fp.At(2026, 12, 9, 15, 30);  // a Wednesday
  Program g(fp, dir.path);
  ScriptFirstStart(fp, g, "たろう");
  RunStartup(fp, g);

  EXPECT_EQ(g.pet.StartupState, 2);
  EXPECT_EQ(g.pet.UserName, "たろう");
  // The name is kept twice: as text, and as a name code whose check passes and whose bytes decode
  // to the Shift-JIS form of the same name.
  EXPECT_TRUE(NameCheckOk(g.pet.NameCode));
  EXPECT_EQ(DecodeNameBytes(g.pet.NameCode), *ToSjis("たろう"));
  EXPECT_EQ(g.form1->Text("Label3"), "たろうさん、はじめまして！\nがんばってパラゴンをたおそうね！");
  EXPECT_TRUE(g.form1->Visible());
  EXPECT_EQ(g.pet.DayCount, 1);
  EXPECT_EQ(g.form1->Text("AllDay"), "1");
  EXPECT_EQ(g.pet.Nakayoshi, 26);  // the greeting's raise
  // The name entry's own refusal is the first box recorded, as in the no-backup test below.
  ASSERT_FALSE(fp.boxes.empty());
  EXPECT_EQ(fp.boxes[0].text, "名前を入力してください");
  // The first diary group: today's header, then code 45.
  EXPECT_EQ(g.pet.DiaryLog[0] & 0x80, 0x80);
  // Index 1 holds the day of the month, 9 from the clock set above; code 45 is read at index 5,
  // past the header.
  EXPECT_EQ(g.pet.DiaryLog[1], 9);
  EXPECT_EQ(g.pet.DiaryLog[5], 45);
  EXPECT_EQ(g.pet.DaysSinceStart, 1);
}

// A pet made early in the morning has his first day, and the wake-up it draws
// is the next morning's: his greeting still waiting for つぎへ then begins no
// second day, whenever in the night he was made. The next morning does.
TEST(FirstStart, APetMadeInTheMorningKeepsHisFirstDayThroughIt) {
  // Times are minutes past midnight: 180 is 3:00 and 440 is 7:20, both before the 7:25 wake-up
  // checked below.
  for (int madeAt : {3 * 60, 7 * 60 + 20}) {
    SCOPED_TRACE(madeAt);
    TempDir dir;
    FakePlatform fp;
    fp.At(2026, 6, 15, madeAt / 60, madeAt % 60);  // a Monday
    Program g(fp, dir.path);
    ScriptFirstStart(fp, g, "たろう");
    RunStartup(fp, g);
    ASSERT_EQ(g.pet.DayCount, 1);
    // 7 * 60 + 25 is 445 minutes, so the wake-up lands on the same calendar day, after both
    // creation times.
    ASSERT_EQ(g.pet.WakeHour * 60 + g.pet.WakeMinute, 7 * 60 + 25);
    ASSERT_TRUE(g.form1->IsVisible("MesNextButton")) << "his greeting waits";
    fp.defaultDraw = 0;
    // A tick at the wake-up time on the same day must leave DayCount at 1 while the greeting
    // waits; the one a day later moves it to 2.
    fp.At(2026, 6, 15, 7, 25);
    Timer1Timer(g);
    EXPECT_EQ(g.pet.DayCount, 1);
    fp.At(2026, 6, 16, 7, 25);
    Timer1Timer(g);
    EXPECT_EQ(g.pet.DayCount, 2);
  }
}

// Each onModal handler stands in for the user: it records whether the home form was visible when
// the modal window opened, then closes that window so startup can go on.
TEST(FirstStart, TheStoryAndTheNameEntryOpenOverThePetsHome) {
  TempDir dir;
  FakePlatform fp;
  Program g(fp, dir.path);
  bool homeUnderStory = false, homeUnderName = false;
  fp.onModal["TEventWin"] = [&](Form&) {
    homeUnderStory = g.form1->Visible();
    g.CloseForm(*g.eventWin);
  };
  fp.onModal["TNameInput"] = [&](Form&) {
    homeUnderName = g.form1->Visible();
    fp.focused.clear();  // what the window's own show did
    // A tick while the user clicked the pet's window gives the name entry the
    // focus back; one while he is elsewhere leaves it be.
    Timer1Timer(g);
    EXPECT_TRUE(fp.focused.empty());
    fp.activeForm = "TForm1";
    Timer1Timer(g);
    EXPECT_EQ(fp.focused, std::vector<std::string>{"TNameInput/Edit1"});
    // A non-empty name lets the close be accepted.
    g.nameInput->EditChanged("Edit1", "a");
    g.CloseForm(*g.nameInput);
  };
  RunStartup(fp, g);
  EXPECT_TRUE(homeUnderStory);
  EXPECT_TRUE(homeUnderName);
  ASSERT_GE(fp.shown.size(), 2u);
  EXPECT_EQ(fp.shown[0], "TForm1");
  EXPECT_EQ(g.pet.StartupState, kStartRunning);
}

// Pressing NextButton inside the story and then closing it still leads to the name entry and a
// finished start.
TEST(FirstStart, ClosingTheStoryEarlyGoesStraightToTheNameEntry) {
  TempDir dir;
  FakePlatform fp;
  Program g(fp, dir.path);
  fp.onModal["TEventWin"] = [&g](Form&) {
    g.eventWin->Click("NextButton");
    g.CloseForm(*g.eventWin);
  };
  bool asked = false;
  fp.onModal["TNameInput"] = [&](Form&) {
    asked = true;
    g.nameInput->EditChanged("Edit1", "a");
    g.CloseForm(*g.nameInput);
  };
  RunStartup(fp, g);
  EXPECT_TRUE(asked);
  EXPECT_EQ(g.pet.StartupState, 2);
  // Only the first two characters are compared; the user-window test shows the code for "a" with a
  // generator returning 0 as EADAAAQL, which begins the same.
  EXPECT_EQ(NameCodeText(g.pet.NameCode).substr(0, 3).substr(0, 2), "EA");
}

TEST(FirstStart, NameThatShiftJisCannotHoldIsRefused) {
  TempDir dir;
  FakePlatform fp;
  Program g(fp, dir.path);
  // The emoji has no Shift-JIS form; the field still takes the text, and the refusal comes at
  // CloseQuery with a single box.
  g.nameInput->EditChanged("Edit1", "ab😀");
  EXPECT_FALSE(g.nameInput->CloseQuery());
  ASSERT_EQ(fp.boxes.size(), 1u);
  EXPECT_NE(fp.boxes[0].text.find("使えない文字"), std::string::npos);
}

TEST(FirstStart, NameFieldKeepsAtMostSixteenShiftJisBytes) {
  TempDir dir;
  FakePlatform fp;
  Program g(fp, dir.path);
  // Each kana is two bytes in Shift-JIS: ten make 20 bytes, cut to the first eight (16 bytes); the
  // 19 ASCII letters are cut to 16.
  g.nameInput->EditChanged("Edit1", "あいうえおかきくけこ");  // 20 bytes
  EXPECT_EQ(g.nameInput->Text("Edit1"), "あいうえおかきく");
  g.nameInput->EditChanged("Edit1", "abcdefghijklmnopqrs");
  EXPECT_EQ(g.nameInput->Text("Edit1"), "abcdefghijklmnop");
}

TEST(CloseQuery, RefusalsInOrderThenConfirmationSaves) {
  TempDir dir;
  FakePlatform fp;
  Program g(fp, dir.path);
  ScriptFirstStart(fp, g, "a");
  RunStartup(fp, g);
  // The name was kept at once; a refused close must write nothing more.
  ASSERT_TRUE(std::filesystem::remove(dir.path / "Mofuppi.sav"));
  g.form1->Hide("MesNextButton");
  // set puts one thing that blocks closing in place; message is the warning the close must show
  // for it.
  struct Case {
    std::function<void(Game&)> set;
    const char* message;
  };
  const Case cases[] = {
      {[](Game& g) { g.pet.StudyOpen = true; }, "勉強を終了させてください"},
      {[](Game& g) { g.pet.CardsOpen = true; }, "トランプを終了させてください"},
      {[](Game& g) { g.pet.ExerciseOpen = true; }, "うんどうを終了させてください"},
      {[](Game& g) { g.pet.Visitor = 3; }, "友達が来ている間は\n終了できません"},
      {[](Game& g) { g.form1->Show("MesNextButton"); }, "「つぎへ」を押して会話を\n進めてから終了してください"},
  };
  for (const Case& c : cases) {
    // All blockers are cleared before each case so only the one it sets can cause the refusal.
    g.pet.StudyOpen = g.pet.CardsOpen = g.pet.ExerciseOpen = false;
    g.pet.Visitor = 0;
    g.form1->Hide("MesNextButton");
    c.set(g);
    fp.boxes.clear();
    EXPECT_FALSE(g.CloseForm(*g.form1)) << c.message;
    ASSERT_EQ(fp.boxes.size(), 1u);
    EXPECT_EQ(fp.boxes[0].text, c.message);
    EXPECT_EQ(fp.boxes[0].icon, MsgIcon::Warning);
    EXPECT_FALSE(std::filesystem::exists(dir.path / "Mofuppi.sav"));
  }
  // The last case left the つぎへ button shown; with it hidden and no visitor, closing reaches the
  // confirmation question.
  g.pet.Visitor = 0;
  g.form1->Hide("MesNextButton");
  // Answering No to the confirmation refuses the close without quitting; the next close, with the
  // queued answers used up, goes through, quits and writes the save.
  fp.answers = {MsgResult::No};
  EXPECT_FALSE(g.CloseForm(*g.form1));
  EXPECT_FALSE(fp.quit);
  fp.boxes.clear();
  EXPECT_TRUE(g.CloseForm(*g.form1));
  EXPECT_EQ(fp.boxes.back().text, "終了します。よろしいですか？");
  EXPECT_TRUE(fp.quit);
  // The save written on a confirmed close is 9216 bytes, the same size the load tests use for
  // their hand-made files.
  EXPECT_EQ(std::filesystem::file_size(dir.path / "Mofuppi.sav"), 9216u);
}

TEST(Load, SavedPetComesBackWithoutTheStory) {
  TempDir dir;
  FakePlatform fp;
  fp.At(2026, 12, 9, 15, 30);
  {
    Program g(fp, dir.path);
    ScriptFirstStart(fp, g, "はなこ");
    RunStartup(fp, g);
    // Four values are changed before saving: the visitor is cleared on load, Nakayoshi and the
    // 12-hour clock come back, and the left edge of 5000 is pulled onto the screen.
    g.pet.Visitor = 2;
    g.pet.Nakayoshi = 77;
    g.pet.Clock12 = 1;
    g.form1->SetPosition(5000, -20);
    g.SavePetFile();
  }
  FakePlatform fp2;
  fp2.At(2026, 12, 9, 15, 30);
  Program g(fp2, dir.path);
  g.FirstShow();
  EXPECT_EQ(g.pet.StartupState, 2);  // the first tick ran the catch-up
  EXPECT_EQ(g.pet.UserName, "はなこ");
  EXPECT_EQ(g.pet.Nakayoshi, 77);
  EXPECT_EQ(g.pet.Visitor, 0);
  EXPECT_TRUE(g.form1->IsVisible("AmPm"));
  // Clock12 = 1 comes back as both the shown AmPm label and the checked Cnf1 option.
  EXPECT_TRUE(g.form1->C("Cnf1").Checked);
  // Pulled back onto the 1024-wide screen; a negative top is left alone.
  EXPECT_EQ(g.form1->Left(), 1024 - g.form1->ClientWidth());
  EXPECT_EQ(g.form1->Top(), -20);
  for (const auto& name : fp2.shown) EXPECT_NE(name, "TEventWin");
}

TEST(Load, TripResultPendingInAQuietSaveDoesNotStallTheDay) {
  TempDir dir;
  FakePlatform fp;
  {
    Program g(fp, dir.path);
    ScriptFirstStart(fp, g, "a");
    RunStartup(fp, g);
    // A FriendTrip of -1 written by QuietSave comes back as 0 after the first show.
    g.pet.FriendTrip = -1;
    ASSERT_TRUE(g.QuietSave());
  }
  FakePlatform fp2;
  Program g(fp2, dir.path);
  g.FirstShow();
  EXPECT_EQ(g.pet.FriendTrip, 0);
}

TEST(Load, DamagedFileFallsBackToTheBackupAndIsKept) {
  TempDir dir;
  // SaveTwice leaves both kSaveName and kBackupName in dir; the loaded Nakayoshi of 40 is the
  // backup's value, since the changed main file fails its check.
  SaveTwice(dir.path);
  auto bytes = *ReadBytes(dir.path / kSaveName);
  bytes[1024 + 4 * 27] ^= 0x40;  // Nakayoshi changed behind the checksum's back
  ASSERT_TRUE(WriteAtomically(dir.path / kSaveName, bytes));

  FakePlatform fp2;
  Program g(fp2, dir.path);
  g.FirstShow();
  EXPECT_EQ(g.pet.Nakayoshi, 40);
  ASSERT_FALSE(fp2.boxes.empty());
  EXPECT_NE(fp2.boxes[0].text.find("バックアップ"), std::string::npos);
  // The damaged main file is kept byte for byte under kDamagedName.
  EXPECT_EQ(*ReadBytes(dir.path / kDamagedName), bytes);
}

TEST(Load, AMissingOrEmptySaveOffersTheBackupAndANewPetNeverOverwritesIt) {
  // An older pet kept aside by an earlier new start stays where it is.
  const std::vector<uint8_t> olderPet(9216, 7);
  // emptyMain picks between a main file of zeros and none at all; keptAs is where the backup must
  // end up, with .2 added when kOldBackupName already holds an older pet.
  struct Case {
    const char* name;
    bool emptyMain;  // else the main file is gone
    MsgResult answer;
    bool olderPetKept;
    const char* keptAs;
    const char* question;
  } cases[] = {
      {"missing, taken", false, MsgResult::Yes, false, "Mofuppi.sav.old",
       "セーブファイル「Mofuppi.sav」が見つかりません。\n"
       "バックアップ「Mofuppi.sav.bak」から読みこみますか？\n"
       "（いいえ：新しいモフっぴをはじめます。バックアップは「Mofuppi.sav.old」に残します）"},
      {"missing, declined", false, MsgResult::No, false, "Mofuppi.sav.old",
       "セーブファイル「Mofuppi.sav」が見つかりません。\n"
       "バックアップ「Mofuppi.sav.bak」から読みこみますか？\n"
       "（いいえ：新しいモフっぴをはじめます。バックアップは「Mofuppi.sav.old」に残します）"},
      {"no pet marked, taken", true, MsgResult::Yes, false, "Mofuppi.sav.old",
       "セーブファイル「Mofuppi.sav」にモフっぴのデータがありません。\n"
       "バックアップ「Mofuppi.sav.bak」から読みこみますか？\n"
       "（いいえ：新しいモフっぴをはじめます。バックアップは「Mofuppi.sav.old」に残します）"},
      {"no pet marked, declined", true, MsgResult::No, false, "Mofuppi.sav.old",
       "セーブファイル「Mofuppi.sav」にモフっぴのデータがありません。\n"
       "バックアップ「Mofuppi.sav.bak」から読みこみますか？\n"
       "（いいえ：新しいモフっぴをはじめます。バックアップは「Mofuppi.sav.old」に残します）"},
      {"missing, declined, an older pet kept", false, MsgResult::No, true, "Mofuppi.sav.old.2",
       "セーブファイル「Mofuppi.sav」が見つかりません。\n"
       "バックアップ「Mofuppi.sav.bak」から読みこみますか？\n"
       "（いいえ：新しいモフっぴをはじめます。バックアップは「Mofuppi.sav.old.2」に残します）"},
      {"no pet marked, declined, an older pet kept", true, MsgResult::No, true, "Mofuppi.sav.old.2",
       "セーブファイル「Mofuppi.sav」にモフっぴのデータがありません。\n"
       "バックアップ「Mofuppi.sav.bak」から読みこみますか？\n"
       "（いいえ：新しいモフっぴをはじめます。バックアップは「Mofuppi.sav.old.2」に残します）"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    SaveTwice(dir.path);
    // The backup's bytes are read before startup so they can be compared with the file kept as
    // keptAs.
    const auto oldPet = *ReadBytes(dir.path / kBackupName);
    std::filesystem::remove(dir.path / kSaveName);
    if (c.emptyMain) {
      // A file of the right size but all zeros marks no pet, which gives the second wording of the
      // question.
      ASSERT_TRUE(WriteAtomically(dir.path / kSaveName, std::vector<uint8_t>(9216, 0)));
    }
    if (c.olderPetKept) {
      ASSERT_TRUE(WriteAtomically(dir.path / kOldBackupName, olderPet));
    }

    FakePlatform fp;
    Program g(fp, dir.path);
    // The answer is queued before startup, since the backup question is the first box raised.
    fp.answers = {c.answer};
    ScriptFirstStart(fp, g, "b");
    RunStartup(fp, g);
    ASSERT_FALSE(fp.boxes.empty());
    EXPECT_EQ(fp.boxes[0].text, c.question);
    EXPECT_EQ(fp.boxes[0].buttons, MsgButtons::YesNo);
    // Yes loads the backup written by SaveTwice, whose name is "a" and Nakayoshi 40; the scripted
    // name "b" is not used.
    if (c.answer == MsgResult::Yes) {
      EXPECT_EQ(g.pet.Nakayoshi, 40);
      EXPECT_EQ(g.pet.UserName, "a");
      continue;
    }
    EXPECT_EQ(g.pet.UserName, "b");
    EXPECT_EQ(g.pet.DayCount, 1);
    // The new pet's saves replace each other; the old pet stays on disk.
    ASSERT_TRUE(g.QuietSave());
    g.pet.Nakayoshi = 99;
    ASSERT_TRUE(g.QuietSave());
    EXPECT_EQ(*ReadBytes(dir.path / c.keptAs), oldPet);
    if (c.olderPetKept) {
      EXPECT_EQ(*ReadBytes(dir.path / kOldBackupName), olderPet);
    }
  }
}

// With no backup, or a backup of 9216 bytes of 1 that is not good, no question is asked and
// startup goes to a new pet.
TEST(Load, WithoutAGoodBackupAMissingSaveIsANewPetSilently) {
  for (bool damagedBackup : {false, true}) {
    TempDir dir;
    if (damagedBackup) {
      ASSERT_TRUE(WriteAtomically(dir.path / kBackupName, std::vector<uint8_t>(9216, 1)));
    }
    FakePlatform fp;
    Program g(fp, dir.path);
    ScriptFirstStart(fp, g, "a");
    RunStartup(fp, g);
    ASSERT_FALSE(fp.boxes.empty());
    EXPECT_EQ(fp.boxes[0].text, "名前を入力してください");  // the name entry's own refusal
    EXPECT_EQ(g.pet.StartupState, kStartRunning);
  }
}

TEST(Load, DamagedFileWithoutBackupStartsANewPetWithTheMessage) {
  TempDir dir;
  std::vector<uint8_t> junk(9216, 0);
  // One non-zero byte keeps the file from being all zeros, so it is reported as a data-check error
  // rather than as holding no pet.
  junk[0] = 1;
  ASSERT_TRUE(WriteAtomically(dir.path / kSaveName, junk));
  FakePlatform fp;
  Program g(fp, dir.path);
  ScriptFirstStart(fp, g, "a");
  RunStartup(fp, g);
  ASSERT_FALSE(fp.boxes.empty());
  EXPECT_EQ(fp.boxes[0].text, "データチェックエラーです\nデータを初期化します");
  EXPECT_EQ(g.pet.StartupState, 2);
  EXPECT_EQ(g.pet.DayCount, 1);
}

// SaveYear 126 shows as 2026, SaveMonth 11 as 12, SaveWeekday 6 as 土, and SaveHour 12 with Clock12
// set as 午後 with hour 0.
TEST(UserWindow, ShowsNameCodeAndTwelveHourSaveTime) {
  TempDir dir;
  FakePlatform fp;
  Program g(fp, dir.path);
  g.pet.UserName = "たろう";
  // A generator returning 0 makes the code fixed, so it can be compared as EADAAAQL.
  g.pet.NameCode = MakeNameCode("a", [] { return 0; });
  g.pet.SaveYear = 126;
  g.pet.SaveMonth = 11;
  g.pet.SaveDay = 12;
  g.pet.SaveHour = 12;
  g.pet.SaveMinute = 5;
  g.pet.SaveWeekday = 6;
  g.pet.Clock12 = 1;
  g.ShowForm(*g.userWindow);
  TUserWindow& u = *g.userWindow;
  EXPECT_EQ(u.Text("LabelUserName"), "たろう");
  EXPECT_EQ(u.Text("Edit1"), "EADAAAQL");
  EXPECT_EQ(u.Text("LabelYear"), "2026");
  EXPECT_EQ(u.Text("LabelMonth"), "12");
  EXPECT_EQ(u.Text("LabelDay2"), "(土");
  EXPECT_EQ(u.Text("LabelAmPm"), "午後");
  EXPECT_EQ(u.Text("LabelHour"), "0");
  EXPECT_EQ(u.Text("LabelMin"), "5");
  u.Click("Button1");
  EXPECT_EQ(fp.clipboard, "EADAAAQL");
}

}  // namespace
}  // namespace mofu
