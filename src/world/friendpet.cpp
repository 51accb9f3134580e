/*
 * Plays out a visit from another user's pet that came in through the password window. The
 * conversation state is kept in Pet and the guest's figures in the password window's VisitRecord.
 * FriendPetArrives greets and sets FriendPetCode to the first message. On each step FriendPetStep
 * speaks that code with SayCode, and FriendPetGroup handles codes 800 to 854. Each handled code
 * either asks a question whose answers carry further codes, or says a line and sets FriendPetCode
 * to the next message. When code 812 sets VisitLine to -1, the next step closes the window, saves
 * and shows the return password.
 */
#include "world/friendpet.h"

#include <bit>
#include <string>

#include "core/game.h"
#include "exchange/passwordwin.h"
#include "sim/calendar.h"
#include "talk/heads_up.h"
#include "talk/speech.h"
#include "talk/talk.h"
#include "world/friendwin.h"
#include "world/trip.h"

namespace mofu {

namespace {

constexpr const char* kThinking = "（どうしようかな…）";

// The idle talk that closes the pet's own questions stands still during a
// visit: a visitor's question put this often without an answer is taken as
// unanswered, so that the visit (and the refusal to close) always ends.
constexpr int kAsksBeforeSilence = 3;

// The guest's record belongs to the password window, so the Mismatch, Result and ItemCode written
// here stay with that window after the visit.
VisitRecord& Guest(Game& g) { return g.passWord->record; }

// A question from the visiting pet: its words above, ours below.
void GuestAsks(Game& g, const char* words, int yes, int no) {
  FriendSays(g, words);
  // Our pet only thinks aloud, and both answers lead to the given codes, with no passed twice. The
  // talk button stays hidden until Answered shows it again.
  Ask(g, kThinking, yes, no, no);
  ShowTalkButton(g, false);
}

// An answer: the question is over and かいわ comes back.
void Answered(Game& g) {
  g.pet.QuestionOpen = false;
  ShowTalkButton(g, true);
  Say(g, " ");
}

// One answer to a guest's question: the guest's reply, an optional new Mismatch and pose, and the
// next message. Example: 802 sets Mismatch 1 and the displeased pose, then moves on to 813.
struct Reply {
  int code;
  const char* guest;
  int mismatch;  // -1: unchanged
  int pose;      // -1: unchanged
  int next;
};

constexpr Reply kReplies[] = {
    {801, "ぼくたちけっこうあいそうだね。", 0, -1, 813},
    {802, "なんだかあんまりあわないね。\nム～。", 1, 1, 813},
    {811, "ム～。\nアイテムほしいな～", 1, 1, 817},
    {815, "ありがとう！\nこれからもよろしくね。", 0, -1, 812},
    {816, "ム～。\nあんまり歓迎されてないみたいだね。", 1, 1, 812},
    {820, "あれ？\nいいのかな？", -1, -1, 814},
};

constexpr const char* kContests[10] = {
    "なかよしくらべ",     "スタミナくらべ", "かしこさくらべ",     "ちからくらべ",         "アイテムくらべ",
    "のりこみ回数くらべ", "みちのりくらべ", "トランプ回数くらべ", "全部のバランスくらべ", "お花が咲いた回数くらべ"};

struct Comparison {
  int code;
  int32_t (*ours)(const Pet&);
  int32_t (*theirs)(const VisitRecord&);
  const char* same;
  const char* youHaveMore;
  const char* iHaveMore;
  const char* taunt;
};

// Counts the set bits among the low eight item bits only; for example, items 0x19 count as 3.
int32_t ItemCount(int32_t items) { return std::popcount(static_cast<uint32_t>(items) & 0xFF); }

// Codes 803 to 807 are contests 0 to 4, and 850 to 854 are contests 5 to 9, matching case 813's
// 803 + category and 845 + category. For example, category 7 gives 852, the card-match count.
constexpr Comparison kComparisons[] = {
    {803, [](const Pet& p) { return p.Nakayoshi; }, [](const VisitRecord& r) { return r.Nakayoshi; },
     "なかよしはおなじみたいだね。", "君のほうがなかがいいみたいだね。\nム～。", "僕のほうがなかがいいね。",
     "\nもっとがんばりなよ。"},
    {804, [](const Pet& p) { return p.Stamina; }, [](const VisitRecord& r) { return r.Stamina; },
     "スタミナはおなじみたいだね。", "君のほうがスタミナが多いみたいだね。\nム～。", "僕のほうがスタミナが多いね。",
     "\nもっとがんばりなよ。"},
    {805, [](const Pet& p) { return p.Kashikosa; }, [](const VisitRecord& r) { return r.Kashikosa; },
     "かしこさはおなじみたいだね。", "…君のほうが頭がいいみたいだね。\nム～！", "僕のほうが頭がいいね！",
     "\nもっと勉強しなよ。"},
    {806, [](const Pet& p) { return p.Power; }, [](const VisitRecord& r) { return r.Power; },
     "ちからはおなじみたいだね。", "君のほうがちからが強いみたいだね。\nム～。", "僕のほうがちからが強いね。",
     "\nもっとがんばりなよ。"},
    {807, [](const Pet& p) { return ItemCount(p.Items); }, [](const VisitRecord& r) { return ItemCount(r.Items); },
     "アイテムの数はおなじみたいだね。", "君のほうがアイテムが多いみたいだね。\nム～。", "僕のほうがアイテムが多いね。",
     "\nもっとがんばりなよ。"},
    {850, [](const Pet& p) { return p.JourneyCount; }, [](const VisitRecord& r) { return r.JourneyCount; },
     "あれ？おなじみたいだね。", "君のほうが乗り込んだ回数が\n多いみたいだね。ム～。",
     "僕のほうが多く乗り込んでいる\nみたいだね。", "\nもっとがんばりなよ。"},
    {851, [](const Pet& p) { return p.FarthestStage; }, [](const VisitRecord& r) { return r.FarthestStage; },
     "あれ？おなじみたいだね。", "君のほうが遠くまで行った\nことあるみたいだね。ム～。",
     "僕のほうが遠くまで行っている\nみたいだね。", "\nもっとがんばりなよ。"},
    {852, [](const Pet& p) { return p.CardWins + p.CardLosses; }, [](const VisitRecord& r) { return r.CardMatches; },
     "あれ？おなじみたいだね。", "君のほうがトランプをしているみたいだね。ム～。",
     "僕のほうがトランプをしている\nみたいだね。", "\nなんだ、たいしたことないね。"},
    {853,
     [](const Pet& p) { return OverallScore(p.Nakayoshi, p.Kashikosa, p.Stamina, p.Power, p.FarthestStage, p.Weight); },
     [](const VisitRecord& r) { return r.Score; }, "あれ？おなじみたいだね。",
     "君のほうがバランスはいい\nみたいだね。ム～。", "僕のほうがバランスがいいみたいだね。",
     "\nなんだ、たいしたことないね。"},
    {854, [](const Pet& p) { return p.BloomDays; }, [](const VisitRecord& r) { return r.BloomDays; },
     "あれ？おなじみたいだね。", "君のほうが咲かせた回数が多い\nみたいだね。ム～。",
     "僕のほうが咲かせた回数が多いみたいだね。", "\nなんだ、たいしたことないね。"},
};

struct Gift {
  int bit;
  const char* words;
  int itemCode;
};

// Asked for an item, the visitor takes the first one it lacks that ours has.
constexpr Gift kGifts[] = {
    {kItemScope, "モフスコープをもらうね。", 1},
    {kItemCrystal, "水晶をもらうね。", 2},
    {kItemParasol, "お天気パラソルをもらうね。", 3},
};
constexpr const char* kSameItems = "あれ？\n君が持ってるアイテムは\nぼくも持ってるみたいだね。";

struct Health {
  bool (*holds)(const Pet&);
  const char* words;
};

// The last test that holds decides.
constexpr Health kHealth[] = {
    {[](const Pet& p) { return p.Weight > 40; }, "えーと…\nいいものを食べ過ぎてるね。"},
    {[](const Pet& p) { return p.Weight < 20; }, "えーと…\nちょっと食事がかたよってる\nみたいだよ。"},
    {[](const Pet& p) { return p.Kashikosa < 40; },
     "えーと…\nもっとべんきょうしたほうがいい\nみたいだよ。きついかな？"},
    {[](const Pet& p) { return p.Power < 40; }, "えーと…\nもっとパワーをつけたほうがいい\nみたいだね。"},
    {[](const Pet& p) { return p.Nakayoshi < 40; }, "えーと…\nもっとなかよくしたほうが\nいいみたいだね。"},
};

// Equal figures set Result 2, and higher figures for ours give the displeased pose. Higher figures
// for the guest set Result 1, and if Mismatch is set they add the taunt and make ours angry. Every
// path then moves on to 809.
void Compare(Game& g, const Comparison& c) {
  VisitRecord& r = Guest(g);
  int32_t u = c.ours(g.pet), v = c.theirs(r);
  std::string words = "ちなみにきみとぼくでは\n";
  if (v == u) {
    words += c.same;
    r.Result = 2;
  } else if (v < u) {
    words += c.youHaveMore;
    SetGuestPose(g, 1);
  } else {
    words += c.iHaveMore;
    r.Result = 1;
    if (r.Mismatch != 0) {
      words += c.taunt;
      g.pet.Expression = kFaceAngry;
    }
  }
  FriendSays(g, words);
  Say(g, " ");
  g.pet.FriendPetCode = 809;
}

void GiveItem(Game& g) {
  Pet& p = g.pet;
  VisitRecord& r = Guest(g);
  std::string words = kSameItems;
  if (r.Items != 0x19) {
    for (const Gift& gift : kGifts) {
      // Skips gifts the guest already has and gifts ours lacks. The first one left is taken from
      // our items, its pictures on the main window are hidden, and its code goes into the guest's
      // ItemCode.
      if ((r.Items & gift.bit) || !(p.Items & gift.bit)) continue;
      words = std::string("ありがとう！\nじゃあ") + gift.words;
      r.ItemCode = gift.itemCode;
      p.Items &= ~gift.bit;
      if (gift.bit == kItemScope) g.form1->Hide("ImageItem1");
      if (gift.bit == kItemCrystal) g.form1->Hide("ImageItem4");
      if (gift.bit == kItemParasol) {
        g.form1->Hide("ImageHare");
        g.form1->Hide("ImageAme");
      }
      break;
    }
  }
  FriendSays(g, words);
  p.FriendPetCode = 817;
}

void JudgeHealth(Game& g) {
  const char* words = "えーと…\nあれ？特に問題ないみたいだよ。\nすごいすごい！";
  // Later tests overwrite earlier ones. For example, a pet over weight 40 with Power below 40
  // hears the Power line.
  for (const Health& h : kHealth)
    if (h.holds(g.pet)) words = h.words;
  FriendSays(g, words);
  g.pet.FriendPetCode = 814;
}

}  // namespace

// Picks one of four pictures from the pose and the night flag; any nonzero pose shows the
// displeased picture.
void SetGuestPose(Game& g, int pose) {
  g.pet.GuestPose = pose;
  const bool night = g.pet.Night != 0;
  g.friendWin->SetPicture("Image1",
                          pose ? (night ? "ImageMofuFNO" : "ImageMofuFHO") : (night ? "ImageMofuFN" : "ImageMofuFH"));
}

void FriendPetArrives(Game& g, bool seen) {
  Pet& p = g.pet;
  const VisitRecord& r = Guest(g);
  p.QuestionOpen = false;
  HideAnswers(g);
  ShowVisitBar(g);
  p.VisitLines = 0;
  p.FriendPetAsked = 0;
  p.VisitStep = 0;
  SetGuestPose(g, 0);
  const std::string hello = p.Night ? "こんばんは。" : "こんにちは。";
  const std::string name = ShownName(r.Name);
  // A TripCount of 2 leads to the first-meeting greeting and question 800. Otherwise the guest
  // goes straight to the contest (813), with a cooler greeting when Mismatch is set.
  if (r.TripCount == 2) {
    FriendSays(g, hello + "\n" + name + "の\nところから来ました。");
    Say(g, "どうも、はじめまして！");
    p.FriendPetCode = 800;
  } else if (r.Mismatch != 0) {
    FriendSays(g, hello + "わざわざまた\n" + name + "の\nところから来たよ。");
    Say(g, "…どうもです。");
    p.FriendPetCode = 813;
  } else {
    FriendSays(g, hello + "\n" + name + "の\nところからまた来たよ！");
    Say(g, "わざわざどうもです。");
    p.FriendPetCode = 813;
  }
  p.Visitor = 99;
  p.VisitLine = 0;
  p.IdleCountdown = 30;
  if (!seen) LetKnow(g, name + "のところからともだちがきたよ！");
}

void FriendPetStep(Game& g) {
  Pet& p = g.pet;
  // Runs only once VisitStep has reached 1 and then resets it, so each message waits for a later
  // step.
  if (p.VisitStep < 1) return;
  p.VisitStep = 0;
  // While VisitLine is 0 the talk goes on; case 812 sets it to -1, which leads to the leave-taking
  // below.
  if (p.VisitLine == 0) {
    if (!p.QuestionOpen) {
      p.FriendPetAsked = 0;
    } else if (++p.FriendPetAsked >= kAsksBeforeSilence) {
      p.FriendPetAsked = 0;
      HideAnswers(g);
      SayCode(g, p.SilentCode);
      return;
    }
    SayCode(g, p.FriendPetCode);
    return;
  }
  g.CloseForm(*g.friendWin);
  p.FriendArrival = 0;
  p.Visitor = 0;
  RestoreCareBar(g);
  // The farewell line is 283 after a mismatch and 282 otherwise.
  SayCode(g, Guest(g).Mismatch != 0 ? 283 : 282);
  g.form1->Show("PassMenu");
  // What the guest was given leaves with his password: kept on disk before it shows.
  g.AutoSave();
  g.passWord->Open(TInputPassWord::kShowReturn);
}

void FriendPetGroup(Game& g, int code) {
  Pet& p = g.pet;
  VisitRecord& r = Guest(g);
  for (const Reply& reply : kReplies) {
    if (reply.code != code) continue;
    Answered(g);
    FriendSays(g, reply.guest);
    if (reply.mismatch >= 0) r.Mismatch = reply.mismatch;
    if (reply.pose >= 0) SetGuestPose(g, reply.pose);
    p.FriendPetCode = reply.next;
    return;
  }
  for (const Comparison& c : kComparisons)
    if (c.code == code) return Compare(g, c);
  // The low six bits choose the contest. Bit 0x40 decides between the health question (clear) and
  // the item question (set).
  int category = r.CategoryWord & 0x3F;
  switch (code) {
    case 800:
      GuestAsks(g, "こんごもよろしくね！", 801, 802);
      return;
    case 813:
      if (category >= 10) category = 0;
      FriendSays(g, std::string("きょうは「") + kContests[category] + "」\nをやろうと思ってます。");
      Say(g, "へえ。\nそれはおもしろそうだね。");
      p.Expression = kFaceHappyStill;
      r.Result = 0;
      SetGuestPose(g, 0);
      p.FriendPetCode = category < 5 ? 803 + category : 845 + category;
      return;
    case 809:
      SetGuestPose(g, 0);
      if (!(r.CategoryWord & 0x40)) {
        // FriendPetCode is set first so that a repeat from FriendPetStep asks the health question
        // again through 817.
        p.FriendPetCode = 817;
        GuestAsks(g, "ねえねえ。\n今のけんこうじょうたいを\nぼくがはんだんしてもいい？", 819, 820);
      } else if (p.Items & (kItemScope | kItemCrystal | kItemParasol)) {
        GuestAsks(g, "ねえねえ。\nなにかアイテムもらってもいい？", 810, 811);
      } else {
        FriendSays(g, "なにかアイテムをもらおうと\n思ったんだけど…\nまたのきかいにするね。");
        p.FriendPetCode = 817;
      }
      return;
    case 810:
      Answered(g);
      GiveItem(g);
      return;
    case 817:
      GuestAsks(g, "ねえねえ。\n今のけんこうじょうたいを\nぼくがはんだんしてもいい？", 819, 820);
      return;
    case 819:
      Answered(g);
      JudgeHealth(g);
      return;
    case 814:
      SetGuestPose(g, 0);
      GuestAsks(g, "またきてもいいかな？", 815, 816);
      return;
    case 812:
      if (r.Mismatch == 0) {
        FriendSays(g, "じゃあそろそろ帰ります。\nバイバイ。");
        Say(g, "うん。じゃあね。バイバイ。");
        p.Expression = kFaceHappyStill;
      } else {
        FriendSays(g, "…じゃあ帰るね。");
        Say(g, "はい、じゃあね。");
      }
      p.VisitLine = -1;
      return;
    default:
      return;
  }
}

}  // namespace mofu
