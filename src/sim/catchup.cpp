#include "sim/catchup.h"

#include "core/game.h"
#include "sim/calendar.h"
#include "sim/morning.h"
#include "sim/tick.h"
#include "state/lifeclock.h"
#include "talk/meals.h"
#include "talk/speech.h"
#include "talk/talk.h"
#include "world/journey.h"
#include "world/trip.h"
#include "world/visits.h"

namespace mofu {

namespace {

// Lowers a parameter by one; a value that falls below its floor is set back
// to the floor (one already below is lifted to it) and the hunger then bites
// the next one.
bool Lower(int32_t& v, int floor) {
  v -= 1;
  if (v >= floor) return false;
  v = floor;
  return true;
}

class Replay {
 public:
  // Starts at `from`, the last minute already lived.
  Replay(Game& g, const CalendarStamp& from, bool atStart)
      : atStart_(atStart),
        g_(g),
        p_(g.pet),
        f_(*g.form1),
        year_(from.Year),
        month_(from.Month),
        day_(from.Day),
        hour_(from.Hour),
        minute_(from.Minute),
        monthLength_(MonthLength(year_, month_)),
        next_(NextShowing(g)) {
    p_.Weekday = from.Weekday;
  }

  int SimDays() const { return simDays_; }
  // Where he was before he last went out, came home, went to bed or woke;
  // -1 when he stayed where he was.
  int LastLeft() const { return lastLeft_; }

  // Runs `minutes` steps; the last one lands on now.
  void Run(long long minutes, ReplayWalk walk) {
    while (minutes > 0) {
      if (walk == ReplayWalk::SkipQuietMinutes && Quiet()) {
        long long skip = NextBusyMinute() - minute_ - 1;
        if (skip >= minutes) skip = minutes - 1;
        // The half hour passed over resets the play count, as its step would.
        if (minute_ < 30 && minute_ + skip >= 30) p_.PlayCount = 0;
        minute_ += static_cast<int>(skip);
        minutes -= skip;
      }
      Step();
      --minutes;
    }
  }

 private:
  // Nothing happens between the fixed points of an hour unless a draw is
  // due every minute (a snack) or the journey runs.
  bool Quiet() const { return p_.Journey == 0 && !(p_.Fullness < 2 && p_.PocketMoney >= 3); }

  // The next minute of this hour at which something may happen (60 is the
  // turn of the hour). Any time of the day's schedule counts, whatever the
  // pet is doing; a few extra stops cost nothing.
  int NextBusyMinute() const {
    int t = 60;
    auto stop = [&](int h, int m) {
      if (h == hour_ && m > minute_ && m < t) t = m;
    };
    stop(p_.WeatherHour, p_.WeatherMinute);
    stop(p_.VisitHour, p_.VisitMinute);
    stop(p_.OutHour, p_.OutMinute);
    stop(21, p_.NightOutMinute);
    stop(p_.BedHour, p_.BedMinute);
    stop(p_.BackHour, p_.BackMinute);
    stop(21, p_.NightBackMinute);
    stop(p_.WakeHour, p_.WakeMinute);
    return t;
  }

  bool At(int h, int m) const { return hour_ == h && minute_ == m; }

  void Move(Whereabouts to) {
    lastLeft_ = p_.Whereabouts;
    p_.Whereabouts = to;
  }

  void Stamp() { g_.SimClock = DiaryStamp{year_, month_, day_, p_.Weekday, p_.RainTomorrow, hour_, minute_}; }

  void Diary(int code) {
    Stamp();
    g_.PushDiary(code);
  }

  // The routines the replay borrows read the clock from the pet.
  void LendClock() {
    p_.Year = year_;
    p_.Month = month_;
    p_.Day = day_;
    p_.Hour = hour_;
    p_.Minute = minute_;
    Stamp();
  }

  void Hunger() {
    p_.Fullness -= 1;
    if (p_.Fullness >= 0) return;
    p_.Fullness = 0;
    if (p_.Kashikosa < 50) {
      Lower(p_.Weight, 20);
      if (Lower(p_.Stamina, 5) && Lower(p_.Nakayoshi, 5) && Lower(p_.Power, 5)) Lower(p_.Kashikosa, 5);
    } else if (Lower(p_.Nakayoshi, 15)) {
      Lower(p_.Weight, 20);
      if (Lower(p_.Stamina, 5) && Lower(p_.Power, 5)) Lower(p_.Kashikosa, 5);
    }
  }

