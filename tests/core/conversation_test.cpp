// Conversation: the かいわ button, the pet's questions and the replies.
#include <functional>

#include "care_fixture.h"
#include "program/settings.h"
#include "talk/meals.h"
#include "talk/talk.h"
#include "world/friendwin.h"

namespace mofu {
namespace {

// The answer to the third click in one minute; the check in TalkingTooMuchInOneMinute shows it is
// followed by kTired.
constexpr const char* kTooMuch = "そんなにいっぺんに話さないでよ。\n";
constexpr const char* kTired = "たくさん話しすぎて疲れちゃったみたい・・・";
// The question code 50 asks, used where a draw should leave that code as it is.
constexpr const char* kGameQuestion = "ねえねえ。\n最近ゲームやってる？";

// Draws that make the button say code 22 (a remark that asks nothing).
void RemarkDraws(FakePlatform& plat) { plat.draws.assign({12, 2}); }

// Five clicks within one minute: the first two get remarks that are not kTooMuch, the third
// kTooMuch and the fourth and fifth kTired, while TalkCount counts every click.
TEST_F(CareTest, TalkingTooMuchInOneMinute) {
  const char* expected[] = {nullptr, nullptr, kTooMuch, kTired, kTired};
  for (int click = 0; click < 5; ++click) {
    RemarkDraws(plat);
    Press("KaiwaButton");
    if (expected[click])
      EXPECT_EQ(Said(), expected[click]) << "click " << click + 1;
    else
      EXPECT_NE(Said(), kTooMuch) << "click " << click + 1;
    EXPECT_EQ(p.TalkCount, click + 1);
  }
  EXPECT_EQ(p.Stamina, 48);  // the fourth and fifth clicks tire him
}

// Each case clicks before the minute turns, ticks once at the new minute, then clicks until
// kTooMuch comes. With one click before, the count stays 1, so one more remark is allowed; with
// two or three it is reset to 0 and two remarks pass before the third is refused.
TEST_F(CareTest, TalkLimitAcrossAMinuteChange) {
  struct Case {
    int clicksBefore, countAfter, normalRemarksAfter;
  };
  // A single click is not forgotten at the minute change; two or more are.
  for (Case c : {Case{1, 1, 1}, Case{2, 0, 2}, Case{3, 0, 2}}) {
    // Puts the clock at 12:00 and ten seconds, so the tick below at second 0 falls in the next
    // minute.
    SetClock(2026, 6, 17, 12, 0, 10);
    p.TalkCount = 0;
    for (int i = 0; i < c.clicksBefore; ++i) {
      RemarkDraws(plat);
      Press("KaiwaButton");
    }
    plat.At(2026, 6, 17, 12, 1, 0);
    Timer1Timer(g);
    EXPECT_EQ(p.TalkCount, c.countAfter) << c.clicksBefore << " clicks";
    for (int i = 0; i < c.normalRemarksAfter; ++i) {
      RemarkDraws(plat);
      Press("KaiwaButton");
      EXPECT_NE(Said(), kTooMuch) << c.clicksBefore << " clicks, remark " << i + 1;
    }
    RemarkDraws(plat);
    Press("KaiwaButton");
    EXPECT_EQ(Said(), kTooMuch) << c.clicksBefore << " clicks";
  }
}

// Talking while a question waits, with IgnoreCount at 2, makes him cross: Nakayoshi drops by one,
// the question and its checkboxes go, IgnoreCount is reset, and the click still counts as talk.
TEST_F(CareTest, TalkingOverAnOpenQuestion) {
  SayCode(g, 50);
  ASSERT_TRUE(p.QuestionOpen);
  p.IgnoreCount = 2;
  Press("KaiwaButton");
  EXPECT_EQ(Said(), "ムー。\n僕が聞いてるのにー！");
  EXPECT_EQ(p.Nakayoshi, 49);
  EXPECT_EQ(Down(), "なかよしがさがった！");
  EXPECT_EQ(p.Expression, 3);
  EXPECT_FALSE(p.QuestionOpen);
  EXPECT_FALSE(f.IsVisible("YesCheck"));
  EXPECT_FALSE(f.IsVisible("NoCheck"));
  EXPECT_EQ(p.IgnoreCount, 0);
  EXPECT_EQ(p.TalkCount, 1);
}

// With WakeUps at 5 he is sleepy: over an open question he drops it. At TalkCount 2 the next click
// gets the sleepy refusal instead of kTooMuch and costs two Nakayoshi.
TEST_F(CareTest, SleepyPetAnswersSleepily) {
  p.WakeUps = 5;
  SayCode(g, 50);
  Draws({6});  // no chooser draw over an open question: 180 + 6
  Press("KaiwaButton");
  EXPECT_EQ(Said(), "ねえねえ。\n…やっぱりいいや。");
  EXPECT_EQ(p.Expression, 3);  // still cross at being talked over
  EXPECT_EQ(p.Nakayoshi, 50);

  p.TalkCount = 2;
  Press("KaiwaButton");
  EXPECT_EQ(Said(), "ム～。\n眠いからそんなに話せないよ！");
  EXPECT_EQ(p.Nakayoshi, 48);
  EXPECT_EQ(p.TalkCount, 3);
}

// With Fullness at 5 the hunger draw can replace the remark, but a draw of 2 leaves the question
// he drew.
TEST_F(CareTest, HungryPetKeepsTheRemarkItDrewUnlessItComplains) {
  p.Fullness = 5;
  Draws({13, 0, 2});  // r = 13 -> code 50; the hunger draw 2 leaves it
  Press("KaiwaButton");
  EXPECT_EQ(Said(), kGameQuestion);
  EXPECT_TRUE(p.QuestionOpen);
}

// A question opens the yes and no checkboxes and sets the idle countdown to 30.
TEST_F(CareTest, ButtonAsksTheQuestionItDraws) {
  Draws({16, 8});  // r = 16 -> 500 + 8
  Press("KaiwaButton");
  EXPECT_EQ(Said(), "ねえねえ。\nコロと僕ってなかよしだと思う？");
  EXPECT_TRUE(f.IsVisible("YesCheck"));
  EXPECT_TRUE(f.IsVisible("NoCheck"));
  EXPECT_EQ(p.IdleCountdown, 30);
}

// With a visitor present the button passes the friend's next line on at once instead of talking,
// so TalkCount stays 0 and no beep is made.
TEST_F(CareTest, CallingAFriendForwardsTheVisit) {
  p.Visitor = 1;
  p.VisitTicks = 3;
  const int step = p.VisitStep;
  const std::string before = Said();
  Press("KaiwaButton");
  // The next line came at once, and the step it was due on is used up.
  EXPECT_EQ(g.friendWin->Text("Fmsg"), "ねえねえ、モフッタくんは\nパラゴン城に行くんでしょ？");
  EXPECT_EQ(p.VisitLine, 1);
  EXPECT_EQ(p.VisitStep, step);
  EXPECT_EQ(p.IdleCountdown, 30);
  EXPECT_EQ(p.TalkCount, 0);
  EXPECT_EQ(Beeps(), 0u);
}

// code is what SayCode is given; flowerAsked, rain, stage, money and pineAsked set the pet first;
// question is what he asks instead; yes, no and silent are the reply codes it sets; the last two
// are the flags afterwards.
struct PreemptCase {
  const char* name;
  int code, flowerAsked, rain, stage, money, pineAsked;
  const char* question;
  int yes, no, silent;
  int flowerAskedAfter, pineAskedAfter;
};

// Read down the table: an unwatered seed or flower comes before the drawn question; rain marks the
// flower as asked and lets the pineapple in at 23 money but not 22; once asked, the pineapple is
// not asked again; 501 is asked as drawn.
const PreemptCase kPreempt[] = {
    {"seed is watered first", 50, 0, 0, 0, 10, 0, "ねえねえ。\nお花のたねに水をあげてもいい？", 68, 69, 79, 0, 0},
    {"flower is watered first", 250, 0, 0, 2, 10, 0, "ねえねえ。\nお花に水をあげてもいい？", 68, 69, 79, 0, 0},
    {"watering comes before the pineapple", 400, 0, 0, 1, 30, 0, "ねえねえ。\nお花に水をあげてもいい？", 68, 69, 79, 0,
     0},
    {"rain waters the flower", 400, 0, 1, 1, 10, 0, "ねえねえ。\nうんどうって好き？", 410, 411, 79, 1, 0},
    {"rain then the big pineapple", 400, 0, 1, 1, 23, 0,
     "ねえねえ。ためたおこづかいで\n大きいパインを買って食べてもいい？", 199, 198, 79, 1, 1},
    {"big pineapple at 23", 53, 1, 0, 1, 23, 0, "ねえねえ。ためたおこづかいで\n大きいパインを買って食べてもいい？", 199,
     198, 79, 1, 1},
    {"not at 22", 53, 1, 0, 1, 22, 0, "ねえ、モフ太。\nパイナップルって好き？", 63, 74, 79, 1, 0},
    {"asked once a day", 53, 1, 0, 1, 30, 1, "ねえ、モフ太。\nパイナップルって好き？", 63, 74, 79, 1, 1},
    {"the third set is never preempted", 501, 0, 0, 1, 30, 0, "ねえねえ。\n僕ってお花咲かせるのうまいと思う？", 520,
     521, 79, 0, 0},
    {"seed asks more water", 409, 1, 0, 0, 10, 0, "ねえねえ。\nもっとお花のたねに水をあげてもいい？", 68, 69, 79, 1, 0},
};

class Preempt : public CareTest, public ::testing::WithParamInterface<PreemptCase> {};

// UserName is set because some questions address the user by it.
TEST_P(Preempt, AsksTheRightQuestion) {
  const PreemptCase& c = GetParam();
  p.UserName = "モフ太";
  p.FlowerAsked = c.flowerAsked;
  p.RainToday = c.rain;
  p.FlowerStage = c.stage;
  p.PocketMoney = c.money;
  p.BigPineAsked = c.pineAsked;
  SayCode(g, c.code);
  EXPECT_EQ(Said(), c.question);
  EXPECT_TRUE(p.QuestionOpen);
  EXPECT_EQ(p.YesCode, c.yes);
  EXPECT_EQ(p.NoCode, c.no);
  EXPECT_EQ(p.SilentCode, c.silent);
  EXPECT_EQ(p.FlowerAsked, c.flowerAskedAfter);
  EXPECT_EQ(p.BigPineAsked, c.pineAskedAfter);
}

// Test names are built from each case's name with every character that is not a letter or digit
// turned into an underscore.
INSTANTIATE_TEST_SUITE_P(Questions, Preempt, ::testing::ValuesIn(kPreempt), [](const auto& info) {
  std::string n = info.param.name;
  for (char& ch : n)
    if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return n;
});

// He asks about the next day, except on the 30th, where he asks the 29th, and the 31st, where he
// asks the 1st. Denying gets thanks, one Kashikosa and face 1.
TEST_F(CareTest, WrongDayIsNeverToday) {
  struct Case {
    int day;
    const char* question;
  };
  const Case cases[] = {
      {1, "あれ？\nきょうは 2日だっけ？"},   {28, "あれ？\nきょうは 29日だっけ？"},
      {29, "あれ？\nきょうは 30日だっけ？"}, {30, "あれ？\nきょうは 29日だっけ？"},
      {31, "あれ？\nきょうは 1日だっけ？"},
  };
  for (const Case& c : cases) {
    SetClock(2026, 7, c.day, 12, 0);
    SayCode(g, 51);
    EXPECT_EQ(Said(), c.question);
    p.Kashikosa = 50;
    Press("NoCheck");
    EXPECT_EQ(Said(), "きょうは " + std::to_string(c.day) + "日だったね。\nありがとう！");
    EXPECT_EQ(p.Kashikosa, 51);
    EXPECT_EQ(p.Expression, 1);
  }
}

// 502 asks the weekday it is and 503 the day after: Saturday the 4th gives Sunday, Sunday the 5th
// gives Monday.
TEST_F(CareTest, WeekdayQuestions) {
  struct Case {
    int day;  // July 2026: the 4th is a Saturday
    int code;
    const char* question;
  };
  const Case cases[] = {
      {4, 502, "あれ？\n今日は土曜日だっけ？"},
      {4, 503, "あれ？\n今日は日曜日だっけ？"},
      {5, 503, "あれ？\n今日は月曜日だっけ？"},
      {1, 502, "あれ？\n今日は水曜日だっけ？"},
  };
  for (const Case& c : cases) {
    SetClock(2026, 7, c.day, 12, 0);
    SayCode(g, c.code);
    EXPECT_EQ(Said(), c.question) << c.day;
  }
  // Denying the right weekday puzzles him.
  Press("NoCheck");
  EXPECT_EQ(Said(), "あれ？そうだったっけ？\nウーン・・・");
}

// For 404 and 405, an idle remark that finds the question still open thanks him, adds one
// Nakayoshi and leaves IgnoreCount at 2. Answering 404 with either box costs two Nakayoshi and
// makes him cross.
TEST_F(CareTest, KeepingQuietIsRewardedAndNeverCountsAsIgnored) {
  for (int code : {404, 405}) {
    p.Nakayoshi = 50;
    p.IgnoreCount = 2;
    SayCode(g, code);
    Talk(g);  // the next idle remark finds the question unanswered
    EXPECT_EQ(Said(), "どうもです。");
    EXPECT_EQ(p.Nakayoshi, 51);
    EXPECT_EQ(p.IgnoreCount, 2);
    EXPECT_FALSE(p.QuestionOpen);
  }
  for (const char* button : {"YesCheck", "NoCheck"}) {
    p.Nakayoshi = 50;
    SayCode(g, 404);
    Press(button);
    EXPECT_EQ(Said(), "ム～。\n静かにしてっていったのに～。");
    EXPECT_EQ(p.Nakayoshi, 48);
    EXPECT_EQ(p.Expression, 3);
  }
}

// setup prepares the pet, code is the reply SayCode gives, dN, dK and dP the expected changes to
// Nakayoshi, Kashikosa and Power, and face the Expression after it.
struct ReplyCase {
  const char* name;
  std::function<void(Pet&)> setup;
  int code;
  const char* line;
  int dN, dK, dP;
  int face;
};

// Pairs of cases mark the thresholds the replies turn on: 62 at Nakayoshi 51 and 50, 74 at 50 and
// 49, 78 at 10 and 9, 300 and 411 at 70 and 69, 524 at Nakayoshi 70 and 69.
const ReplyCase kReplies[] = {
    {"went out, friendly", [](Pet& p) { p.Nakayoshi = 51; }, 62, "僕も行きたいな・・・", 0, 0, 0, 0},
    {"went out, not so friendly", [](Pet& p) { p.Nakayoshi = 50; }, 62, "ずるいなあ。\n僕も行きたいよ！", -1, 0, 0, 3},
    {"mistake on a dry day", [](Pet&) {}, 61, "あれ？そうだったっけ？\nウーン・・・", 1, -1, 0, 5},
    {"mistake on a rainy day", [](Pet& p) { p.RainToday = 1; }, 61, "あれ？そうだったっけ？\nウーン・・・", 1, -1, 0,
     0},
    {"rocket, friendly", [](Pet& p) { p.Nakayoshi = 51; }, 64, "ザンネンでした。\nロケットはメンテナンス中で～す。", 1,
     0, 0, 0},
    {"rocket, dry", [](Pet&) {}, 64, "雨の日に見せてあげるね。", 1, 0, 0, 0},
    {"rocket, rain", [](Pet& p) { p.RainToday = 1; }, 64, "晴れの日に見せてあげるね。", 1, 0, 0, 0},
    {"at work, clever", [](Pet& p) { p.Kashikosa = 51; }, 66, "仕事がんばってね。", 0, 0, 0, 0},
    {"at work, not clever", [](Pet&) {}, 66, "あ、仕事サボってるんだね。\n僕も見習おうっと！", 0, -1, 0, 0},
    {"pineapple not liked, 50", [](Pet&) {}, 74, "そうなんだ。\nザンネン・・・", 0, 0, 0, 0},
    {"pineapple not liked, 49", [](Pet& p) { p.Nakayoshi = 49; }, 74, "僕たちあんまり合わないね。\nフン！", -1, 0, 0,
     3},
    {"hard question, cold", [](Pet& p) { p.Nakayoshi = 9; }, 78, "君にわかるわけないか・・・", -1, 0, 0, 0},
    {"hard question", [](Pet& p) { p.Nakayoshi = 10; }, 78, "・・・・・", 0, 0, 0, 0},
    {"study liked at 70", [](Pet& p) { p.Kashikosa = 70; }, 300, "ぼくもわりと好きです。", 1, 0, 0, 0},
    {"study not liked at 69", [](Pet& p) { p.Kashikosa = 69; }, 300, "ぼくはあんまり好きじゃないです。", -1, 0, 0, 0},
    {"study disliked by the user at 70", [](Pet& p) { p.Kashikosa = 70; }, 301, "ぼくはわりと好きです。", -1, 0, 0, 0},
    {"cards even", [](Pet& p) { p.CardWins = p.CardLosses = 4; }, 302, "あれ？\nおんなじなんだね。", 0, 0, 0, 0},
    {"cards: the pet is ahead, yes",
     [](Pet& p) {
       p.CardWins = 3;
       p.CardLosses = 4;
     },
     302, "どうもです。", 1, 0, 0, 0},
    {"cards: the user is ahead, yes",
     [](Pet& p) {
       p.CardWins = 5;
       p.CardLosses = 4;
     },
     302, "え？そうだったっけ？\nウーン・・・", -1, 0, 0, 0},
    {"cards: the user is ahead, no",
     [](Pet& p) {
       p.CardWins = 5;
       p.CardLosses = 4;
     },
     303, "どうもです。", 1, 0, 0, 0},
    {"cards: the pet is ahead, no",
     [](Pet& p) {
       p.CardWins = 3;
       p.CardLosses = 4;
     },
     303, "え？そうだったっけ？\nウーン・・・", -1, 0, 0, 0},
    {"paragon is strong", [](Pet&) {}, 306, "ぼくもがんばって強くなんなくちゃ。", 0, 0, 1, 0},
    {"exercise liked at stamina 70", [](Pet& p) { p.Stamina = 70; }, 410, "ぼくもわりと好きです。", 1, 0, 0, 0},
    {"exercise disliked at 70", [](Pet& p) { p.Stamina = 70; }, 411, "ぼくはわりと好きです。", -1, 0, 0, 0},
    {"exercise disliked at 69", [](Pet& p) { p.Stamina = 69; }, 411, "ぼくもあんまり好きじゃないです。", 1, 0, 0, 0},
    {"wrong quiz answer", [](Pet&) {}, 413, "はずれです。", -2, 0, 0, 0},
    {"flowers, three days in bloom", [](Pet& p) { p.BloomDays = 3; }, 520, "ありがとう。\n僕もお花大好き！", 1, 0, 0,
     1},
    {"flowers, growth 3", [](Pet& p) { p.FlowerGrowth = 3; }, 521, "ウーン。\nそうかなあ…", -2, 0, 0, 0},
    {"flowers, not yet", [](Pet& p) { p.BloomDays = 2; }, 521, "がんばってお花をさかせようね！", 1, 0, 0, 1},
    {"koro, very friendly", [](Pet& p) { p.Nakayoshi = 70; }, 524,
     "コロとはとってもなかよしで～す。\nモフ太もなかよしで～す。", 2, 0, 0, 1},
    {"koro", [](Pet& p) { p.Nakayoshi = 69; }, 524, "コロとはとってもなかよしで～す。", 1, 0, 0, 1},
    {"forgot", [](Pet&) {}, 526, "何を言うか忘れちゃった。\nごめんね。", 1, 0, 0, 1},
};

class Replies : public CareTest, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(Replies, SayTheirLineAndChangeTheRecord) {
  const ReplyCase& c = GetParam();
  p.UserName = "モフ太";
  c.setup(p);
  const int n = p.Nakayoshi, k = p.Kashikosa, pw = p.Power;
  // The question is marked open so that the check below shows the reply closes it.
  p.QuestionOpen = true;
  SayCode(g, c.code);
  EXPECT_EQ(Said(), c.line);
  EXPECT_EQ(p.Nakayoshi, n + c.dN);
  EXPECT_EQ(p.Kashikosa, k + c.dK);
  EXPECT_EQ(p.Power, pw + c.dP);
  EXPECT_EQ(p.Expression, c.face);
  EXPECT_FALSE(p.QuestionOpen);
}

INSTANTIATE_TEST_SUITE_P(Answers, Replies, ::testing::ValuesIn(kReplies), [](const auto& info) {
  std::string n = info.param.name;
  for (char& ch : n)
    if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return n;
});

// Each quiz question is answered with the box its case names, and the reply it gets follows from
// that answer.
TEST_F(CareTest, QuestionsLeadToTheirReplies) {
  // The right answers of the quizzes are the ones the pet praises.
  struct Case {
    int question;
    const char* button;
    const char* reply;
  };
  const Case cases[] = {
      {401, "NoCheck", "あたり！\nすごいすごい！"},
      {402, "YesCheck", "あたり！\nすごいすごい！"},
      {407, "NoCheck", "あたり！\nすごいすごい！"},
      {408, "YesCheck", "あたり！\nすごいすごい！"},
      {505, "NoCheck", "あたり！\nすごいすごい！"},
      {258, "YesCheck", "ＯＫ！ありがとう！"},
      {259, "NoCheck", "ＯＫ！ありがとう！"},
      {57, "NoCheck", "あれ？間違ってた？\nありがとう！"},
      {58, "NoCheck", "あれ？間違ってた？\nありがとう！"},
      {500, "NoCheck", "あれ？間違ってた？\nありがとう！"},
      {506, "NoCheck", "あれ？間違ってた？\nありがとう！"},
      {55, "YesCheck", "あ、適当に答えたね！\nムー！"},
  };
  for (const Case& c : cases) {
    SayCode(g, c.question);
    Press(c.button);
    EXPECT_EQ(Said(), c.reply) << c.question;
  }
}

// For each whereabouts, the work button sets AtWork and renames the talk button よぶ; pressing it
// calls him back. The talk button shows only when he is home (0), the wake button only when he is
// asleep (2), and meals and exercise only at home; FlowerH3 shows with the flower at stage 2.
TEST_F(CareTest, CallingBackFromWork) {
  struct Case {
    int whereabouts;
    bool kaiwa, okosu;
  };
  for (Case c : {Case{0, true, false}, Case{1, false, false}, Case{2, false, true}, Case{3, false, false}}) {
    RestoreCareBar(g);
    f.Hide("OkosuButton");
    p.AtWork = 0;
    p.Whereabouts = c.whereabouts;
    p.FlowerStage = 2;
    Press("SigotoButton");
    ASSERT_EQ(p.AtWork, 1);
    EXPECT_EQ(f.C("KaiwaButton").Hint, "よぶ");
    Draws({1});
    Press("KaiwaButton");
    EXPECT_EQ(p.AtWork, 0);
    EXPECT_TRUE(f.IsVisible("SigotoButton"));
    EXPECT_EQ(f.IsVisible("KaiwaButton"), c.kaiwa);
    EXPECT_EQ(f.IsVisible("OkosuButton"), c.okosu);
    EXPECT_EQ(f.IsVisible("GohanButton"), c.whereabouts == 0);
    EXPECT_EQ(f.IsVisible("UndouButton"), c.whereabouts == 0);
    EXPECT_TRUE(f.IsVisible("FlowerH3"));
    EXPECT_EQ(f.C("KaiwaButton").Hint, "かいわ");
    if (c.whereabouts == 0) {
      EXPECT_EQ(Said(), "さんじょう！\nなんてね。");
    }
  }
}

// Going to the tray sets InTray and AtWork and hides the care buttons; coming back clears both.
// With a visitor present, going to the tray leaves AtWork at 0.
TEST_F(CareTest, TrayHidesThePetAtWorkUnlessAFriendIsThere) {
  MinimizeToTray(g);
  EXPECT_EQ(p.InTray, 1);
  EXPECT_EQ(p.AtWork, 1);
  EXPECT_EQ(Said(), "    ―――　何かあったらよんでね　―――");
  EXPECT_FALSE(f.IsVisible("GohanButton"));

  Draws({2});
  RestoreFromTray(g);
  EXPECT_EQ(p.InTray, 0);
  EXPECT_EQ(p.AtWork, 0);
  EXPECT_EQ(Said(), "ふっかつです。");
  EXPECT_TRUE(f.IsVisible("GohanButton"));

  p.Visitor = 1;
  MinimizeToTray(g);
  EXPECT_EQ(p.InTray, 1);
  EXPECT_EQ(p.AtWork, 0);
}

}  // namespace
}  // namespace mofu
