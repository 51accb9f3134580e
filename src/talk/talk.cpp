/*
 * Turns message codes into the pet's lines and keeps the talk state on g.pet. Talk is the hub: it
 * says the pending MessageCode through the route FindMessage gives, or, with none pending, takes
 * an open question's silent code or a remark of the pet's own. Ask and AskYesOnly store three
 * answer codes, and the answer clicks or TalkTick's countdown later feed one of them back into
 * Talk. ChangeParam moves parameters within 0..100 with a notice, and MesNextButtonClick steps
 * whichever sequence holds つぎへ.
 */
#include "talk/talk.h"

#include <cstdint>

#include "core/game.h"
#include "sim/tick.h"
#include "talk/heads_up.h"
#include "talk/speech.h"
#include "world/journey.h"

namespace mofu {

namespace {

// The silent codes that close a sequence never count as an ignored question.
bool ExemptSilent(int c) { return (c >= 195 && c <= 199) || c == 417; }

struct RemarkRange {
  int first, count;
};

// Draws 11..16 of rand() % 17, in order; 50..58 leaves out 59, the castle.
constexpr RemarkRange kRemarkRanges[6] = {{10, 10}, {20, 10}, {50, 9}, {250, 10}, {400, 10}, {500, 10}};

// Later checks override earlier ones. A draw of 0..10 with Insomnia set becomes 64..68 one time in
// nine. Fullness 5 or less gives 30..32 two times in five, or only 30 at Fullness 4 or 5, and
// otherwise code 2, 3 or 4. Five or more WakeUps override everything with 180..189.
int ChooseRemark(Game& g) {
  Pet& p = g.pet;
  const int r = g.Rand(kRemarkDraws);
  int c = RemarkForDraw(g, r);
  if (r <= 10 && p.Insomnia != 0 && g.Rand(9) == 5) c = 64 + g.Rand(5);
  if (p.Fullness <= 5) {
    int d = g.Rand(5);
    if (d <= 1)
      c = p.Fullness < 4 ? 30 + g.Rand(3) : 30;
    else
      c = d;
  }
  if (p.WakeUps >= 5) c = 180 + g.Rand(10);
  return c;
}

void ShowQuestion(Game& g, std::string_view text, int yes, int no, int silent, bool withNo) {
  Pet& p = g.pet;
  ShowAnswers(g, withNo);
  p.QuestionOpen = true;
  g.PlaySe(kSeQuestion);
  Say(g, text);
  LetKnow(g, text);
  p.YesCode = yes;
  p.NoCode = no;
  p.SilentCode = silent;
}

// Resetting IgnoreCount means code 194 needs three ignored questions with no answer between them.
void Answer(Game& g, int code) {
  HideAnswers(g);
  g.pet.MessageCode = code;
  g.pet.IgnoreCount = 0;
  Talk(g);
}

}  // namespace

// draw must be 0..16. Draws of 11 and up index the table from 0, so draw 14 reads {250, 10} and
// gives 250..259.
int RemarkForDraw(Game& g, int draw) {
  if (draw <= 10) return 1;
  const RemarkRange& range = kRemarkRanges[draw - 11];
  return range.first + g.Rand(range.count);
}

void Talk(Game& g) {
  Pet& p = g.pet;
  p.Expression = kFaceNormal;
  ClearNotices(g);
  p.IdleCountdown = 30;

  if (p.MessageCode == 0) {
    int c;
    if (p.QuestionOpen) {
      c = p.SilentCode;
      // The third ignored question in a row says 194 instead of its silent code.
      if (!ExemptSilent(c)) {
        p.IgnoreCount += 1;
        if (p.IgnoreCount == 3) c = 194;
      }
      HideAnswers(g);
    } else {
      c = ChooseRemark(g);
    }
    p.MessageCode = c;
  }

  const int code = p.MessageCode;
  // Codes nobody answers say nothing.
  if (const MessageRoute* r = FindMessage(g, code)) r->group(g, code);
  p.MessageCode = 0;
  p.IdleCountdown = 30;
}

void SayCode(Game& g, int code) {
  g.pet.MessageCode = code;
  Talk(g);
}

void Ask(Game& g, std::string_view text, int yesCode, int noCode, int silentCode) {
  ShowQuestion(g, text, yesCode, noCode, silentCode, true);
}

void AskYesOnly(Game& g, std::string_view text, int yesCode, int noCode, int silentCode) {
  ShowQuestion(g, text, yesCode, noCode, silentCode, false);
}

namespace {

// INT32_MIN is never a real step, so it marks a step that takes the caller's amount.
constexpr int kAmount = INT32_MIN;  // the amount the caller gives

struct Step {
  int32_t Pet::*field;
  int by;  // or kAmount
};

struct ParamChange {
  Step steps[3];
  const char* notice;
  const char* lotNotice;             // raised with the flower's bonus, or lowered by more than 5
  const char* zeroNotice = nullptr;  // raised by nothing: the notice alone
};

constexpr ParamChange kRaises[] = {
    {{{&Pet::Nakayoshi, kAmount}}, "なかよしがあがった！", "なかよしがたくさんあがった！"},
    {{{&Pet::Stamina, kAmount}},
     "スタミナがあがった！",
     "スタミナがたくさんあがった！",
     "スタミナがあがったきがした！"},
    {{{&Pet::Kashikosa, kAmount}}, "かしこさがあがった！", "かしこさがたくさんあがった！"},
    {{{&Pet::Power, kAmount}}, "パワーがあがった！", "パワーがたくさんあがった！"},
    {{{&Pet::Stamina, kAmount}, {&Pet::Power, 1}}, "スタミナとパワーがあがった！", nullptr},
    {{{&Pet::Stamina, 3}, {&Pet::Power, 3}, {&Pet::Kashikosa, 3}}, "かしこさとスタミナとパワーがあがった！", nullptr},
    {{{&Pet::Power, 1}, {&Pet::Kashikosa, 1}}, "かしこさとパワーがあがった！", nullptr},
};

// Only five kinds lower. Lowering kParamAll or kParamKashikosaPower falls outside the table and
// changes nothing.
constexpr ParamChange kLowerings[] = {
    {{{&Pet::Nakayoshi, kAmount}}, "なかよしがさがった！", "なかよしがたくさんさがった！"},
    {{{&Pet::Stamina, kAmount}}, "スタミナがさがった！", nullptr},
    {{{&Pet::Kashikosa, kAmount}}, "かしこさがさがった！", nullptr},
    {{{&Pet::Power, kAmount}}, "パワーがさがった！", nullptr},
    {{{&Pet::Stamina, kAmount}, {&Pet::Power, -1}}, "スタミナとパワーがさがった！", nullptr},
};

// Applies the steps, each value held within 0..100, and returns the notice.
template <size_t N>
const char* Apply(Pet& p, const ParamChange (&table)[N], int kind, int amount, bool lot) {
  if (kind < 0 || kind >= static_cast<int>(N)) return "";
  const ParamChange& c = table[kind];
  // Only the Stamina raise has a zero notice: raising it by 0 changes nothing.
  if (c.zeroNotice && amount == 0) return c.zeroNotice;
  for (const Step& s : c.steps) {
    if (!s.field) break;
    int32_t& v = p.*s.field;
    const int by = s.by == kAmount ? amount : s.by;
    // Each sum is clamped, so Stamina 98 raised by 5 becomes 100 and Power 0 lowered by 1 stays 0.
    if (by >= 0)
      v = v + by >= 100 ? 100 : v + by;
    else
      v = v + by <= 0 ? 0 : v + by;
  }
  return (lot && c.lotNotice) ? c.lotNotice : c.notice;
}

}  // namespace

void ChangeParam(Game& g, ParamKind kind, int amount) {
  Pet& p = g.pet;
  if (amount >= 0) {
    bool lot = false;
    // At flower stage 3, one time in three, the raise grows by one and shows the たくさん notice where
    // the kind has one. A Stamina raise of 0 then becomes a real raise of 1.
    if (p.FlowerStage == 3 && g.Rand(3) == 1) {
      amount += 1;
      lot = true;
    }
    ShowNotice(g, Notice::Up, Apply(p, kRaises, kind, amount, lot));
    g.PlaySe(kSeParamUp);
    return;
  }
  // Lowering by more than 5, say -6, picks the lot notice, which only Nakayoshi has.
  ShowNotice(g, Notice::Down, Apply(p, kLowerings, kind, amount, amount < -5));
  g.PlaySe(kSeParamDown);
}

void TalkTick(Game& g) {
  Pet& p = g.pet;
  // The countdown starts from the 30 that Talk leaves. On the 31st tick it falls below 0 and a
  // line is said, which sets it back to 30.
  if (p.Whereabouts == kAsleep && p.MessageCode != 81) {
    p.IdleCountdown = static_cast<int8_t>(p.IdleCountdown - 1);
    if (p.IdleCountdown < 0) SayCode(g, 81);
  }
  if (p.Whereabouts == kHome && p.Visitor == 0) {
    p.IdleCountdown = static_cast<int8_t>(p.IdleCountdown - 1);
    if (p.IdleCountdown < 0) Talk(g);
  }
}

void YesCheckClick(Game& g) { Answer(g, g.pet.YesCode); }
void NoCheckClick(Game& g) { Answer(g, g.pet.NoCode); }

void MesNextButtonClick(Game& g) {
  Pet& p = g.pet;
  if (p.Paused != 0) {
    p.Paused += 1;
    if (p.Paused == 15) {
      RestoreCareBar(g);
      p.Paused = 0;
      Timer1Timer(g);
      SayCode(g, 179);
    } else {
      BattleStep(g);
    }
    return;
  }
  // Jinnin's lines begin with the pet out; つぎへ on a prank morning before
  // that ends whatever it ended, as on any day.
  if (p.PrankDay >= 2) {
    if (p.PrankDay <= 4) {
      p.MessageCode = 178;
    } else {
      p.MessageCode = 89;
      p.PrankDay = 0;
      HideNext(g);
      p.VisitHour = -1;
      p.Impostor = 1;
    }
    Talk(g);
    return;
  }
  if (p.FriendTrip == -1) {
    p.FriendTrip = 0;
    SayCode(g, 176);
    return;
  }
  p.Journey = 0;
  HideNext(g);
  p.Whereabouts = kHome;
  RestoreCareBar(g);
}

}  // namespace mofu
