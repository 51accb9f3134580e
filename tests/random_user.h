#pragma once
// A year of a pet's life with a random user: time passes in ticks and jumps,
// the user clicks whatever is shown and enabled, types passwords, answers or
// ignores questions, opens and closes windows and restarts the program. After
// every step the pet's invariants and a way forward are checked.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/form.h"
#include "core/game.h"
#include "life_harness.h"
#include "password_maker.h"
#include "program/program.h"
#include "sim/tick.h"
#include "state/namecode.h"
#include "state/savefile.h"
#include "talk/speech.h"

namespace mofu {

struct YearReport {
  long long steps = 0, clicks = 0, restarts = 0, kills = 0, closesRefused = 0, modals = 0, friendPets = 0;
  long long daysLived = 0;
  // The stretches aimed at the battle, the eleventh day and the morning caller.
  long long battles = 0, sessionsEndedInBattle = 0, journeysEndedOnAnEve = 0, morningCallers = 0;
  std::vector<std::string> findings;
};

class RandomUser : public SeededPlatform {
 public:
  // Forty visit steps of ten seconds: more than the longest visit with every
  // question left unanswered.
  static constexpr int kLongestVisitTicks = 40 * 20;

  explicit RandomUser(uint32_t seed, std::filesystem::path dir)
      : SeededPlatform(seed * 2654435761u + 1), user_(seed), dir_(std::move(dir)) {
    friendCode_ = NameCodeText(MakeNameCode("\x82\xd9\x82\xa9", [this] { return Pick(20); }));
  }

  YearReport report;
  std::FILE *trace = nullptr;  // one line per stretch of life, for reproducing a finding

  // Lives `days` days from the clock's current time.
  void Live(int days) {
    const time_t end = ClockSeconds(clock) + static_cast<time_t>(days) * 24 * 3600;
    Start();
    while (ClockSeconds(clock) < end && report.findings.size() < 20) {
      int r = Pick(1000);
      if (trace) Trace(r);
      // The battle waits for つぎへ, and meanwhile the session may end.
      if (g_->pet.Paused != 0 && Pick(3) == 0) {
        EndQuietly();
        continue;
      }
      if (r < 8) {
        SendToTheCastle();
      } else if (r < 24) {
        EarlyCaller();
      } else if (r < 700) {
        ActiveMinutes(1 + Pick(5));
      } else if (r < 950) {
        IdleMinutes(10 + Pick(480));
      } else if (r < 960) {
        // The machine sleeps and wakes: the running program finds its clock
        // minutes or hours on.
        AdvanceClock(*this, 60LL * (2 + Pick(600)));
        ActiveMinutes(1);
      } else if (r < 985) {
        // Closed for minutes, hours, or now and then for days.
        Restart(Pick(8) == 0 ? 60 * 24 * (1 + Pick(14)) : Pick(600));
      } else if (r < 990) {
        Kill(Pick(2000));
      } else if (r < 995) {
        // The machine's clock is set back by a few hours while the pet runs.
        AdvanceClock(*this, -60LL * (30 + Pick(300)));
        IdleMinutes(5);
      } else {
        IdleMinutes(60 * 24 * (1 + Pick(3)));
      }
    }
    report.daysLived = g_ ? g_->pet.DayCount : 0;
  }

  // The platform: questions are answered at random, modal windows run a
  // nested loop of the same random user, nothing is recorded.
  MsgResult MessageBox(const std::string &text, const std::string &, MsgIcon, MsgButtons buttons) override {
    lastBox_ = text;
    if (buttons == MsgButtons::YesNo) return Pick(3) == 0 ? MsgResult::No : MsgResult::Yes;
    return MsgResult::Ok;
  }
  void ShowForm(Form &) override {}
  void HideForm(Form &) override {}
  void PlayWave(const std::string &) override {}
  bool PlayMidi(const std::string &) override { return true; }
  void StopMidi() override {}
  void ShowModal(Form &f) override {
    if (!g_ || depth_ >= 3) return;
    ++depth_;
    ++report.modals;
    // Timers fire and the user acts on the modal window only, until it closes.
    for (int i = 0; f.Visible() && !quit && i < 20000; ++i) {
      Wait500();
      if (Pick(4) != 0) Act(f);
      if (Pick(50) == 0) Close(f);
    }
    if (f.Visible() && !quit) Found("the modal window " + f.Name() + " could not be left in 10000 s");
    --depth_;
  }

