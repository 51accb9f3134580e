#pragma once
// Living through long stretches of time in tests: a clock that walks in real
// calendar steps, a fixed pseudo-random source, the pet's save folder, and the
// invariants that must hold whatever happened.
#include <unistd.h>

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "core/form.h"
#include "core/game.h"
#include "fake_platform.h"
#include "program/program.h"
#include "sim/tick.h"
#include "state/savefile.h"

namespace mofu {

// Draws from a fixed linear congruential generator: the same seed, the same
// life.
struct SeededPlatform : FakePlatform {
  uint32_t state = 1;
  explicit SeededPlatform(uint32_t seed = 1) : state(seed) {}
  int Rand() override {
    ++randCalls;
    state = state * 1103515245u + 12345u;
    return static_cast<int>((state >> 16) & 0x7FFF);
  }
};

// The clock as seconds since the epoch (the fake clock keeps calendar fields in
// UTC).
inline time_t ClockSeconds(const ClockFields &c) {
  std::tm t{};
  t.tm_year = c.Year;
  t.tm_mon = c.Month;
  t.tm_mday = c.Day;
  t.tm_hour = c.Hour;
  t.tm_min = c.Minute;
  t.tm_sec = c.Second;
  return timegm(&t);
}

inline void SetClockSeconds(FakePlatform &fp, time_t s) {
  std::tm t{};
  gmtime_r(&s, &t);
  fp.clock = ClockFields{t.tm_sec, t.tm_min, t.tm_hour, t.tm_mday, t.tm_mon, t.tm_year, t.tm_wday};
}

inline void AdvanceClock(FakePlatform &fp, long long seconds) {
  SetClockSeconds(fp, ClockSeconds(fp.clock) + static_cast<time_t>(seconds));
}

// Ticks through `minutes` of life, four ticks a minute.
inline void LiveMinutes(Game &g, FakePlatform &fp, int minutes) {
  for (int m = 0; m < minutes; ++m) {
    for (int q = 0; q < 4; ++q) {
      Timer1Timer(g);
      AdvanceClock(fp, 15);
    }
  }
}

// A folder of its own for one pet's save files, removed afterwards.
struct SaveFolder {
  std::filesystem::path dir;
  explicit SaveFolder(const std::string &tag) {
    dir = std::filesystem::temp_directory_path() /
          ("mofuppi-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  ~SaveFolder() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  std::filesystem::path file() const { return dir / kSaveName; }
  static int &counter() {
    static int n = 0;
    return n;
  }
};

// What must hold after every step of any life. Returns what does not.
inline std::vector<std::string> BrokenInvariants(const Game &g) {
  const Pet &p = g.pet;
  std::vector<std::string> out;
  auto within = [&](const char *name, int v, int lo, int hi) {
    if (v < lo || v > hi)
      out.push_back(std::string(name) + " " + std::to_string(v) + " outside " + std::to_string(lo) + ".." +
                    std::to_string(hi));
  };
  within("Nakayoshi", p.Nakayoshi, 0, 100);
  within("Kashikosa", p.Kashikosa, 0, 100);
  within("Stamina", p.Stamina, 0, 100);
  within("Power", p.Power, 0, 100);
  within("Weight", p.Weight, 0, 100);
  within("Fullness", p.Fullness, 0, 30);
  within("Whereabouts", p.Whereabouts, 0, 3);
  within("DiaryLength", p.DiaryLength, 0, kDiaryClosed);
  within("Items", p.Items, 0, 255);
  within("FlowerStage", p.FlowerStage, 0, 3);
  within("TodayVisitor", p.TodayVisitor, 1, 6);
  within("VisitorIndex", p.VisitorIndex, 0, 19);
  within("Hour", p.Hour, 0, 23);
  // What the new day and the tick derive from the record.
  within("BedHour", p.BedHour, 0, 23);
  within("WakeHour", p.WakeHour, 0, 23);
  within("RainToday", p.RainToday, 0, 1);
  within("RainTomorrow", p.RainTomorrow, 0, 1);
  within("StayUpLate", p.StayUpLate, 0, 23);
  within("StayUpToggle", p.StayUpToggle, 0, 1);
  within("Insomnia", p.Insomnia, 0, 5);
  within("Minute", p.Minute, 0, 59);

  // The save holds the pet: encoding what a load gives back yields the same
  // bytes. Before the first start ends there is no named pet to save.
  if (p.StartupState != 2) return out;
  auto bytes = g.EncodeCurrent();
  Decoded d = DecodeSave(bytes);
  if (d.Status != DecodeStatus::Ok) {
    out.push_back("the save does not decode");
  } else {
    Pet back;
    ApplyRecord(back, d.Contents);
    back.Visitor = p.Visitor;
    if (EncodeSave(back, d.Contents.Slots, {g.form1->Left(), g.form1->Top()}) != bytes)
      out.push_back("the save does not round-trip");
  }
  return out;
}

inline std::string Joined(const std::vector<std::string> &v) {
  std::string s;
  for (const auto &x : v) s += x + "; ";
  return s;
}

}  // namespace mofu
