// Two installations exchanging pets, each with its own save folder and
// platform; passwords travel through the clipboard as users pass them.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "core/game.h"
#include "core/sjis.h"
#include "exchange/adrbook.h"
#include "exchange/nameinput.h"
#include "exchange/passwordwin.h"
#include "fake_platform.h"
#include "life_harness.h"
#include "password_maker.h"
#include "program/program.h"
#include "sim/tick.h"
#include "state/savefile.h"
#include "world/friendwin.h"
#include "world/opening.h"
#include "world/trip.h"

namespace mofu {
namespace {

// The box any malformed, altered or unknown password gets, both when registering a friend and when
// fetching a pet.
constexpr const char* kWrong = "パスワードが間違っています\nもう一度確認してみてください";

// One installation with its own program, fake platform and temporary save folder. The folder is
// named from the tag and the running test, so two installations in one test never share a file,
// and it is removed on destruction.
struct Install {
  std::filesystem::path dir;
  FakePlatform fp;
  std::unique_ptr<Program> game;

  Install(const std::string& tag, const std::string& name, int hour = 15, int minute = 30) {
    dir = std::filesystem::temp_directory_path() /
          ("mofu-exchange-" + tag + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // Both installations start on the same fake date, at the given hour and minute.
    fp.At(2026, 12, 9, hour, minute);
    game = std::make_unique<Program>(fp, dir);
    Program& g = *game;
    // Modal windows shown at startup are answered at once: the event window closes, and the name
    // window receives `name` before closing.
    fp.onModal["TEventWin"] = [&g](Form&) { g.CloseForm(*g.eventWin); };
    fp.onModal["TNameInput"] = [&g, name](Form&) {
      g.nameInput->EditChanged("Edit1", name);
      g.CloseForm(*g.nameInput);
    };
    // During startup every random draw returns 0. FirstShow and at most four timer ticks bring
    // StartupState to 2, running.
    fp.DrawingAlways(0, [&] {
      g.FirstShow();
      for (int i = 0; i < 4 && g.pet.StartupState != 2; ++i) Timer1Timer(g);
    });
    // Boxes shown while starting are forgotten, so LastBox and the box lists see only what a test
    // does.
    fp.boxes.clear();
  }
  ~Install() { std::filesystem::remove_all(dir); }

  Program& g() { return *game; }
  // The pet's name code as text, which is the password the other installation registers.
  std::string UserPassword() { return NameCodeText(game->pet.NameCode); }

  // Opens the password window through `open`, pastes `text` with the paste button.
  void PasteInto(const std::function<void()>& open, const std::string& text) {
    fp.clipboard = text;
    // Runs when the password window opens modally. Button1 takes the clipboard; a refused password
    // leaves the window open, and it is then cancelled so `open` always returns.
    fp.onModal["TInputPassWord"] = [this](Form&) {
      game->passWord->Click("Button1");
      if (game->passWord->Visible()) game->CloseForm(*game->passWord);  // キャンセル after a refusal
    };
    open();
  }
  // Copies what a shown password window holds to the clipboard and closes it.
  std::string CopyShown(const std::function<void()>& open) {
    // Button1 copies and Button3 closes, so the shown password ends up in the fake clipboard.
    fp.onModal["TInputPassWord"] = [this](Form&) {
      game->passWord->Click("Button1");
      game->passWord->Click("Button3");
    };
    open();
    return fp.clipboard;
  }
  // Empty when no box was shown.
  std::string LastBox() { return fp.boxes.empty() ? std::string() : fp.boxes.back().text; }

  // What the save inspector reads back from this installation's file.
  SaveContents Saved() {
    // Saves without a box, then reads and decodes the file separately, so a test sees what a
    // restart would load.
    EXPECT_TRUE(game->QuietSave());
    auto bytes = ReadBytes(dir / kSaveName);
    EXPECT_TRUE(bytes);
    Decoded d = DecodeSave(*bytes);
    EXPECT_EQ(d.Status, DecodeStatus::Ok);
    return d.Contents;
  }
};

// Looks a save word up by its name in kWordNames. An unknown name fails the test and reads as 0.
int Word(const SaveContents& c, const char* name) {
  for (int n = 0; n < kFieldWords; ++n)
    if (std::string(kWordNames[n]) == name) return c.Words[n];
  ADD_FAILURE() << name;
  return 0;
}

// Slots count from 0 and the buttons from 1. The password comes wrapped in a line break and
// blanks, as copied text often is, and registering must still accept it.
void Register(Install& who, int slot, const std::string& password) {
  who.PasteInto([&] { who.g().adrbook->Click("TourokuButton" + std::to_string(slot + 1)); },
                "\r\n  " + password + "\n");
}

// Starts a trip from slot 0: yes to going, `item` to asking for an item, a comparison, yes to leaving.
std::string SendPet(Install& a, bool item, const char* button) {
  // The address book hides once the trip is chosen. After the comparison `button`, the pet says
  // goodbye, and the outing password shown at the last yes is copied and returned.
  Game& g = a.g();
  g.ShowForm(*g.adrbook);
  g.adrbook->Click("AsobiButton1");
  EXPECT_FALSE(g.adrbook->Visible());
  g.form1->Click("YesCheck");  // 260 -> 261
  g.form1->Click(item ? "YesCheck" : "NoCheck");
  EXPECT_TRUE(g.form1->IsVisible("KurabePanel"));
  EXPECT_FALSE(g.form1->IsVisible("AsobiButton"));
  g.form1->Click(button);
  EXPECT_FALSE(g.form1->IsVisible("KurabePanel"));
  EXPECT_EQ(g.form1->Text("Label3"), "じゃあ、いってきます。");
  return a.CopyShown([&] { g.form1->Click("YesCheck"); });
}

TEST(Exchange, MinimisingWhileAComparisonIsChosenDropsTheTrip) {
  Install a("a", "もふ"), b("b", "ﾀﾛｳ");
  Register(a, 0, b.UserPassword());
  Game& g = a.g();
  // The opening messages are clicked through, five at most, so the trip questions come next on the
  // main window.
  for (int n = 0; n < 5 && g.form1->IsVisible("MesNextButton"); ++n) g.form1->Click("MesNextButton");
  ASSERT_FALSE(g.form1->IsVisible("MesNextButton"));
  g.ShowForm(*g.adrbook);
  g.adrbook->Click("AsobiButton1");
  g.form1->Click("YesCheck");
  g.form1->Click("NoCheck");
  ASSERT_TRUE(g.form1->IsVisible("KurabePanel"));
  // Minimising with the comparison panel up sends him to work and hides the panel. A later click
  // on a comparison button must start no trip and must leave him at home.
  g.form1->Minimized();  // off to work, as from the window's minimise box
  EXPECT_EQ(g.pet.AtWork, 1);
  EXPECT_FALSE(g.form1->IsVisible("KurabePanel"));
  g.form1->Click("Button3");  // a comparison button no longer on screen
  EXPECT_NE(g.form1->Text("Label3"), "じゃあ、いってきます。");
  EXPECT_FALSE(g.form1->IsVisible("YesCheck"));
  EXPECT_EQ(g.pet.FriendTrip, 0);
  EXPECT_EQ(g.pet.Whereabouts, kHome);
}

TEST(Exchange, RegisterEachOtherAndRefuseWhatDoesNotFit) {
  Install a("a", "もふ"), b("b", "ﾀﾛｳ");
  Register(a, 0, b.UserPassword());
  EXPECT_EQ(a.g().adrbook->Text("FName1"), "ﾀﾛｳ");
  EXPECT_FALSE(a.g().adrbook->IsVisible("TourokuButton1"));
  EXPECT_TRUE(a.g().adrbook->IsVisible("AsobiButton1"));
  EXPECT_TRUE(a.fp.boxes.empty());
  SaveContents sa = a.Saved();
  EXPECT_EQ(SlotName(sa.Slots[0]), *ToSjis("ﾀﾛｳ"));
  // Byte 63 of a slot keeps the registered password's third letter less 'A'.
  EXPECT_EQ(sa.Slots[0][63], b.UserPassword()[2] - 'A');
  // Registering counts as the slot's first trip.
  EXPECT_EQ(Word(sa, "SlotTrips1"), 1);

  Register(b, 2, a.UserPassword());
  EXPECT_EQ(SlotName(b.Saved().Slots[2]), *ToSjis("もふ"));

  struct Case {
    std::string text;
    int slot;
    const char* box;
  };
  std::string changed = b.UserPassword();
  // One letter is moved to its neighbour (Z goes to Y), so the text no longer reads as a valid
  // password.
  changed[7] = changed[7] == 'Z' ? 'Y' : static_cast<char>(changed[7] + 1);
  const Case refusals[] = {
      {a.UserPassword(), 1, "自分と同じパスワードは使用できません"},
      {b.UserPassword(), 1, "その名前はすでに登録されています"},
      {changed, 1, kWrong},
      {"", 1, kWrong},
      {std::string(10000, 'E'), 1, kWrong},
  };
  // Each refusal leaves slot 2 unfilled, its trip count at 0 and its register button shown.
  for (const Case& c : refusals) {
    a.fp.boxes.clear();
    Register(a, c.slot, c.text);
    EXPECT_EQ(a.LastBox(), c.box) << c.text.substr(0, 30);
    EXPECT_EQ(a.g().pet.SlotTrips2, 0);
    EXPECT_TRUE(a.g().adrbook->IsVisible("TourokuButton2"));
  }

  // Erasing: No keeps the slot, Yes empties it; registering again starts the count afresh.
  a.fp.answers = {MsgResult::No};
  a.g().adrbook->Click("ElaseButton1");
  EXPECT_EQ(a.LastBox(), "「ﾀﾛｳ」を削除します\nよろしいですか？");
  EXPECT_EQ(a.g().pet.SlotTrips1, 1);
  // Set to 4 so the erase's reset to 0 shows. With the answer list used up, this second
  // confirmation erases the slot.
  a.g().pet.SlotTrips1 = 4;
  a.g().adrbook->Click("ElaseButton1");
  EXPECT_EQ(a.g().adrbook->Text("FName1"), "登録されていません");
  SaveContents erased = a.Saved();
  EXPECT_EQ(erased.Slots[0], FriendPassword{});
  EXPECT_EQ(Word(erased, "SlotTrips1"), 0);
  // A slot registered again counts one trip, not its old count.
  Register(a, 0, b.UserPassword());
  EXPECT_EQ(Word(a.Saved(), "SlotTrips1"), 1);
}

TEST(Exchange, TripLeavesWithAnOutingPasswordAndComesHome) {
  Install a("a", "もふ"), b("b", "ﾀﾛｳ");
  Register(a, 0, b.UserPassword());
  Register(b, 0, a.UserPassword());
  Game& g = a.g();
  // Kept to compare after the won comparison.
  int nakayoshi = g.pet.Nakayoshi;

  std::string outing = SendPet(a, false, "Button3");
  // The copied text is what MakeOutingPassword gives for slot 0 and trip 1.
  EXPECT_EQ(outing, MakeOutingPassword(g.pet, g.pet.NameCode, g.AddressSlots[0], 1));
  EXPECT_EQ(outing.substr(0, 3), "FEE");  // stamina, no item asked for
  EXPECT_EQ(g.passWord->Text("Label1"), "このパスワードをﾀﾛｳさんに伝えてください");
  EXPECT_NE(g.form1->Text("Label3").find("ﾀﾛｳ"), std::string::npos);  // 87 names the friend
  EXPECT_FALSE(g.form1->IsVisible("AddressMenu"));
  EXPECT_TRUE(g.form1->IsVisible("PassMenu"));
  EXPECT_EQ(g.form1->Text("OmukaeMenu"), "モフッタくんをおむかえ");
  // The save while he is away shows the trip, the outing, two trips from slot 1, one trip today
  // and the comparison flags.
  SaveContents away = a.Saved();
  EXPECT_EQ(Word(away, "FriendTrip"), 1);
  EXPECT_EQ(Word(away, "Whereabouts"), 1);
  EXPECT_EQ(Word(away, "SlotTrips1"), 2);
  EXPECT_EQ(Word(away, "TripToday"), 1);
  EXPECT_EQ(Word(away, "KurabeFlags"), 1);

  // The password menu shows the same password again, also after a restart.
  EXPECT_EQ(a.CopyShown([&] { g.form1->Click("PassMenu"); }), outing);
  {
    // A second program started on the same folder ten minutes later still sees the trip and shows
    // the same outing password.
    FakePlatform fp2;
    fp2.At(2026, 12, 9, 15, 40);
    Program again(fp2, a.dir);
    fp2.DrawingAlways(0, [&] {
      again.FirstShow();
      for (int i = 0; i < 4 && again.pet.StartupState != kStartRunning; ++i) Timer1Timer(again);
    });
    EXPECT_EQ(again.pet.FriendTrip, 1);
    EXPECT_FALSE(again.form1->IsVisible("AddressMenu"));
    EXPECT_TRUE(again.form1->IsVisible("PassMenu"));
    // Only Button1 here, because a window showing a password copies with it.
    fp2.onModal["TInputPassWord"] = [&](Form&) { again.passWord->Click("Button1"); };
    again.form1->Click("PassMenu");
    EXPECT_EQ(fp2.clipboard, outing);
  }

  // The friend answers: the pets got on, the comparison was won, a present came along.
  VisitRecord r;
  // The friend's answer: category 1 with result 1, which this pet reports as his own win.
  r.CategoryWord = 1;
  r.Result = 1;
  std::string back = MakeReturnPassword(r);
  std::string withPresent = back;
  // Changing letter 7 adds the present, so the check letters at positions 14 and 15 have to be
  // made again.
  withPresent[7] = 'J';
  // The sum covers position 7: the present letter changes it.
  withPresent = withPresent.substr(0, 14);
  // The check is the byte sum of the first 14 letters plus twice 'C'. Letter 14 is 'D' plus its
  // low four bits, and letter 15 is 'C' plus the next four.
  int s = 0;
  for (char ch : withPresent) s += static_cast<uint8_t>(ch);
  s += 2 * 'C';
  withPresent += static_cast<char>('D' + (s & 15));
  withPresent += static_cast<char>('C' + ((s >> 4) & 15));

  struct Case {
    std::string text;
    const char* box;
  };
  std::string changed = withPresent;
  // Changed after the check letters were made, so the check no longer holds.
  changed[6] = 'N';
  // Also refused: a letter in front, the outing password with one letter more, and a single
  // full-width letter.
  const Case refusals[] = {
      {changed, kWrong},
      {"W" + withPresent, kWrong},
      {outing + "A", kWrong},
      {"ｗ", kWrong},
  };
  for (const Case& c : refusals) {
    a.fp.boxes.clear();
    a.PasteInto([&] { g.form1->Click("OmukaeMenu"); }, c.text);
    EXPECT_EQ(a.LastBox(), c.box) << c.text;
    EXPECT_EQ(g.pet.FriendTrip, 1);
  }

  // Blanks and a line break around the password are ignored.
  a.PasteInto([&] { g.form1->Click("OmukaeMenu"); }, " " + withPresent + "\r\n");
  EXPECT_EQ(g.form1->Text("Label3"), "ただいま！\nﾀﾛｳさんとはうまくいきそうだよ。\nプレゼントをもらっちゃった！！！");
  EXPECT_TRUE(g.form1->IsVisible("PresentButton"));
  EXPECT_TRUE(g.form1->IsVisible("MesNextButton"));
  // FriendTrip is -1 while his report is still being told; the save after the last つぎへ shows 0.
  EXPECT_EQ(g.pet.FriendTrip, -1);
  EXPECT_TRUE(g.form1->IsVisible("AddressMenu"));
  EXPECT_FALSE(g.form1->IsVisible("PassMenu"));
  g.form1->Click("MesNextButton");
  EXPECT_EQ(g.form1->Text("Label3"), "スタミナくらべはぼくのかちだったよ！");
  // The won comparison raises Nakayoshi by one.
  EXPECT_EQ(g.pet.Nakayoshi, nakayoshi + 1);
  g.form1->Click("MesNextButton");
  EXPECT_FALSE(g.form1->IsVisible("MesNextButton"));
  EXPECT_TRUE(g.form1->IsVisible("GohanButton"));
  SaveContents home = a.Saved();
  EXPECT_EQ(Word(home, "FriendTrip"), 0);
  EXPECT_EQ(Word(home, "Whereabouts"), 0);
  EXPECT_EQ(Word(home, "PresentReceived"), 1);

  // The same password again: no trip under way, so it is nobody's pet and nothing happens.
  a.fp.boxes.clear();
  // With no trip under way the password answers nothing, so no box is shown and nothing changes.
  a.PasteInto([&] { g.form1->Click("OmukaeMenu"); }, withPresent);
  EXPECT_TRUE(a.fp.boxes.empty());
  EXPECT_EQ(g.pet.FriendTrip, 0);

  // A second trip the same day only brings the grumble.
  g.ShowForm(*g.adrbook);
  // TripToday is already 1, so a second trip the same day is refused with a grumble.
  g.adrbook->Click("AsobiButton1");
  EXPECT_EQ(g.form1->Text("Label3"), "ム～。そんなに遊びにばかりいったら\nつかれちゃうよ。");
}

// Ten seconds of ticks: one step of a visit.
void Step(Game& g) {
  // Each tick is half a second, the rate at which the unanswered-visit test moves the fake clock.
  for (int i = 0; i < 20; ++i) Timer1Timer(g);
}

std::string Fmsg(Game& g) { return g.friendWin->Text("Fmsg"); }

TEST(Exchange, WholeVisitBetweenTwoInstallations) {
  Install a("a", "もふ"), b("b", "ﾀﾛｳ");
  Register(a, 0, b.UserPassword());
  Register(b, 0, a.UserPassword());
  // A's pet has more stamina, so the visitor tells B's pet that he has more.
  a.g().pet.Stamina = 70;
  b.g().pet.Stamina = 50;
  std::string outing = SendPet(a, false, "Button3");

  // B takes the pet in.
  Game& h = b.g();
  b.PasteInto([&] { h.form1->Click("OmukaeMenu"); }, outing + "\n");
  ASSERT_TRUE(h.friendWin->Visible()) << b.LastBox();
  // Visitor 99 marks a guest who came by password.
  EXPECT_EQ(h.pet.Visitor, 99);
  EXPECT_EQ(h.friendWin->C("Image1").Picture, "ImageMofuFH");
  EXPECT_EQ(Fmsg(h), "こんにちは。\nもふの\nところから来ました。");
  EXPECT_EQ(h.form1->Text("Label3"), "どうも、はじめまして！");
  EXPECT_FALSE(h.form1->IsVisible("GohanButton"));
  // A second guest is refused while this one is here.
  h.form1->Click("OmukaeMenu");
  EXPECT_EQ(b.LastBox(), "ともだちが来ているため\n実行できません");

  Step(h);
  EXPECT_EQ(Fmsg(h), "こんごもよろしくね！");
  EXPECT_FALSE(h.form1->IsVisible("KaiwaButton"));
  // Yes to the first question gives the good-fit line and brings the conversation button back.
  h.form1->Click("YesCheck");
  EXPECT_EQ(Fmsg(h), "ぼくたちけっこうあいそうだね。");
  EXPECT_TRUE(h.form1->IsVisible("KaiwaButton"));
  Step(h);
  EXPECT_EQ(Fmsg(h), "きょうは「スタミナくらべ」\nをやろうと思ってます。");
  Step(h);
  EXPECT_EQ(Fmsg(h), "ちなみにきみとぼくでは\n僕のほうがスタミナが多いね。");
  Step(h);  // no item asked for: the health question at once
  EXPECT_EQ(Fmsg(h), "ねえねえ。\n今のけんこうじょうたいを\nぼくがはんだんしてもいい？");
  Fmsg(h);
  // Clearing the caption shows that an ignored question is written again at the next step.
  h.friendWin->SetCaption("Fmsg", "");
  Step(h);  // ignored: asked again
  EXPECT_EQ(Fmsg(h), "ねえねえ。\n今のけんこうじょうたいを\nぼくがはんだんしてもいい？");
  h.form1->Click("NoCheck");
  EXPECT_EQ(Fmsg(h), "あれ？\nいいのかな？");
  Step(h);
  EXPECT_EQ(Fmsg(h), "またきてもいいかな？");
  h.form1->Click("YesCheck");
  Step(h);
  EXPECT_EQ(Fmsg(h), "じゃあそろそろ帰ります。\nバイバイ。");

  // The farewell shows the return password; B copies it for A.
  std::string back = b.CopyShown([&] { Step(h); });
  // The farewell closes the friend window and clears Visitor. The return password has 16 letters,
  // and the password menu offers it again.
  EXPECT_FALSE(h.friendWin->Visible());
  EXPECT_EQ(h.pet.Visitor, 0);
  EXPECT_EQ(h.form1->Text("Label3"), "またきてね。");
  EXPECT_TRUE(h.form1->IsVisible("GohanButton"));
  EXPECT_EQ(h.passWord->Text("Label1"), "このパスワードをもふさんに伝えてください");
  ASSERT_EQ(back.size(), 16u);
  EXPECT_EQ(b.CopyShown([&] { h.form1->Click("PassMenu"); }), back);
  SaveContents bs = b.Saved();
  EXPECT_EQ(Word(bs, "Visitor"), 0);

  Game& g = a.g();
  // A takes the answer as a good fit and a comparison won.
  a.PasteInto([&] { g.form1->Click("OmukaeMenu"); }, back);
  EXPECT_EQ(g.form1->Text("Label3"), "ただいま！\nﾀﾛｳさんとはうまくいきそうだよ。");
  g.form1->Click("MesNextButton");
  EXPECT_EQ(g.form1->Text("Label3"), "スタミナくらべはぼくのかちだったよ！");
  EXPECT_EQ(Word(a.Saved(), "FriendTrip"), 0);
}

TEST(Exchange, VisitorComparesAndJudges) {
  Install b("b", "ﾀﾛｳ");
  Game& h = b.g();
  // The check value a visit password must carry for B to accept it: the third letter of B's name
  // code less 'A'.
  int check = h.pet.NameCode[2] - 'A';
  struct Case {
    int category;
    bool mismatched;
    int32_t VisitRecord::*field;
    int32_t theirs;
    const char* words;
    int result;
    int expression;
  };
  // Ours: Nakayoshi 30, cards 10 + 5.
  const Case cases[] = {
      {7, false, &VisitRecord::CardMatches, 15, "ちなみにきみとぼくでは\nあれ？おなじみたいだね。", 2, 0},
      {0, true, &VisitRecord::Nakayoshi, 60, "ちなみにきみとぼくでは\n僕のほうがなかがいいね。\nもっとがんばりなよ。",
       1, 3},
      {0, false, &VisitRecord::Nakayoshi, 60, "ちなみにきみとぼくでは\n僕のほうがなかがいいね。", 1, 0},
      {7, false, &VisitRecord::CardMatches, 3, "ちなみにきみとぼくでは\n君のほうがトランプをしているみたいだね。ム～。",
       0, 0},
  };
  // Result 2 is a tie, 1 means the visitor's value is higher and 0 lower; cards 10 + 5 = 15
  // against their 15 gives the tie. A mismatched visitor adds a taunt and sets Expression 3, and a
  // lost comparison shows the ImageMofuFHO portrait.
  for (const Case& c : cases) {
    h.pet.Nakayoshi = 30;
    h.pet.CardWins = 10;
    h.pet.CardLosses = 5;
    h.pet.Weight = 45;
    VisitRecord r;
    r.CategoryWord = c.category;
    r.TripCount = 3;  // not the first visit: straight to the comparison
    r.Mismatch = c.mismatched;
    r.*c.field = c.theirs;
    // "ab" is the visitor's owner name, which the greeting repeats.
    b.PasteInto([&] { h.form1->Click("OmukaeMenu"); }, MakeVisitPasswordForTest(r, check, "ab"));
    ASSERT_EQ(h.pet.FriendArrival, 1) << b.LastBox();
    EXPECT_EQ(Fmsg(h), c.mismatched ? "こんにちは。わざわざまた\nabの\nところから来たよ。"
                                    : "こんにちは。\nabの\nところからまた来たよ！");
    Step(h);  // 813
    Step(h);
    EXPECT_EQ(Fmsg(h), c.words);
    EXPECT_EQ(h.passWord->record.Result, c.result);
    EXPECT_EQ(h.pet.Expression, c.expression);
    EXPECT_EQ(h.friendWin->C("Image1").Picture, c.result == 0 ? "ImageMofuFHO" : "ImageMofuFH");
    Step(h);  // 809: health question
    h.form1->Click("YesCheck");
    // Yes to the health question gives advice. No to coming again turns the portrait sad and ends
    // the visit with a doubtful goodbye.
    EXPECT_EQ(Fmsg(h), "えーと…\nもっとなかよくしたほうが\nいいみたいだね。");
    Step(h);
    h.form1->Click("NoCheck");
    EXPECT_EQ(h.friendWin->C("Image1").Picture, "ImageMofuFHO");
    Step(h);
    EXPECT_EQ(Fmsg(h), "…じゃあ帰るね。");
    b.CopyShown([&] { Step(h); });
    EXPECT_EQ(h.form1->Text("Label3"), "またきてね。\n…もうこないかな？");
    EXPECT_EQ(h.pet.FriendArrival, 0);
  }
}

TEST(Exchange, VisitorAskedForAnItemTakesTheCrystal) {
  Install a("a", "もふ"), b("b", "ﾀﾛｳ");
  Register(a, 0, b.UserPassword());
  Game& h = b.g();
  // B owns the crystal and the map, with the crystal's image shown.
  h.pet.Items = kItemCrystal | kItemMap;
  h.form1->Show("ImageItem4");
  std::string outing = SendPet(a, true, "GoButton1");
  b.PasteInto([&] { h.form1->Click("OmukaeMenu"); }, outing);
  Step(h);  // 800
  h.form1->Click("NoCheck");
  // No to the first question marks the visit as a mismatch.
  EXPECT_EQ(h.passWord->record.Mismatch, 1);
  Step(h);  // 813
  Step(h);  // 803
  Step(h);  // 809
  EXPECT_EQ(Fmsg(h), "ねえねえ。\nなにかアイテムもらってもいい？");
  h.form1->Click("YesCheck");
  EXPECT_EQ(Fmsg(h), "ありがとう！\nじゃあ水晶をもらうね。");
  // Giving it clears only the crystal bit, hides its image and records item code 2, and the saved
  // Items word agrees.
  EXPECT_EQ(h.pet.Items, kItemMap);
  EXPECT_FALSE(h.form1->IsVisible("ImageItem4"));
  EXPECT_EQ(h.passWord->record.ItemCode, 2);
  EXPECT_EQ(Word(b.Saved(), "Items"), kItemMap);
  Step(h);  // 817
  h.form1->Click("NoCheck");
  Step(h);  // 814
  h.form1->Click("NoCheck");
  Step(h);  // 812
  std::string back = b.CopyShown([&] { Step(h); });

  Game& g = a.g();
  int nakayoshi = g.pet.Nakayoshi;
  a.PasteInto([&] { g.form1->Click("OmukaeMenu"); }, back);
  // The mismatch comes home as a bad fit costing two Nakayoshi. The crystal is told on the next
  // page and added to his items.
  EXPECT_EQ(g.form1->Text("Label3"), "ただいま。\nﾀﾛｳさんとはあわないみたい。\n行かないほうがよかったよ。ム～。");
  EXPECT_EQ(g.pet.Nakayoshi, nakayoshi - 2);
  g.form1->Click("MesNextButton");
  EXPECT_EQ(g.form1->Text("Label3"), "ねえねえ！\nすいしょうをもらったよ！うれしい～！");
  EXPECT_EQ(g.form1->Text("ParamUpLabel"), "「すいしょう」をてにいれた！");
  EXPECT_TRUE(g.pet.Items & kItemCrystal);
  EXPECT_TRUE(g.form1->IsVisible("ImageItem4"));
  EXPECT_TRUE(Word(a.Saved(), "Items") & kItemCrystal);
}

// Nobody answers a visiting pet: the friend window is closed, and the user
// only tries to close the program, every ten seconds, as the clock runs.
TEST(Exchange, UnansweredVisitorStillGoesHomeAndTheCloseGoesAhead) {
  struct Case {
    const char* when;
    int hour, minute;
    std::function<void(Pet&)> setUp;
    int jumpAtTick, jumpMinutes;  // the clock set forward while the guest is here
  };
  // jumpAtTick -1 never matches. The third case moves the clock an hour at tick 100, past the
  // pet's outing time.
  const Case cases[] = {
      {"an afternoon", 15, 30, [](Pet&) {}, -1, 0},
      {"a prank day's morning, the pet due out at ten", 9, 58,
       [](Pet& p) {
         p.PrankDay = 1;
         p.OutHour = 10, p.OutMinute = 0;
         p.BackHour = 20, p.BackMinute = 0;
       },
       -1, 0},
      {"the clock set an hour on, past the outing", 7, 36,
       [](Pet& p) {
         p.OutHour = 8, p.OutMinute = 0;
         p.BackHour = 12, p.BackMinute = 0;
       },
       100, 60},
  };
  for (const Case& c : cases) {
    Install b("b", "ﾀﾛｳ", c.hour, c.minute);
    Program& h = b.g();
    h.form1->Click("MesNextButton");  // past the first greeting
    c.setUp(h.pet);
    VisitRecord r;
    r.CategoryWord = 1;
    r.TripCount = 2;  // a first visit: it starts with a question
    b.PasteInto([&] { h.form1->Click("OmukaeMenu"); }, MakeVisitPasswordForTest(r, h.pet.NameCode[2] - 'A', "ab"));
    ASSERT_EQ(h.pet.FriendArrival, 1) << c.when << b.LastBox();
    // The friend window is closed so no question is ever answered, and the return password window
    // is closed unread whenever it appears.
    h.CloseForm(*h.friendWin);
    b.fp.onModal["TInputPassWord"] = [&](Form&) { h.CloseForm(*h.passWord); };
    b.fp.boxes.clear();
    // A visit missed in the skipped hour is put off; its minute is not looked at.
    if (c.jumpAtTick >= 0) b.fp.defaultDraw = 0;
    bool closed = false;
    int tries = 0;
    // The clock moves a second every other tick and a close is tried every twentieth tick, ten
    // seconds apart; 7200 ticks allow an hour at most.
    for (int tick = 0; tick < 7200; ++tick) {
      if (tick % 20 == 0 && (++tries, closed = h.MainCloseQuery())) break;
      if (tick % 2) AdvanceClock(b.fp, 1);
      if (tick == c.jumpAtTick) AdvanceClock(b.fp, 60LL * c.jumpMinutes);
      Timer1Timer(h);
    }
    ASSERT_TRUE(closed) << c.when << ": " << b.LastBox();
    // Every question was asked again and then taken as unanswered; the visit
    // took no longer than its own lines.
    EXPECT_LE(tries, 25) << c.when;
    EXPECT_EQ(h.passWord->record.Mismatch, 1) << c.when;
    EXPECT_EQ(h.form1->Text("Label3"), "またきてね。\n…もうこないかな？") << c.when;
    // Every close tried during the visit was refused, and the last one asks for confirmation.
    for (size_t i = 0; i + 1 < b.fp.boxes.size(); ++i)
      EXPECT_EQ(b.fp.boxes[i].text, "友達が来ている間は\n終了できません") << c.when;
    EXPECT_EQ(b.fp.boxes.back().text, "終了します。よろしいですか？") << c.when;
    // Nothing sent the pet out while his guest was here.
    EXPECT_EQ(h.pet.Whereabouts, kHome) << c.when;
    EXPECT_TRUE(h.form1->IsVisible("GohanButton")) << c.when;
  }
}

TEST(Exchange, OwnOutingPasswordCallsTheTripOff) {
  Install a("a", "もふ"), b("b", "ﾀﾛｳ");
  Register(a, 0, b.UserPassword());
  Game& g = a.g();
  int kashikosa = g.pet.Kashikosa;
  // Asked for a present, with GoButton1's comparison.
  std::string outing = SendPet(a, true, "Button12");
  EXPECT_EQ(g.pet.KurabeFlags, 0x49);
  // His own outing password means he never reached the friend. He comes back lost, loses two
  // Kashikosa, and the slot's trip count drops back to 1.
  a.PasteInto([&] { g.form1->Click("OmukaeMenu"); }, outing);
  EXPECT_EQ(g.form1->Text("Label3"), "ﾀﾛｳさんの家ってどこだっけ？\nわかんないから帰ってきちゃいました。");
  EXPECT_EQ(g.pet.Kashikosa, kashikosa - 2);
  SaveContents c = a.Saved();
  EXPECT_EQ(Word(c, "FriendTrip"), 0);
  EXPECT_EQ(Word(c, "Whereabouts"), 0);
  EXPECT_EQ(Word(c, "SlotTrips1"), 1);
  EXPECT_TRUE(g.form1->IsVisible("AddressMenu"));
  EXPECT_EQ(g.form1->Text("OmukaeMenu"), "ともだちをおむかえ");
}

TEST(Exchange, MenusRefuseWhileThePetCannotGo) {
  Install a("a", "もふ"), b("b", "ﾀﾛｳ");
  Register(a, 0, b.UserPassword());
  Game& g = a.g();
  struct Case {
    int whereabouts, atWork;
    const char* visit;
    const char* fetch;
  };
  // Sleeping (2), away (3) and at work each give both buttons their own refusal, and no password
  // window opens.
  const Case cases[] = {
      {2, 0, "モフッタくんが寝ているため\n実行できません", "モフッタくんが寝ているため\n実行できません"},
      {3, 0, "モフッタくんがいないため\n実行できません", "モフッタくんがいないため\n実行できません"},
      {0, 1, "モフッタくんが家に入っているため\n実行できません", "「おしごと」中は実行できません"},
  };
  for (const Case& c : cases) {
    g.pet.Whereabouts = c.whereabouts;
    g.pet.AtWork = c.atWork;
    g.ShowForm(*g.adrbook);
    g.adrbook->Click("AsobiButton1");
    EXPECT_EQ(a.LastBox(), c.visit);
    EXPECT_TRUE(g.adrbook->Visible());
    g.form1->Click("OmukaeMenu");
    EXPECT_EQ(a.LastBox(), c.fetch);
    EXPECT_FALSE(g.passWord->Visible());
  }
  // Saying no to the trip keeps him home.
  g.pet.Whereabouts = 0;
  g.pet.AtWork = 0;
  g.adrbook->Click("AsobiButton1");
  // The next draw returns 0, which picks his reply to the no.
  a.fp.draws = {0};  // his answer to the no
  g.form1->Click("NoCheck");
  EXPECT_EQ(g.pet.FriendTrip, 0);
  EXPECT_EQ(g.pet.TripToday, 0);
}

// The program killed right after a step that cannot be taken back: a restart
// from what was on disk at that moment finds the step done.
struct Restart {
  std::filesystem::path dir;
  FakePlatform fp;
  std::unique_ptr<Program> game;