 private:
  std::mt19937 user_;
  std::filesystem::path dir_;
  std::unique_ptr<Program> g_;
  std::string friendCode_, lastBox_;
  std::set<std::string> seen_;
  int depth_ = 0;
  int half_ = 0;
  int nextPresses_ = 0;  // つぎへ pressed while it stayed up
  int guestTicks_ = 0;
  bool guestWasHere_ = false;  // ticks a guest has been here with nothing waiting for the user
  int guestFound_ = -1;        // where a guest saw the pet at the last tick; -1 with nobody here
  std::vector<uint8_t> lastSave_;
  bool eveJourney_ = false;  // the journey is to end on the eve of an eleventh day
  bool battleOwed_ = false;  // a first battle has begun: its victory is owed
  bool inBattle_ = false, onJourney_ = false;

  void Trace(int r) {
    const Pet &p = g_->pet;
    std::fprintf(trace,
                 "%04d-%02d-%02d %02d:%02d:%02d r%-3d start%d where%d day%d "
                 "bed %d:%02d wake %d:%02d visitor%d arrival%d line%d code%d trip%d q%d%s "
                 "journey%d/%d battle%d atwork%d impostor%d next%d shown:",
                 clock.Year + 1900, clock.Month + 1, clock.Day, clock.Hour, clock.Minute, clock.Second, r,
                 p.StartupState, p.Whereabouts, p.DayCount, p.BedHour, p.BedMinute, p.WakeHour, p.WakeMinute, p.Visitor,
                 p.FriendArrival, p.VisitLine, p.FriendPetCode, p.FriendTrip, p.QuestionOpen ? 1 : 0,
                 g_->form1->IsVisible("YesCheck") ? "y" : "", p.Journey, p.JourneyStage, p.Paused, p.AtWork, p.Impostor,
                 g_->form1->IsVisible("MesNextButton") ? 1 : 0);
    for (Form *f : g_->Forms())
      if (f->Visible()) std::fprintf(trace, " %s", f->Name().c_str());
    std::fprintf(trace, "\n");
  }

  int Pick(int n) { return static_cast<int>(user_() % static_cast<uint32_t>(n)); }

  // Each kind of fault is listed once, where it first showed.
  void Found(const std::string &what) {
    if (!seen_.insert(what).second) return;
    std::string when = std::to_string(clock.Year + 1900) + "-" + std::to_string(clock.Month + 1) + "-" +
                       std::to_string(clock.Day) + " " + std::to_string(clock.Hour) + ":" +
                       std::to_string(clock.Minute);
    report.findings.push_back(when + " step " + std::to_string(report.steps) + ": " + what);
  }

  void Start() {
    tray = true;
    quit = false;
    g_ = std::make_unique<Program>(*this, dir_);
    g_->FirstShow();
    Check();
  }

  // Timers of every window fire as the shell's would over half a second.
  void Wait500() {
    half_ ^= 1;
    if (half_) AdvanceClock(*this, 1);
    for (Form *f : g_->Forms()) {
      for (const Timer &t : f->Timers()) {
        if (!t.Enabled || t.Interval <= 0) continue;
        int times = t.Interval < 500 ? 500 / t.Interval : (t.Interval == 500 || half_) ? 1 : 0;
        for (int i = 0; i < times && f->TimerEnabled(t.Name); ++i) f->TimerFired(t.Name);
      }
    }
    GuestStays();
    ++report.steps;
  }

  // A guest keeps the program from closing: that may last one visit, never
  // more, however little the user does. Ticks that wait for his click (つぎへ,
  // a game, the comparison panel) do not count.
  void GuestStays() {
    const Pet &p = g_->pet;
    if (p.FriendArrival != 0 && !guestWasHere_) ++report.friendPets;
    guestWasHere_ = p.FriendArrival != 0;
    const bool waitsForUser =
        NextShowing(*g_) || p.StudyOpen || p.CardsOpen || p.ExerciseOpen || g_->form1->IsVisible("KurabePanel");
    GuestSeesThePetStay();
    if (p.Visitor == 0) {
      guestTicks_ = 0;
    } else if (!waitsForUser && ++guestTicks_ == kLongestVisitTicks) {
      Found("a guest (visitor " + std::to_string(p.Visitor) + ", line " + std::to_string(p.VisitLine) + ", code " +
            std::to_string(p.FriendPetCode) + ") stayed longer than a whole visit");
    }
  }