  void NextHour() {
    p_.PlayCount = 0;
    minute_ = 0;
    if (p_.FriendTrip == 0) Hunger();
    if (++hour_ < 24) return;
    p_.Weekday = p_.Weekday >= 6 ? 0 : p_.Weekday + 1;
    p_.DiaryToday = 0;
    hour_ = 0;
    ++simDays_;
    if (++day_ <= monthLength_) return;
    day_ = 1;
    if (++month_ == 12) {
      month_ = 0;
      ++year_;
    }
    monthLength_ = MonthLength(year_, month_);
  }

  // A guest who was here when the clock jumped stays as he would have while
  // the tick ran: he keeps the pet up, and leaves when the pet goes out or
  // comes home.
  void Schedule() {
    const bool guest = p_.Visitor != 0;
    if (guest && At(p_.BedHour, p_.BedMinute)) GuestPutsBedtimeOff(p_, hour_, minute_);
    // A friend's pet's visit keeps the pet at home.
    if (p_.FriendArrival != 0) return;
    if (p_.Whereabouts == kHome) {
      if (At(p_.OutHour, p_.OutMinute)) {
        Diary(2);
        Move(kOuting);
        FriendSlipsAway(g_);
      } else if (At(21, p_.NightOutMinute)) {
        Diary(4);
        Move(kWalk);
        FriendSlipsAway(g_);
      } else if (!guest && At(p_.BedHour, p_.BedMinute)) {
        Diary(46);
        Move(kAsleep);
      }
    } else if (p_.Whereabouts == kOuting) {
      if (At(p_.BackHour, p_.BackMinute)) {
        p_.PrankDay = 0;
        Move(kHome);
        Diary(3);
        FriendSlipsAway(g_);
        if (jinninLeaves_) {
          jinninLeaves_ = false;
          LendClock();
          JinninWentHome(g_);
          ShowCareBar(g_);
          next_ = true;
        }
      }
    } else if (p_.Whereabouts == kWalk) {
      if (At(21, p_.NightBackMinute)) {
        Move(kHome);
        Diary(50);
        FriendSlipsAway(g_);
      }
    } else if (p_.Whereabouts == kAsleep) {
      if (At(p_.WakeHour, p_.WakeMinute)) WakeUp();
    }
  }

  void WakeUp() {
    Diary(47);
    Move(kHome);
    LendClock();
    NewDay(g_);
  }

  // The wake-up minute while つぎへ shows. Asleep, he wakes as on any morning.
  // Awake, waking from a machine sleep, the morning begins his day as the
  // running tick begins it, keeping its outing for after つぎへ. At a start
  // only the first does, with no outing that day, so no prank either: nothing
  // would end its first phase.
  void MorningWithNext() {
    if (p_.Whereabouts == kAsleep) return WakeUp();
    if (atStart_ && wokeWithNext_) return;
    LendClock();
    if (MorningBegun(p_)) return;
    NewDay(g_);
    if (atStart_) {
      p_.OutHour = p_.BackHour = -1;
      p_.PrankDay = 0;
    }
    simDays_ = -1;
    wokeWithNext_ = true;
  }

  // A prank that never began (he stayed in at its outing time) ends at its
  // return time, as the running tick ends it: left set, it would hold the
  // tick from his bedtime and the next day. A つぎへ still showing goes with
  // it, and at home he has his buttons back.
  void GiveUpPrank() {
    p_.PrankDay = 0;
    p_.Impostor = 0;
    HideNext(g_);
    next_ = false;
    if (p_.Whereabouts == kHome && p_.AtWork == 0 && p_.Visitor == 0) RestoreCareBar(g_);
  }

  // Jinnin's prank under way (his lines wait for つぎへ while the pet is out)
  // ends at the return time as the running tick ends it: the pet comes home
  // and tells of Jinnin, and that line waits for つぎへ.
  void EndPrank() {
    HideNext(g_);
    next_ = false;
    p_.Impostor = 1;
    p_.PrankDay = 0;
    jinninLeaves_ = true;
  }

