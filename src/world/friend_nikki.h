#pragma once
// ともだちにっき: who visits today and when, told more precisely the more
// often the diary is read.
#include <string>

#include "core/form.h"

namespace mofu {

class Game;
struct Pet;

class TFNikki : public Form {
 public:
  explicit TFNikki(Game& g);
  void FormShow() override;
  void FormClose() override;
  void Click(const std::string& component) override;

 private:
  void ShowLevel();
  Game& g_;
};

// When the visit is due, in the words of a diary at `level` (0..3).
std::string FriendDiaryTime(int level, int hour, int minute);
// One reading a day counts towards the next level.
void CountFriendDiaryUse(Pet& p);
// A click on the friends' diary item.
void ItemFriendClick(Game& g);

}  // namespace mofu