  // Whatever sends the pet out or brings him home ends a guest's visit, and
  // no bedtime comes while a guest is here. Waking up is the one change of
  // place a guest may see.
  void GuestSeesThePetStay() {
    const Pet &p = g_->pet;
    const int where = p.Journey != 0 ? kOuting : p.Whereabouts;
    if (p.Visitor == 0) {
      guestFound_ = -1;
      return;
    }
    if (guestFound_ >= 0 && where != guestFound_ && !(guestFound_ == kAsleep && where == kHome)) {
      const std::string who = "visitor " + std::to_string(p.Visitor);
      if (guestFound_ == kHome && where == kAsleep)
        Found("the pet went to bed with a guest (" + who + ") here");
      else if (guestFound_ == kHome)
        Found("the pet went out and left a guest (" + who + ") in his room");
      else
        Found("the pet came home to a guest (" + who + ") still waiting for him");
    }
    guestFound_ = where;
  }

  // The user sits at the desk: half-second ticks, an action now and then.
  void ActiveMinutes(int minutes) {
    for (int i = 0; i < minutes * 120; ++i) {
      Wait500();
      if (quit) Ended();
      if (Pick(6) == 0) {
        if (!g_->form1->Visible() && Pick(3) == 0) {
          // Back from the tray.
          Pick(2) ? g_->TrayClicked() : g_->TrayDoubleClicked();
          continue;
        }
        std::vector<Form *> open;
        for (Form *f : g_->Forms())
          if (f->Visible()) open.push_back(f);
        if (open.empty()) open.push_back(g_->form1);
        Form &f = *open[Pick(static_cast<int>(open.size()))];
        if (&f != g_->form1 && Pick(8) == 0)
          Close(f);
        else
          Act(f);
        Check();
      }
    }
    if (quit) Ended();
    Check();
  }

  // The program ended itself (its exit menu): the user starts it again later.
  void Ended() {
    quit = false;
    ++report.restarts;
    Reopen(Pick(600), "after the exit menu");
  }

  // Nobody at the desk: the program runs, a tick every 15 seconds is enough
  // for everything that happens by the minute.
  void IdleMinutes(int minutes) {
    for (int m = 0; m < minutes; ++m) {
      for (int q = 0; q < 4; ++q) {
        AdvanceClock(*this, 15);
        for (Form *f : g_->Forms())
          for (const Timer &t : f->Timers())
            if (t.Enabled && t.Interval > 0 && f->TimerEnabled(t.Name)) f->TimerFired(t.Name);
        GuestStays();
      }
      ++report.steps;
      if (m % 30 == 0) Check();
    }
    Check();
  }

  // One user action on a window: a click, a right click, typing, a scroll.
  void Act(Form &f) {
    std::vector<const Component *> can;
    for (const Component &c : f.Components()) {
      if (!c.Visible || !c.Enabled || c.Separator) continue;
      if (!c.Parent.empty() && f.Has(c.Parent) && !f.C(c.Parent).Visible) continue;
      if (c.kind == Kind::ProgressBar || c.kind == Kind::Panel || c.kind == Kind::Menu) continue;
      can.push_back(&c);
    }
    if (can.empty()) return;
    const Component &c = *can[Pick(static_cast<int>(can.size()))];
    const std::string name = c.Name;
    ++report.clicks;
    switch (c.kind) {
      case Kind::Edit:
      case Kind::Memo:
        if (!c.ReadOnly) f.EditChanged(name, SomeText());
        break;
      case Kind::ScrollBar: {
        int v = c.Min + (c.Max > c.Min ? Pick(c.Max - c.Min + 1) : 0);
        f.SetValue(name, v);
        f.ValueChanged(name, v);
        break;
      }
      case Kind::Label:
      case Kind::Picture:
        f.MouseDown(name, Pick(4) == 0 ? MouseButton::Right : MouseButton::Left);
        f.Click(name);
        break;
      default:
        if (Pick(10) == 0) f.MouseDown(name, MouseButton::Right);
        f.Click(name);
        break;
    }
    if (&f == g_->form1 && name == "MesNextButton")
      nextPresses_ = g_->form1->IsVisible("MesNextButton") ? nextPresses_ + 1 : 0;
  }

  std::string SomeText() {
    switch (Pick(9)) {
      case 0:
        return "";
      case 1:
        return "もふ";
      case 2:
        return friendCode_;
      case 3:
        return g_ ? NameCodeText(g_->pet.NameCode) : "A";
      case 4:
        return "FDESCAIGAEDNEQL";
      case 5:
        return "WADUDFMSTOAHWEMN";
      case 6:
        return std::string(200, 'Z');
      case 7: {
        // A friend's pet sent to this one: it comes to visit.
        if (!g_) return "R";
        VisitRecord r;
        r.CategoryWord = Pick(10) | (Pick(2) ? 0x40 : 0);
        r.TripCount = 2 + Pick(3);
        r.Mismatch = Pick(2);
        r.Items = Pick(2) ? 0x19 : Pick(256);
        r.Nakayoshi = Pick(101);
        return MakeVisitPasswordForTest(r, g_->pet.NameCode[2] - 'A', "\x82\xd9\x82\xa9");
      }
      default: {
        std::string s;
        for (int i = Pick(70); i > 0; --i) s.push_back(static_cast<char>('A' + Pick(26)));
        return s;
      }
    }
  }