  // Writes exactly the given bytes as the save file of a fresh folder and starts a program on it,
  // ten minutes after the installations' clock.
  explicit Restart(const std::vector<uint8_t>& onDisk) {
    dir = std::filesystem::temp_directory_path() /
          (std::string("mofu-exchange-restart-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(WriteAtomically(dir / kSaveName, onDisk));
    fp.At(2026, 12, 9, 15, 40);
    game = std::make_unique<Program>(fp, dir);
    Program& g = *game;
    fp.DrawingAlways(0, [&] {
      g.FirstShow();
      for (int i = 0; i < 4 && g.pet.StartupState != kStartRunning; ++i) Timer1Timer(g);
    });
  }
  ~Restart() { std::filesystem::remove_all(dir); }
};

std::optional<std::vector<uint8_t>> OnDisk(Install& a) { return ReadBytes(a.dir / kSaveName); }

// The friend's おかえり password for the trip under way: the comparison won, `itemCode` given.
std::string ReturnFor(const Game& g, int itemCode) {
  // Built from his name code and current comparison flags, so it answers the trip under way.
  VisitRecord r;
  r.ShiftLetter = g.pet.NameCode[1];
  r.CategoryWord = g.pet.KurabeFlags;
  r.Result = 1;
  r.ItemCode = itemCode;
  return MakeReturnPassword(r);
}

TEST(Exchange, AKillRightAfterAStepThatCannotBeUndoneLosesNothing) {
  struct Case {
    const char* step;
    bool away;  // starts with the pet on a trip from slot 1, asked for a present
    // Plays the step on a; returns the save file as it is at the moment of the kill.
    std::function<std::optional<std::vector<uint8_t>>(Install& a, Install& b)> until;
    std::function<void(Restart& r, Install& a)> found;
  };
  const Case cases[] = {
      {"a new pet named", false, [](Install& a, Install&) { return OnDisk(a); },
       [](Restart& r, Install& a) {
         EXPECT_EQ(r.game->pet.UserName, "もふ");
         EXPECT_EQ(r.game->pet.NameCode, a.g().pet.NameCode);
         EXPECT_EQ(r.game->pet.StartupState, kStartRunning);
         // The naming event is not shown again.
         for (const auto& name : r.fp.shown) EXPECT_NE(name, "TEventWin");
       }},
      {"a friend registered", false,
       [](Install& a, Install& b) {
         Register(a, 1, b.UserPassword());
         return OnDisk(a);
       },
       [](Restart& r, Install&) {
         Program& g = *r.game;
         EXPECT_EQ(SlotName(g.AddressSlots[1]), *ToSjis("ﾀﾛｳ"));
         EXPECT_EQ(g.pet.SlotTrips2, 1);
         g.ShowForm(*g.adrbook);
         EXPECT_EQ(g.adrbook->Text("FName2"), "ﾀﾛｳ");
         EXPECT_TRUE(g.adrbook->IsVisible("AsobiButton2"));
       }},
      {"a friend deleted", false,
       [](Install& a, Install& b) {
         Register(a, 0, b.UserPassword());
         a.fp.answers = {MsgResult::Yes};
         a.g().adrbook->Click("ElaseButton1");
         return OnDisk(a);
       },
       [](Restart& r, Install&) {
         EXPECT_EQ(r.game->AddressSlots[0], FriendPassword{});
         EXPECT_EQ(r.game->pet.SlotTrips1, 0);
       }},
      {"gone on a trip, the おでかけ password still shown", false,
       [](Install& a, Install& b) {
         Register(a, 0, b.UserPassword());
         Game& g = a.g();
         g.ShowForm(*g.adrbook);
         g.adrbook->Click("AsobiButton1");
         g.form1->Click("YesCheck");
         g.form1->Click("NoCheck");
         g.form1->Click("Button3");
         std::optional<std::vector<uint8_t>> seen;
         a.fp.onModal["TInputPassWord"] = [&](Form&) {
           g.passWord->Click("Button1");  // copied for the friend: now he must stay gone
           // Taken while the window is still up, so the trip must already be on disk.
           seen = OnDisk(a);
           g.passWord->Click("Button3");
         };
         g.form1->Click("YesCheck");
         EXPECT_EQ(g.pet.FriendTrip, 1);
         return seen;
       },
       [](Restart& r, Install& a) {
         Program& g = *r.game;
         EXPECT_EQ(g.pet.FriendTrip, 1);
         EXPECT_EQ(g.pet.Whereabouts, kOuting);
         EXPECT_EQ(g.pet.SlotTrips1, 2);
         EXPECT_TRUE(g.form1->IsVisible("PassMenu"));
         // The restarted program makes the same outing password the friend was given.
         EXPECT_EQ(OwnOutingPassword(g), a.fp.clipboard);
         // The friend's answer still brings him home.
         r.fp.clipboard = ReturnFor(g, 0);
         r.fp.onModal["TInputPassWord"] = [&](Form&) { g.passWord->Click("Button1"); };
         g.form1->Click("OmukaeMenu");
         EXPECT_EQ(g.form1->Text("Label3"), "ただいま！\nﾀﾛｳさんとはうまくいきそうだよ。");
       }},
      {"home again with the おかえり password", true,
       [](Install& a, Install&) {
         Game& g = a.g();
         a.PasteInto([&] { g.form1->Click("OmukaeMenu"); }, ReturnFor(g, 0));
         EXPECT_TRUE(g.form1->IsVisible("MesNextButton"));
         return OnDisk(a);
       },
       [](Restart& r, Install&) {
         Program& g = *r.game;
         EXPECT_EQ(g.pet.Whereabouts, kHome);
         EXPECT_TRUE(g.form1->IsVisible("AddressMenu"));
         EXPECT_FALSE(g.form1->IsVisible("PassMenu"));
         // Greeted, he still has the contest to tell, at つぎへ as before the kill.
         ASSERT_TRUE(g.form1->IsVisible("MesNextButton"));
         g.form1->Click("MesNextButton");
         EXPECT_EQ(g.form1->Text("Label3"),
                   "いいアイテムは持ってなかったみたい。\nなかよしくらべはぼくのかちだったよ！");
         EXPECT_EQ(g.pet.FriendTrip, 0);
       }},
      {"home again with the crystal, killed before つぎへ", true,
       [](Install& a, Install&) {
         Game& g = a.g();
         a.PasteInto([&] { g.form1->Click("OmukaeMenu"); }, ReturnFor(g, 2));
         // Before つぎへ the crystal is not yet in Items, yet the restart still tells it.
         EXPECT_FALSE(g.pet.Items & kItemCrystal);
         return OnDisk(a);
       },
       [](Restart& r, Install&) {
         Program& g = *r.game;
         ASSERT_TRUE(g.form1->IsVisible("MesNextButton"));
         g.form1->Click("MesNextButton");
         EXPECT_EQ(g.form1->Text("Label3"), "ねえねえ！\nすいしょうをもらったよ！うれしい～！");
         EXPECT_TRUE(g.pet.Items & kItemCrystal);
         EXPECT_TRUE(g.form1->IsVisible("ImageItem4"));
         // Told and kept: the next start neither tells it again nor loses it.
         auto bytes = ReadBytes(r.dir / kSaveName);
         ASSERT_TRUE(bytes);
         Decoded d = DecodeSave(*bytes);
         // Word 49 holds the items, and the untold-trip word is cleared once the present has been
         // told.
         EXPECT_TRUE(d.Contents.Words[49] & kItemCrystal);
         EXPECT_EQ(d.Contents.Words[kUntoldTripWord], 0);
       }},
      {"a friend's pet sent home with the crystal", false,
       [](Install& a, Install& b) {
         Register(b, 0, a.UserPassword());
         Game& h = a.g();
         h.pet.Items = kItemCrystal | kItemMap;
         h.form1->Show("ImageItem4");
         a.Saved();  // as the periodic save would have kept him
         const std::string outing = SendPet(b, true, "GoButton1");
         a.PasteInto([&] { h.form1->Click("OmukaeMenu"); }, outing);
         Step(h);  // 800
         h.form1->Click("NoCheck");
         Step(h);                     // 813
         Step(h);                     // 803
         Step(h);                     // 809
         h.form1->Click("YesCheck");  // the crystal given
         EXPECT_EQ(h.pet.Items, kItemMap);
         Step(h);  // 817
         h.form1->Click("NoCheck");
         Step(h);  // 814
         h.form1->Click("NoCheck");
         Step(h);  // 812
         std::optional<std::vector<uint8_t>> seen;
         a.fp.onModal["TInputPassWord"] = [&](Form&) {
           seen = OnDisk(a);  // the おかえり password on screen, for the friend to copy
           h.passWord->Click("Button3");
         };
         Step(h);
         EXPECT_EQ(h.pet.FriendArrival, 0);
         return seen;
       },
       [](Restart& r, Install&) {
         // B, restarted from that moment, no longer has the crystal and does not show it.
         EXPECT_EQ(r.game->pet.Items, kItemMap);
         EXPECT_FALSE(r.game->form1->IsVisible("ImageItem4"));
       }},
      {"the present told", true,
       [](Install& a, Install&) {
         Game& g = a.g();
         a.PasteInto([&] { g.form1->Click("OmukaeMenu"); }, ReturnFor(g, 2));
         g.form1->Click("MesNextButton");
         EXPECT_TRUE(g.pet.Items & kItemCrystal);
         return OnDisk(a);
       },
       [](Restart& r, Install&) {
         EXPECT_TRUE(r.game->pet.Items & kItemCrystal);
         EXPECT_TRUE(r.game->form1->IsVisible("ImageItem4"));
       }},
      {"back without finding the house", true,
       [](Install& a, Install&) {
         Game& g = a.g();
         a.PasteInto([&] { g.form1->Click("OmukaeMenu"); }, OwnOutingPassword(g));
         return OnDisk(a);
       },
       [](Restart& r, Install&) {
         EXPECT_EQ(r.game->pet.FriendTrip, 0);
         EXPECT_EQ(r.game->pet.Whereabouts, kHome);
         EXPECT_EQ(r.game->pet.SlotTrips1, 1);
         EXPECT_TRUE(r.game->form1->IsVisible("AddressMenu"));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    Install a("a", "もふ"), b("b", "ﾀﾛｳ");
    if (c.away) {
      Register(a, 0, b.UserPassword());
      SendPet(a, true, "GoButton1");
    }
    auto onDisk = c.until(a, b);
    // A case that left no file fails on its own, and the rest still run.
    if (!onDisk) {
      ADD_FAILURE() << "nothing on disk";
      continue;
    }
    Restart r(*onDisk);
    c.found(r, a);
  }
}

// Those saves are the periodic one: a folder that takes no file is told once,
// and the pet goes on in memory with his day running.
TEST(Exchange, AStepSavedIntoAFolderThatTakesNoFileIsToldOnce) {
  Install a("a", "もふ"), b("b", "ﾀﾛｳ");
  Game& g = a.g();
  // With the folder gone, every save from here on fails.
  std::filesystem::remove_all(a.dir);
  Register(a, 0, b.UserPassword());
  a.fp.answers = {MsgResult::Yes};
  g.adrbook->Click("ElaseButton1");
  Register(a, 1, b.UserPassword());
  std::vector<std::string> boxes;
  for (const auto& box : a.fp.boxes) boxes.push_back(box.text);
  // Only the first failed save shows kCannotSave; the later ones stay silent.
  EXPECT_EQ(boxes, (std::vector<std::string>{kCannotSave, "「ﾀﾛｳ」を削除します\nよろしいですか？"}));
  EXPECT_EQ(SlotName(g.AddressSlots[1]), *ToSjis("ﾀﾛｳ"));
  // The tick timer keeps running, so his day goes on in memory.
  EXPECT_TRUE(g.form1->TimerEnabled("Timer1"));
  // With the folder back, the next erase is written to the file.
  std::filesystem::create_directories(a.dir);
  a.fp.answers = {MsgResult::Yes};
  g.adrbook->Click("ElaseButton2");
  auto bytes = ReadBytes(a.dir / kSaveName);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(DecodeSave(*bytes).Contents.Slots[1], FriendPassword{});
}

}  // namespace
}  // namespace mofu
