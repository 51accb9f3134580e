#pragma once
// A running pet at home on a dry Wednesday noon, with every schedule time out
// of the way, for the meal, conversation and care-bar tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include "core/game.h"
#include "diary_codes.h"
#include "fake_platform.h"
#include "program/program.h"
#include "sim/calendar.h"
#include "sim/tick.h"
#include "talk/talk.h"

namespace mofu {

class CareTest : public ::testing::Test {
 protected:
  FakePlatform plat;
  Program g{plat, std::filesystem::temp_directory_path()};
  Pet& p = g.pet;
  Form& f = *g.form1;

  CareTest() {
    p.StartupState = 2;
    p.SeOn = 1;
    p.Nakayoshi = p.Kashikosa = p.Stamina = p.Power = p.Weight = 50;
    p.Fullness = 10;
    p.LastFood = -1;
    p.FlowerAsked = 1;
    p.PocketMoney = 10;
    p.DiaryLog.fill(0xFF);
    p.BedHour = p.WakeHour = p.OutHour = p.BackHour = p.VisitHour = p.WeatherHour = -1;
    p.NightOutMinute = p.NightBackMinute = -1;
    SetClock(2026, 6, 17, 12, 0);
    p.Night = 0;
    f.Hide("BenkyouButton");
  }

  // Moves the clock and makes the pet's fields agree with it, as a tick would.
  void SetClock(int year, int month, int day, int hour, int minute, int second = 0) {
    plat.At(year, month, day, hour, minute, second);
    g.ReadClock();
    p.ShownHour = p.Hour;
    p.ShownMinute = p.Minute;
  }

  void Draws(std::initializer_list<int> values) { plat.draws.assign(values.begin(), values.end()); }

  // A click as the user makes it: only on a component he can see.
  void Press(const std::string& name) {
    ASSERT_TRUE(f.IsVisible(name)) << name << " is not on screen";
    f.Click(name);
  }

  std::string Said() const { return f.Text("Label3"); }
  std::string Up() const { return f.IsVisible("ParamUpLabel") ? f.Text("ParamUpLabel") : ""; }
  std::string Down() const { return f.IsVisible("ParamDownLabel") ? f.Text("ParamDownLabel") : ""; }
  size_t Beeps() const {
    size_t n = 0;
    for (const auto& w : plat.waves) n += w == "Beep.wav";
    return n;
  }

  std::vector<int> DiaryCodes() const { return mofu::DiaryCodes(p); }

  // Puts the pet's game windows away without their closing accounts.
  void PutGamesAway() {
    for (Form* form : g.Forms())
      if (form != &f) form->SetFormVisible(false);
    p.StudyOpen = p.CardsOpen = p.ExerciseOpen = false;
  }
};

}  // namespace mofu