  void Close(Form &f) {
    if (&f == g_->form1) return;
    g_->CloseForm(f);
  }

  // The user closes the program and, if it lets him, starts it again later.
  void Restart(int closedMinutes) {
    // He insists: whatever the program asks for first, he does, for up to an
    // hour.
    for (int i = 0; i < 7200; ++i) {
      if (quit) break;  // ended by its own menu meanwhile
      if (i % 20 == 0) {
        if (g_->MainCloseQuery()) break;
        ++report.closesRefused;
      }
      Wait500();
      if (g_->form1->IsVisible("MesNextButton")) g_->form1->Click("MesNextButton");
      for (Form *f : g_->Forms())
        if (f != g_->form1 && f->Visible() && Pick(3) == 0) Act(*f);
      for (Form *f : g_->Forms())
        if (f != g_->form1 && f->Visible()) Close(*f);
      if (i == 7199) {
        Found("the close was refused for an hour of trying; last message: " + lastBox_);
        return;
      }
    }
    auto saved = ReadBytes(dir_ / kSaveName);
    // A pet not named yet (the first start) is not saved; any other is.
    const bool running = g_->pet.StartupState == kStartRunning;
    if (running && (!saved || DecodeSave(*saved).Status != DecodeStatus::Ok)) Found("the close left no readable save");
    ++report.restarts;
    Reopen(closedMinutes, "after a close");
  }

  // Starts the program again after the clock moved on, and checks that the
  // pet on disk is the one that comes back.
  void Reopen(int closedMinutes, const char *after) {
    auto saved = ReadBytes(dir_ / kSaveName);
    Decoded d = saved ? DecodeSave(*saved) : Decoded{};
    g_.reset();
    AdvanceClock(*this, 60LL * closedMinutes);
    Start();
    if (d.Status != DecodeStatus::Ok) return;
    const Pet &p = g_->pet;
    if (p.NameCode != d.Contents.NameCode || p.BirthYear != d.Contents.Words[6] ||
        p.BirthMonth != d.Contents.Words[7] || p.BirthDay != d.Contents.Words[8])
      Found(std::string("a saved pet came back as another pet ") + after);
  }

  // The program dies without its close: the last file written is what is left.
  void Kill(int closedMinutes) {
    if (Pick(2)) g_->QuietSave();
    ++report.kills;
    Reopen(closedMinutes, "after a kill");
  }

  // The user sends his pet to the castle, now and then one raised well
  // enough to reach the battle, now and then on a journey that ends on the
  // eve of an eleventh day.
  void SendToTheCastle() {
    Pet &p = g_->pet;
    Form &f = *g_->form1;
    if (!f.IsVisible("ParagonButton") || p.Journey != 0) return;
    if (Pick(2) == 0) {
      p.Kashikosa = p.Power = p.Stamina = 90 + Pick(11);
      p.Weight = 30;
      p.Items |= kItemMap | kItemCrystal | (Pick(2) ? kItemScope : 0);
    }
    eveJourney_ = Pick(2) == 0;
    ++report.clicks;
    f.Click("ParagonButton");
    for (int i = 0; i < 2 && f.IsVisible("YesCheck"); ++i) {
      ++report.clicks;
      f.Click("YesCheck");
    }
  }

  // Keeps the day count of a journey meant to end on an eve at one short of
  // a multiple of eleven, whatever the journey's seven o'clock does to it.
  void AimJourneyAtTheEve() {
    Pet &p = g_->pet;
    if (!eveJourney_ || p.Journey == 0) return;
    if (p.DayCount % 11 != 10) p.DayCount += (10 - p.DayCount % 11 + 11) % 11;
  }

