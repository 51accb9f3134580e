#include "sim/tick.h"

#include <string>

#include "core/game.h"
#include "exchange/nameinput.h"
#include "games/cards.h"
#include "games/running.h"
#include "games/study.h"
#include "sim/calendar.h"
#include "sim/catchup.h"
#include "sim/morning.h"
#include "state/lifeclock.h"
#include "talk/speech.h"
#include "talk/talk.h"
#include "world/friendpet.h"
#include "world/friendwin.h"
#include "world/journey.h"
#include "world/opening.h"
#include "world/visits.h"

namespace mofu {

namespace {

std::string TwoDigits(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

bool At(const Pet& p, int hour, int minute) { return p.Hour == hour && p.Minute == minute; }

void Refresh(Form& f, const char* bar, int value, int& shown) {
  if (value == shown) return;
  shown = value;
  f.SetValue(bar, value);
}

// Pairs whose first picture belongs to AnimPhase 1 (home and asleep); the
// others show their first picture at phase 0.
const char* Pair(const Pet& p, const char* a, const char* b, bool firstOnPhase1) {
  bool first = firstOnPhase1 ? p.AnimPhase == 1 : p.AnimPhase == 0;
  return first ? a : b;
}

void Bedtime(Game& g) {
  Pet& p = g.pet;
  if (p.Visitor != 0) {
    GuestPutsBedtimeOff(p, p.Hour, p.Minute);
    return;
  }
  if (p.Whereabouts != kHome) return;
  g.PushDiary(46);
  p.Expression = kFaceNormal;
  p.Whereabouts = kAsleep;
  CloseOpenMiniGame(g);
  if (p.AtWork) {
    SayCode(g, 49);
    return;
  }
  HideAnswers(g);
  p.IdleCountdown = 30;
  p.QuestionOpen = false;
  SayCode(g, 81);
  HideCareBar(g);
  ShowWakeButton(g, true);
}

void Departure(Game& g, int diary, Whereabouts whereabouts, int code) {
  Pet& p = g.pet;
  if (whereabouts == kWalk) CloseOpenMiniGame(g);
  g.PushDiary(diary);
  p.Whereabouts = whereabouts;
  p.Expression = kFaceNormal;
  FriendSlipsAway(g);
  if (p.AtWork) {
    SayCode(g, 48);
    return;
  }
  HideAnswers(g);
  if (whereabouts == kWalk) {
    p.IdleCountdown = 30;
    p.QuestionOpen = false;
  }
  SayCode(g, code);
  HideCareBar(g);
  if (whereabouts == kOuting) CloseOpenMiniGame(g);
}

void WakeUp(Game& g) {
  Pet& p = g.pet;
  g.PushDiary(47);
  p.Whereabouts = kHome;
  NewDay(g);
  if (p.AtWork) {
    SayCode(g, 46);
    return;
  }
  ShowCareBar(g, Lesson::Exercise);
  ShowWakeButton(g, false);
  Say(g, "おはようございます。");
}

void NightReturn(Game& g) {
  Pet& p = g.pet;
  g.PushDiary(50);
  FriendSlipsAway(g);
  p.Whereabouts = kHome;
  if (p.AtWork) {
    SayCode(g, 46);
    return;
  }
  if (p.JinninVisits >= 2 && !(p.Items & kItemParasol))
    SayCode(g, 173);
  else
    Say(g, "ただいま！");
  ShowCareBar(g, Lesson::Study);
}

void DayReturn(Game& g) {
  Pet& p = g.pet;
  g.PushDiary(3);
  p.Whereabouts = kHome;
  FriendSlipsAway(g);
  if (p.AtWork) {
    SayCode(g, 46);
    return;
  }
  if (p.Impostor == 1) {
    JinninWentHome(g);
  } else if (p.Items & kItemScope) {
    Say(g, "ただいま！");
  } else if (p.CardWins + p.CardLosses >= 35 || p.CardWins >= 15 || p.CardBalance >= 6) {
    SayCode(g, 171);
  } else {
    Say(g, "ただいま！");
  }
  ShowCareBar(g);
}

// Returns false when the tick ends here. Without `timed` (the clock is set
// back over time already lived) no drawn time comes due; what holds the
// tick back still does.
bool DailySchedule(Game& g, bool timed) {
  Pet& p = g.pet;
  auto due = [&](int hour, int minute) { return timed && At(p, hour, minute); };
  const bool next = NextShowing(g);
  if (due(p.BedHour, p.BedMinute) && !next) Bedtime(g);
  if (p.FriendArrival != 0) {  // a friend's pet's visit runs its own steps
    FriendPetStep(g);
    return false;
  }
  if (due(21, p.NightOutMinute) && !NextShowing(g) && p.Whereabouts == kHome) Departure(g, 4, kWalk, 82);
  if (due(p.OutHour, p.OutMinute) && !NextShowing(g) && p.Whereabouts == kHome) Departure(g, 2, kOuting, 80);
  if (p.StudyOpen || p.CardsOpen || p.ExerciseOpen) {
    if (p.StudyOpen) Say(g, "　　　　　　　　　　―――　勉強中　―――");
    if (p.CardsOpen) Say(g, "　　　　　　―――　あそんでいます　―――");
    if (p.ExerciseOpen) Say(g, "　　　　　　―――  うんどうちゅう　―――");
    return false;
  }
  if (due(p.WakeHour, p.WakeMinute)) {
    if (p.Whereabouts == kAsleep)
      WakeUp(g);
    else if (NextShowing(g) && !MorningBegun(p))
      NewDay(g);
  }
  if (NextShowing(g)) return false;
  if (due(21, p.NightBackMinute) && p.Whereabouts == kWalk) NightReturn(g);
  if (due(p.BackHour, p.BackMinute) && p.Whereabouts == kOuting) DayReturn(g);
  return true;
}

void DrawPet(Game& g) {
  Pet& p = g.pet;
  p.AnimPhase ^= 1;
  if (p.Whereabouts == kHome && (p.Stamina < 10 || p.Fullness < 3 || p.Insomnia != 0)) p.Expression = kFaceTired;
  if (const char* pic = PetPicture(p)) g.form1->SetPicture("Image1", pic);
  DrawJourney(g);
  if (p.Expression == kFaceTired) p.Expression = kFaceNormal;
}

void PrankDayStep(Game& g) {
  Pet& p = g.pet;
  Form& f = *g.form1;
  // Gone to the castle before Jinnin came: no prank today, and the journey
  // must not stand still behind it.
  if (p.PrankDay == 1 && p.Journey != 0) {
    p.PrankDay = 0;
    return;
  }
  // A friend's pet let in that morning keeps to its own steps, so that its
  // visit (and the refusal to close) ends as on any day; the pet stays in
  // with his guest.
  if (p.FriendArrival != 0) {
    FriendPetStep(g);
  } else if (p.PrankDay == 1 && p.Whereabouts == kHome && At(p, p.OutHour, p.OutMinute) && !NextShowing(g)) {
    // The running tick sends the pet out at the prank day's outing time too,
    // so the prank begins whether or not the program was closed at 10:00.
    Departure(g, 2, kOuting, 80);
  } else if (p.PrankDay == 1 && p.Visitor != 0 && p.Whereabouts != kOuting) {
    // A friend who was here when the day began (he woke the pet early)
    // keeps to his steps, so that his visit ends as on any day.
    VisitStep(g);
    if (p.Visitor >= 1) PlaceFriendWindow(g);
  }
  if (p.PrankDay == 1 && p.Whereabouts == kOuting) {
    f.SetPicture("Image1", p.Night ? "ImageJinninN" : "ImageJinninH");
    SayCode(g, 178);
    f.SetCaption("Label7", "いたずら");
    f.SetValue("ProgressBar2", 22);
    f.SetValue("ProgressBar3", 100);
  }
  if (At(p, p.BackHour, p.BackMinute)) {
    HideNext(g);
    // A pet who never got out (つぎへ was showing at 10:00) has no return
    // to end the prank, so it never starts; at home and awake he has his
    // buttons back, as that つぎへ would have given them.
    if (p.Whereabouts == kHome && p.AtWork == 0 && p.Visitor == 0) RestoreCareBar(g);
    p.Impostor = p.Whereabouts == kOuting ? 1 : 0;
    p.PrankDay = 0;
  }
}

// After the skipped minutes were lived: the clock, the flower and the buttons
// show where the pet is now, and he says what he said last as the tick would
// have had it watched him: where he went, or that he is home again (a guest
// who was here has gone with the bar of his visit).
void AfterSkippedMinutes(Game& g, int lastLeft, bool wasOnJourney) {
  Pet& p = g.pet;
  Form& f = *g.form1;
  f.SetCaption("Label4", std::to_string(p.Clock12 ? p.Hour % 12 : p.Hour));
  f.SetCaption("AmPm", p.Hour < 12 ? "AM" : "PM");
  ShowFlower(g);
  // A journey that ended in those minutes has had its say: the way home or the battle.
  if (lastLeft < 0 || p.Journey != 0 || wasOnJourney) return;
  if (p.Whereabouts != kHome) CloseOpenMiniGame(g);
  if (p.AtWork) return;
  HideAnswers(g);
  p.IdleCountdown = 30;
  p.QuestionOpen = false;
  if (p.Whereabouts == kHome) {
    // What he said coming home waits for つぎへ: Jinnin's day is told. Woken,
    // he has his buttons and says good morning beside it, as the tick has him.
    if (NextShowing(g) && lastLeft != kAsleep) return;
    // Woken with a friend here: his visit keeps the bar until he goes.
    if (p.Visitor != 0) {
      ShowVisitBar(g);
      ShowTalkButton(g, true);
    } else {
      RestoreCareBar(g);
    }
    ShowWakeButton(g, false);
    Say(g, lastLeft == kAsleep ? "おはようございます。" : "ただいま！");
    return;
  }
  HideCareBar(g);
  ShowWorkButton(g, true);
  ShowWakeButton(g, p.Whereabouts == kAsleep);
  SayCode(g, p.Whereabouts == kOuting ? 80 : p.Whereabouts == kAsleep ? 81 : 82);
}

}  // namespace

void CloseOpenMiniGame(Game& g) {
  // The flags go first: a game window that finds its flag clear when it
  // closes accounts nothing.
  g.pet.StudyOpen = g.pet.CardsOpen = g.pet.ExerciseOpen = false;
  for (Form* f : {static_cast<Form*>(g.study), static_cast<Form*>(g.cards), static_cast<Form*>(g.running)})
    g.CloseForm(*f);
}

void JinninWentHome(Game& g) {
  Pet& p = g.pet;
  Form& f = *g.form1;
  ShowNext(g);
  g.plat.SetAppTitle("モフっぴ");
  f.SetFormCaption("モフっぴ");
  f.SetCaption("Label7", "かしこさ");
  Say(g, "ただいま！\nいまジンニン君がコソコソと\n帰っていったけど、なんだったのかな？");
  RescheduleVisit(g);
  p.Impostor = 0;
  f.SetValue("ProgressBar1", p.ShownNakayoshi = p.Nakayoshi);
  f.SetValue("ProgressBar2", p.ShownStamina = p.Stamina);
  f.SetValue("ProgressBar3", p.ShownKashikosa = p.Kashikosa);
}

const char* PetPicture(const Pet& p) {
  const bool rain = p.RainToday != 0;
  const bool night = p.Night != 0;
  if (p.AtWork == 1) {
    if (p.Whereabouts == kHome) {
      if (rain) return Pair(p, "ImageIeIA1", "ImageIeIA2", false);
      return night ? Pair(p, "ImageIeIN1", "ImageIeIN2", false) : Pair(p, "ImageIeIH1", "ImageIeIH2", false);
    }
    if (rain) return Pair(p, "ImageIeNA1", "ImageIeNA2", false);
    return night ? "ImageIeNN" : "ImageIeNH";
  }
  switch (p.Expression) {
    case kFaceHappy:
      if (rain) return Pair(p, "ImageGohanA1", "ImageGohanA2", false);
      return night ? Pair(p, "ImageGohanN1", "ImageGohanN2", false) : Pair(p, "ImageGohanH1", "ImageGohanH2", false);
    case kFaceTired:
      if (rain) return Pair(p, "ImageTukareA", "ImageTukareA2", false);
      return night ? "ImageTukareN" : "ImageTukareH";
    case kFaceAngry:
      if (rain) return Pair(p, "ImageOkoriA", "ImageOkoriA2", false);
      return night ? "ImageOkoriN" : "ImageOkoriH";
    case kFaceHappyStill:
      if (rain) return Pair(p, "ImageGohanA1", "ImageGohanA2", false);
      return night ? "ImageGohanN1" : "ImageGohanH1";
    case kFaceSurprised:
      if (rain) return Pair(p, "ImageIeIA1", "ImageIeIA2", false);
      return night ? "ImageAreN" : "ImageAreH";
    case kFaceSad:
      if (rain) return Pair(p, "ImageKanaA1", "ImageKanaA2", false);
      return night ? "ImageKanaN" : "ImageKanaH";
    default:
      break;
  }
  switch (p.Whereabouts) {
    case kHome:
      if (rain) return Pair(p, "ImageMofuA1", "ImageMofuA2", true);
      return night ? Pair(p, "ImageMofuN1", "ImageMofuN2", true) : Pair(p, "ImageMofuH1", "ImageMofuH2", true);
    case kOuting:
      if (rain) return Pair(p, "ImageSotoA", "ImageSotoA2", false);
      return night ? "ImageSotoN" : "ImageSotoH";
    case kAsleep:
      if (rain) return Pair(p, "ImageNeriA1", "ImageNeriA2", true);
      return night ? Pair(p, "ImageNeriN1", "ImageNeriN2", true) : Pair(p, "ImageNeriH1", "ImageNeriH2", true);
    case kWalk:
      return (night && !rain) ? "ImageSanpo" : nullptr;
    default:
      return nullptr;
  }
}

bool StartupSteps(Game& g) {
  Pet& p = g.pet;
  if (p.StartupState == kStartLoaded) {
    p.StartupState = kStartRunning;
    CatchUp(g);
  }
  if (p.StartupState == kStartRunning) return true;
  switch (p.StartupState) {
    case kStartNewPet:
      g.ShowModal(*g.eventWin);
      break;
    case kStartIntro:
      return false;
    case kStartIntroDone:
      p.StartupState = kStartNameEntry;
      g.ShowModal(*g.nameInput);
      break;
    case kStartNameEntry:
      if (g.plat.IsActiveForm(*g.form1)) g.plat.FocusForm(*g.nameInput, "Edit1");
      break;
    default:
      break;
  }
  return p.StartupState == kStartRunning;
}

void Timer1Timer(Game& g) {
  // Whatever the clock brings, the pet does on his own.
  DoneBy own(g.plat, Initiative::Own);
  Pet& p = g.pet;
  Form& f = *g.form1;
  if (!StartupSteps(g)) return;

  if (p.Impostor != 1) {
    Refresh(f, "ProgressBar1", p.Nakayoshi, p.ShownNakayoshi);
    Refresh(f, "ProgressBar2", p.Stamina, p.ShownStamina);
    Refresh(f, "ProgressBar3", p.Kashikosa, p.ShownKashikosa);
  }

  ClockFields now = g.plat.Now();
  p.Second = now.Second;
  p.Minute = now.Minute;
  p.Hour = now.Hour;
  const bool wasOnJourney = p.Journey != 0;
  int lastLeft = -1;
  const ClockStep step =
      CatchUpSkippedMinutes(g, MinuteOf(now.Year, now.Month, now.Day, now.Hour, now.Minute), &lastLeft);
  if (step == ClockStep::Replayed) AfterSkippedMinutes(g, lastLeft, wasOnJourney);
  // With the clock set back the pet's day waits for it to pass the time he
  // has already lived.
  const bool lived = step == ClockStep::Behind;

  if (p.Second == 0 && (p.Minute == 0 || p.Minute == 30)) p.PlayCount = 0;
  if (p.Paused != 0) return;

  if (p.Visitor != 0 && ++p.VisitTicks >= 20) {
    p.VisitTicks = 0;
    p.VisitStep += 1;
  }

  const bool nightHour = p.Hour >= 18 || p.Hour <= 5;
  if (p.Night == 0 && nightHour) {
    p.Night = 1;
    p.FlowerAsked = 0;
    if (p.Whereabouts == kHome) SwapLesson(g, !p.AtWork);
  } else if (p.Night == 1 && !nightHour) {
    p.Night = 0;
    p.FlowerAsked = 0;
    if (p.Whereabouts == kHome) SwapLesson(g, !p.AtWork);
  }

  if (!lived && At(p, p.WeatherHour, p.WeatherMinute) && p.Second == 0) p.RainToday = p.RainTomorrow;

  if (p.Hour != p.ShownHour) {
    p.ShownHour = p.Hour;
    f.SetCaption("Label4", std::to_string(p.Clock12 ? p.Hour % 12 : p.Hour));
    if (p.Fullness >= 1 && !lived) p.Fullness -= 1;
    // From the hour itself, so that a clock set past noon or midnight shows it too.
    f.SetCaption("AmPm", p.Hour < 12 ? "AM" : "PM");
    if (p.Hour == 0) {
      p.DiaryToday = 0;
      p.Year = now.Year;
      p.Month = now.Month;
      p.Day = now.Day;
      p.Weekday = now.Weekday;
    }
    if (p.Hour == 5 || p.Hour == 6 || p.Hour == 18 || p.Hour == 22) ShowFlower(g);
  }

  // A clock set to another day, without passing midnight: the diary starts that day afresh.
  if (now.Day != p.Day || now.Month != p.Month || now.Year != p.Year) {
    p.DiaryToday = 0;
    p.Year = now.Year;
    p.Month = now.Month;
    p.Day = now.Day;
    p.Weekday = now.Weekday;
  }

  if (p.Minute != p.ShownMinute) {
    if (p.TalkCount >= 2) p.TalkCount = 0;
    p.ShownMinute = p.Minute;
    f.SetCaption("Label8", TwoDigits(p.Minute));
  }

  if (p.PrankDay != 0) {
    PrankDayStep(g);
    return;
  }

  if (p.Journey != 0) p.Whereabouts = kOuting;

  if (p.IdleCountdown != 0) DrawPet(g);

  if (f.IsVisible("KurabePanel")) return;

  if (p.Journey == 0 && p.FriendTrip == 0) {
    if (!DailySchedule(g, !lived)) return;
  }

  if (p.Visitor != 0)
    VisitStep(g);
  else if (!lived && At(p, p.VisitHour, p.VisitMinute))
    StartVisit(g, p.TodayVisitor);
  if (p.Visitor >= 1) PlaceFriendWindow(g);

  if (p.Journey != 0) {
    JourneyTick(g);
    return;
  }
  if (p.AtWork != 0) return;
  TalkTick(g);
}

}  // namespace mofu
