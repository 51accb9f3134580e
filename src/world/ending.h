#pragma once
// ありがとう！: the picture the medal opens.
#include "core/form.h"

namespace mofu {

class Game;

class TEnding : public Form {
 public:
  explicit TEnding(Game& g);
  void FormShow() override;

 private:
  Game& g_;
};

// A click on the medal.
void ItemGoldClick(Game& g);

}  // namespace mofu
