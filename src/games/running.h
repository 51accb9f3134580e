#pragma once
// うんどう: the pet runs 1..5 km in twenty steps.
#include "core/form.h"

namespace mofu {

class Game;

// The energy a run starts with, from stamina, fullness and the chosen food.
int RunEnergy(int stamina, int fullness, int foodChoice);

class TRunRun : public Form {
 public:
  explicit TRunRun(Game& g);

  void FormShow() override;
  void FormClose() override;
  void Click(const std::string& component) override;
  void ValueChanged(const std::string& component, int value) override;
  void TimerFired(const std::string& timer) override;

  int Energy() const { return energy_; }
  int Unit() const { return unit_; }
  int Stage() const { return stage_; }
  int Ticks() const { return ticks_; }
  bool Running() const { return running_; }

 private:
  void Start();
  void Step();
  void Account();

  Game& g_;
  int energy_ = 0;
  int unit_ = 0;
  int legProgress_ = 0;
  int legs_ = 0;
  int ticks_ = 0;
  int stage_ = 0;
  bool running_ = false;
  bool halfBeat_ = false;
  bool endedByItself_ = false;
  bool closed_ = true;
};

}  // namespace mofu