  // A friend calls while the pet still sleeps in the morning; the user wakes
  // him again and again, or the machine sleeps past his wake-up.
  void EarlyCaller() {
    Pet &p = g_->pet;
    Form &f = *g_->form1;
    // Asleep in the small hours: he waits for the morning, before the wake-up.
    if (p.Whereabouts == kAsleep && p.Hour < 5) {
      const int toFive = (5 - p.Hour) * 60 - p.Minute;
      const int toWake = ((p.WakeHour - p.Hour + 24) % 24) * 60 + p.WakeMinute - p.Minute;
      if (toWake < toFive + 5) return;
      IdleMinutes(toFive + Pick(toWake - toFive - 3));
    }
    if (p.Whereabouts != kAsleep || p.Visitor != 0 || p.FriendArrival != 0 || p.Journey != 0 || p.Hour < 5 ||
        p.Hour > 21 || NextShowing(*g_))
      return;
    p.TodayVisitor = Pick(2) ? 5 : 1 + Pick(6);
    p.VisitHour = p.Hour, p.VisitMinute = p.Minute;
    Wait500();
    if (p.Visitor == 0) return;
    ++report.morningCallers;
    if (Pick(3) == 0) {
      const int toWake = ((p.WakeHour - p.Hour + 24) % 24) * 60 + p.WakeMinute - p.Minute;
      AdvanceClock(*this, 60LL * (toWake + 1 + Pick(30)));
      ActiveMinutes(1);
      return;
    }
    for (int i = 0; i < 8 && f.IsVisible("OkosuButton"); ++i) {
      ++report.clicks;
      f.Click("OkosuButton");
      Wait500();
      Check();
    }
    ActiveMinutes(1 + Pick(3));
  }

  // The session ends (a log-out, SIGTERM): the program saves quietly and
  // goes; the user logs in again later.
  void EndQuietly() {
    ++report.kills;
    ++report.sessionsEndedInBattle;
    g_->EndFromOutside();
    quit = false;
    Reopen(Pick(600), "after the session ended");
  }

  // A first battle, once begun, ends in the victory, across restarts too.
  void CheckTheBattle() {
    const Pet &p = g_->pet;
    if (p.Paused != 0 && !inBattle_) ++report.battles;
    inBattle_ = p.Paused != 0;
    if (onJourney_ && p.Journey == 0 && p.DayCount % 11 == 0) ++report.journeysEndedOnAnEve;
    onJourney_ = p.Journey != 0;
    if (p.Paused != 0 && !(p.Items & kItemMedal)) battleOwed_ = true;
    if (battleOwed_ && p.Paused == 0) {
      battleOwed_ = false;
      if (!p.Cleared || !(p.Items & kItemMedal)) Found("a battle once begun did not end in the victory");
    }
  }

  // Home and awake with nothing waiting for the user: the care buttons show.
  void CheckTheCareBar() {
    const Pet &p = g_->pet;
    const Form &f = *g_->form1;
    if (p.StartupState != kStartRunning || p.Whereabouts != kHome || p.Journey != 0 || p.AtWork != 0 ||
        p.Visitor != 0 || p.FriendArrival != 0 || p.FriendTrip != 0 || p.Paused != 0 || NextShowing(*g_) ||
        f.IsVisible("YesCheck") || p.StudyOpen || p.CardsOpen || p.ExerciseOpen || f.IsVisible("KurabePanel"))
      return;
    for (const char *b : {"GohanButton", "KaiwaButton", "AsobiButton", "ParagonButton"})
      if (!f.IsVisible(b)) Found(std::string("home and awake with nothing waiting, but ") + b + " is hidden");
    if (!f.IsVisible("UndouButton") && !f.IsVisible("BenkyouButton"))
      Found("home and awake with nothing waiting, but no lesson button shows");
  }

  void Check() {
    if (!g_) return;
    AimJourneyAtTheEve();
    CheckTheBattle();
    CheckTheCareBar();
    for (const auto &broken : BrokenInvariants(*g_)) Found(broken);
    const Form &f = *g_->form1;
    if (f.IsVisible("MesNextButton") && !f.C("MesNextButton").Enabled) Found("つぎへ shown but disabled");
    const Pet &p = g_->pet;
    for (int i = 0; i + 3 <= p.DiaryLength; i += 3) {
      const uint8_t *b = &p.DiaryLog[i];
      bool ok = (b[0] & 0x80) ? ((b[0] & 0x0F) <= 11 && b[1] >= 1 && b[1] <= 31)
                              : (b[0] <= 23 && b[1] <= 59 && b[2] >= 2 && b[2] <= 68);
      if (ok && !(b[0] & 0x80) && b[2] == 68) break;  // the full log's last entry
      if (!ok) {
        Found("the diary does not read back at byte " + std::to_string(i));
        break;
      }
    }
    if (nextPresses_ > 60) {
      Found("つぎへ pressed 60 times without the talk ending");
      nextPresses_ = 0;
    }
  }
};

}  // namespace mofu
