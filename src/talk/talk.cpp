#include "talk/talk.h"

#include "core/game.h"
#include "core/handlers.h"
#include "core/tform1.h"
#include "world/journey.h"

namespace mofu {

namespace {

// The silent codes that close a sequence never count as an ignored question.
bool ExemptSilent(int c) { return (c >= 195 && c <= 199) || c == 417; }

int ChooseRemark(Game& g) {
  Pet& p = g.pet;
  int c = 0;
  int r = g.Rand(17);
  if (r <= 10) {
    c = 1;
    if (p.Insomnia != 0 && g.Rand(9) == 5) c = 64 + g.Rand(5);
  } else if (r == 11) {
    c = 10 + g.Rand(10);
  } else if (r == 12) {
    c = 20 + g.Rand(10);
  } else if (r == 13) {
    c = 50 + g.Rand(9);
  } else if (r == 14) {
    c = 250 + g.Rand(10);
  } else if (r == 15) {
    c = 400 + g.Rand(10);
  } else {
    c = 500 + g.Rand(10);
  }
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
  g.form1->Show("YesCheck");
  g.form1->SetVisible("NoCheck", withNo);
  p.QuestionOpen = true;
  g.PlaySe(4);
  Say(g, text);
  p.YesCode = yes;
  p.NoCode = no;
  p.SilentCode = silent;
}

void Answer(Game& g, int code) {
  g.form1->Hide("YesCheck");
  g.form1->Hide("NoCheck");
  g.pet.MessageCode = code;
  g.pet.IgnoreCount = 0;
  Talk(g);
}

}  // namespace

void Talk(Game& g) {
  Pet& p = g.pet;
  TForm1& f = *g.form1;
  p.Expression = 0;
  f.SetCaption("ParamUpLabel", "");
  f.SetCaption("ParamDownLabel", "");
  f.Hide("ParamUpLabel");
  f.Hide("ParamDownLabel");
  p.IdleCountdown = 30;

  if (p.MessageCode == 0) {
    int c;
    if (p.QuestionOpen) {
      c = p.SilentCode;
      if (!ExemptSilent(c)) {
        p.IgnoreCount += 1;
        if (p.IgnoreCount == 3) c = 194;
      }
      f.Hide("YesCheck");
      f.Hide("NoCheck");
    } else {
      c = ChooseRemark(g);
    }
    p.MessageCode = c;
  }

  const int code = p.MessageCode;
  if (MessageGroup group = GroupFor(code)) group(g, code);
  p.MessageCode = 0;
  p.IdleCountdown = 30;
}

void SayCode(Game& g, int code) {
  g.pet.MessageCode = code;
  Talk(g);
}

void Say(Game& g, std::string_view text) { g.form1->SetCaption("Label3", text); }

void Ask(Game& g, std::string_view text, int yesCode, int noCode, int silentCode) {
  ShowQuestion(g, text, yesCode, noCode, silentCode, true);
}

void AskYesOnly(Game& g, std::string_view text, int yesCode, int noCode, int silentCode) {
  ShowQuestion(g, text, yesCode, noCode, silentCode, false);
}

void ChangeParam(Game& g, int kind, int amount) {
  Pet& p = g.pet;
  TForm1& f = *g.form1;
  auto up = [](int32_t& v, int by) { v = v + by >= 100 ? 100 : v + by; };
  auto down = [](int32_t& v, int by) { v = v + by <= 0 ? 0 : v + by; };
  if (amount >= 0) {
    bool lot = false;
    if (p.FlowerStage == 3 && g.Rand(3) == 1) {
      amount += 1;
      lot = true;
    }
    f.SetCaption("ParamUpLabel", " ");
    f.Show("ParamUpLabel");
    const char* notice = "";
    switch (kind) {
      case 0:
        up(p.Nakayoshi, amount);
        notice = lot ? "なかよしがたくさんあがった！" : "なかよしがあがった！";
        break;
      case 1:
        if (amount == 0) {
          notice = "スタミナがあがったきがした！";
        } else {
          up(p.Stamina, amount);
          notice = lot ? "スタミナがたくさんあがった！" : "スタミナがあがった！";
        }
        break;
      case 2:
        up(p.Kashikosa, amount);
        notice = lot ? "かしこさがたくさんあがった！" : "かしこさがあがった！";
        break;
      case 3:
        up(p.Power, amount);
        notice = lot ? "パワーがたくさんあがった！" : "パワーがあがった！";
        break;
      case 4:
        up(p.Stamina, amount);
        up(p.Power, 1);
        notice = "スタミナとパワーがあがった！";
        break;
      case 5:
        up(p.Stamina, 3);
        up(p.Power, 3);
        up(p.Kashikosa, 3);
        notice = "かしこさとスタミナとパワーがあがった！";
        break;
      case 6:
        up(p.Power, 1);
        up(p.Kashikosa, 1);
        notice = "かしこさとパワーがあがった！";
        break;
      default:
        break;
    }
    f.SetCaption("ParamUpLabel", notice);
    g.PlaySe(2);
    return;
  }
  f.SetCaption("ParamDownLabel", " ");
  f.Show("ParamDownLabel");
  const char* notice = "";
  switch (kind) {
    case 0:
      down(p.Nakayoshi, amount);
      notice = amount < -5 ? "なかよしがたくさんさがった！" : "なかよしがさがった！";
      break;
    case 1:
      down(p.Stamina, amount);
      notice = "スタミナがさがった！";
      break;
    case 2:
      down(p.Kashikosa, amount);
      notice = "かしこさがさがった！";
      break;
    case 3:
      down(p.Power, amount);
      notice = "パワーがさがった！";
      break;
    case 4:
      down(p.Stamina, amount);
      down(p.Power, -1);
      notice = "スタミナとパワーがさがった！";
      break;
    default:
      break;
  }
  f.SetCaption("ParamDownLabel", notice);
  g.PlaySe(3);
}

void TalkTick(Game& g) {
  Pet& p = g.pet;
  if (p.Whereabouts == 2 && p.MessageCode != 81) {
    p.IdleCountdown = static_cast<int8_t>(p.IdleCountdown - 1);
    if (p.IdleCountdown < 0) SayCode(g, 81);
  }
  if (p.Whereabouts == 0 && p.Visitor == 0) {
    p.IdleCountdown = static_cast<int8_t>(p.IdleCountdown - 1);
    if (p.IdleCountdown < 0) Talk(g);
  }
}

void YesCheckClick(Game& g) { Answer(g, g.pet.YesCode); }
void NoCheckClick(Game& g) { Answer(g, g.pet.NoCode); }

void MesNextButtonClick(Game& g) {
  Pet& p = g.pet;
  TForm1& f = *g.form1;
  if (p.Paused != 0) {
    p.Paused += 1;
    if (p.Paused == 15) {
      f.ShowCareButtons();
      p.Paused = 0;
      g.Tick();
      SayCode(g, 179);
    } else {
      BattleStep(g);
    }
    return;
  }
  if (p.PrankDay != 0) {
    if (p.PrankDay <= 4) {
      p.MessageCode = 178;
    } else {
      p.MessageCode = 89;
      p.PrankDay = 0;
      f.Hide("MesNextButton");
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
  f.Hide("MesNextButton");
  p.Whereabouts = 0;
  f.ShowCareButtons();
}

}  // namespace mofu