  void Step() {
    if (++minute_ == 30) p_.PlayCount = 0;
    if (minute_ == 60) NextHour();

    if (minute_ == 0 && (hour_ == 6 || hour_ == 18)) p_.FlowerAsked = 0;
    if (At(p_.WeatherHour, p_.WeatherMinute)) p_.RainToday = p_.RainTomorrow;
    // Nobody watched the visit: the friend tries again an hour later.
    if (At(p_.VisitHour, p_.VisitMinute)) {
      p_.VisitHour = p_.VisitHour + 1 == 24 ? 0 : p_.VisitHour + 1;
      if (p_.VisitHour >= 1 && p_.VisitHour <= 5) p_.VisitHour = -1;
      p_.VisitMinute = g_.Rand(30) + 20;
    }
    if (p_.Journey != 0) {
      LendClock();
      const unsigned rev = f_.Rev();
      JourneyTick(g_);
      // The journey's end may leave つぎへ showing.
      if (f_.Rev() != rev) next_ = NextShowing(g_);
      return;
    }
    if (p_.PrankDay == 1 && p_.Whereabouts != kOuting && At(p_.BackHour, p_.BackMinute)) GiveUpPrank();
    if (p_.PrankDay >= 2 && At(p_.BackHour, p_.BackMinute)) EndPrank();
    if (!next_) {
      // A pet at a friend's computer keeps no schedule at home.
      if (p_.FriendTrip <= 0) Schedule();
    } else if (p_.FriendTrip == 0 && At(p_.WakeHour, p_.WakeMinute)) {
      MorningWithNext();
    }
    // A hungry pet with pocket money buys himself a snack.
    if (p_.Fullness < 2 && p_.PocketMoney >= 3 && g_.Rand(8) == 1 && p_.Whereabouts != kAsleep) {
      p_.Fullness = p_.Fullness + 10 > 30 ? 30 : p_.Fullness + 10;
      p_.Weight = p_.Weight + 2 > 100 ? 100 : p_.Weight + 2;
      p_.PocketMoney -= 3;
      if (p_.Nakayoshi > 5) p_.Nakayoshi = p_.Nakayoshi - 2 < 5 ? 5 : p_.Nakayoshi - 2;
      Diary(53);
    }
  }

