#pragma once
// アドレス帳: three friends, registered by their user passwords.
#include <string>

#include "core/form.h"

namespace mofu {

class Game;

class TAdrbook : public Form {
 public:
  explicit TAdrbook(Game& g);
  void FormShow() override;
  void FormClose() override;
  void Click(const std::string& component) override;

  // FName of slot 0..2 from the slot's record.
  void ShowSlotName(int slot);

 private:
  void SetRegistered(int slot, bool registered);
  void Register(int slot);
  void Erase(int slot);
  void Visit(int slot);
  Game& g_;
};

// Trip counters of the three slots.
int32_t& SlotTrips(Game& g, int slot);
int32_t& SlotMismatch(Game& g, int slot);

}  // namespace mofu