  const bool atStart_;  // the replay of a start, not of a machine sleep
  Game& g_;
  Pet& p_;
  Form& f_;
  int year_, month_, day_, hour_, minute_;
  int monthLength_;
  int simDays_ = 0;
  bool next_;
  bool wokeWithNext_ = false;
  int lastLeft_ = -1;
  bool jinninLeaves_ = false;
};

// ジンニン plays the pet while the pet is out.
void ShowPrank(Game& g) {
  Form& f = *g.form1;
  g.plat.SetAppTitle("ジンニっぴ ");
  f.SetFormCaption("ジンニっぴ");
  f.SetCaption("Label7", "いたずら");
  ShowWorkButton(g, false);
  ShowTalkButton(g, false);
  // なかよし keeps the pet's own value, as through the prank it did.
  f.SetValue("ProgressBar1", g.pet.ShownNakayoshi = g.pet.Nakayoshi);
  f.SetValue("ProgressBar2", 22);
  f.SetValue("ProgressBar3", 100);
}

// The pet as saved, nothing said and nothing changed: only the buttons, menus
// and pictures are set to fit where he is.
// The button bar for where he is: the work bar at work, else away or asleep
// no care buttons (the work button stays, and the wake button for a sleeper).
void ShowBarForWhereHeIs(Game& g) {
  const Pet& p = g.pet;
  if (p.AtWork) {
    ShowWorkBar(g);
  } else if (p.Whereabouts != kHome) {
    HideCareBar(g);
    ShowWorkButton(g, true);
    if (p.Whereabouts == kAsleep) ShowWakeButton(g, true);
  }
}

void ResumeAsSaved(Game& g) {
  const Pet& p = g.pet;
  ShowBarForWhereHeIs(g);
  ShowFoodChoice(g);
  if (p.AlwaysOnTop) g.ApplyTopMost();
  if (p.Impostor && p.Whereabouts == kOuting) ShowPrank(g);
  ShowFlower(g);
}

void Greet(Game& g, int simDays) {
  Pet& p = g.pet;
  if (!NextShowing(g)) {
    if (p.Whereabouts == kOuting) {
      if (p.FriendTrip != 0) {
        SayCode(g, 87);
        ShowTripMenus(g, true);
      } else {
        SayCode(g, p.Impostor ? 89 : 80);
      }
    }
    if (p.Whereabouts == kAsleep) SayCode(g, 81);
    if (p.Whereabouts == kWalk) SayCode(g, 82);
    if (p.Journey != 0) SayCode(g, 84);
    if (p.Whereabouts == kHome) SayCode(g, simDays >= 3 ? 39 : 38);
  }

  ShowBarForWhereHeIs(g);
  if (p.AtWork) SayCode(g, p.Whereabouts == kHome ? 46 : p.Whereabouts == kAsleep ? 49 : 48);

  SelectFood(g, p.FoodChoice & 7);
  if (p.AlwaysOnTop) g.ApplyTopMost();

  if (p.Impostor) {
    if (p.Whereabouts == kHome) {
      SayCode(g, 177);
    } else if (p.Whereabouts == kOuting) {
      p.VisitHour = -1;
      p.AtWork = 0;
      ShowPrank(g);
    } else {
      // Asleep or out with the dog: Jinnin's day ended while nobody
      // watched, and no return would end it now.
      p.Impostor = 0;
    }
  }
  ShowFlower(g);
  // The rain has watered the flower.
  if (p.RainToday) p.DayWaterings = p.NightWaterings = 1;
}

}  // namespace

long long MinutesBetween(int year1, int month1, int day1, int hour1, int minute1, int year2, int month2, int day2,
                         int hour2, int minute2) {
  return MinuteOf(year2, month2, day2, hour2, minute2) - MinuteOf(year1, month1, day1, hour1, minute1);
}

void CatchUp(Game& g, ReplayWalk walk) {
  Pet& p = g.pet;
  // Now is the clock as read when the pet was loaded.
  const int year = p.Year, month = p.Month, day = p.Day, hour = p.Hour, minute = p.Minute, weekday = p.Weekday;
  const long long now = MinuteOf(year, month, day, hour, minute);
  const bool stampOk = ValidStamp(p.SaveYear, p.SaveMonth, p.SaveDay, p.SaveHour, p.SaveMinute);
  const long long saved = stampOk ? MinuteOf(p.SaveYear, p.SaveMonth, p.SaveDay, p.SaveHour, p.SaveMinute) : now;
  // A clock behind the save does not take back the time already lived.
  p.LivedUntil = now > saved ? now : saved;
  RecallMorning(p, saved);
  // A battle saved half-way goes on from its line; it stood still meanwhile,
  // as it does while it waits for つぎへ.
  if (ResumeBattle(g) || p.NoCatchUp) return ResumeAsSaved(g);
  int simDays = 0;
  // The clock set back (a save from the future) or a save stamp that is no
  // date at all: the pet resumes as saved.
  if (stampOk && ValidStamp(year, month, day, hour, minute) && now > saved) {
    // The window starts with every button; on the journey he had none, so
    // that a journey ending in the replay leaves the bar as it would have.
    if (p.Journey != 0) ShowBarForWhereHeIs(g);
    Replay replay(g, CalendarStamp{p.SaveYear, p.SaveMonth, p.SaveDay, p.SaveWeekday, p.SaveHour, p.SaveMinute}, true);
    g.CatchingUp = true;
    replay.Run(now - saved, walk);
    g.CatchingUp = false;
    simDays = replay.SimDays();
    p.Year = year;
    p.Month = month;
    p.Day = day;
    p.Hour = hour;
    p.Minute = minute;
    p.Weekday = weekday;
  }
  Greet(g, simDays);
}

ClockStep CatchUpSkippedMinutes(Game& g, long long now, int* lastLeft) {
  if (lastLeft) *lastLeft = -1;
  Pet& p = g.pet;
  // Set back, the clock has to pass the last minute lived, which the tick
  // before the set-back has lived already.
  if (p.LivedUntil >= 0 && (now < p.LivedUntil || (now == p.LivedUntil && p.ClockSetBack))) {
    p.ClockSetBack = true;
    return ClockStep::Behind;
  }
  p.ClockSetBack = false;
  if (p.LivedUntil < 0 || now <= p.LivedUntil + 1) {
    p.LivedUntil = now;
    return ClockStep::Live;
  }
  const long long from = p.LivedUntil;
  p.LivedUntil = now;
  // The battle counts its own lines; the minutes it slept through are gone.
  if (p.Paused != 0) return ClockStep::Live;
  const int hour = p.Hour, minute = p.Minute, second = p.Second;
  Replay replay(g, StampOf(from), false);
  g.CatchingUp = true;
  replay.Run(now - from - 1, ReplayWalk::SkipQuietMinutes);
  g.CatchingUp = false;
  if (lastLeft) *lastLeft = replay.LastLeft();
  const CalendarStamp n = StampOf(now);
  p.Year = n.Year;
  p.Month = n.Month;
  p.Day = n.Day;
  p.Weekday = n.Weekday;
  p.Hour = hour;
  p.Minute = minute;
  p.Second = second;
  // The minute before now is lived; the tick lives now itself.
  p.ShownHour = StampOf(now - 1).Hour;
  return ClockStep::Replayed;
}

}  // namespace mofu
