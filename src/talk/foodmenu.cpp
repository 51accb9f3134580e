// Choosing the food: the たべもの menu and the food label under the buttons.
#include "core/game.h"
#include "talk/meals.h"

namespace mofu {

namespace {
// Indexed by food number 0..7, in the same order as the menu items Mmenu1..Mmenu8.
constexpr const char* kFoodLabels[8] = {"(ふりかけ)", "(スパゲティ)", "(おさしみ)", "(ハンバーグ)",
                                        "(サラダ)",   "(みそしる)",   "(チョコ)",   "(パイン)"};
}

void SelectFood(Game& g, int food) {
  g.pet.FoodChoice = food;
  ShowFoodChoice(g);
}

void ShowFoodChoice(Game& g) {
  // The mask keeps any stored choice inside 0..7, even one stepped below zero: -1 & 7 gives 7, the
  // pineapple.
  const int food = g.pet.FoodChoice & 7;
  for (int i = 0; i < 8; ++i) g.form1->SetChecked("Mmenu" + std::to_string(i + 1), i == food);
  g.form1->SetCaption("GohanName", kFoodLabels[food]);
}

void GohanNameMouseDown(Game& g, MouseButton button) {
  g.PlaySe(kSeBeep);
  // Stepping past either end wraps around through SelectFood's & 7, so 7 + 1 stores 0.
  if (button == MouseButton::Left) g.pet.FoodChoice += 1;
  if (button == MouseButton::Right) g.pet.FoodChoice -= 1;
  SelectFood(g, g.pet.FoodChoice & 7);
}

}  // namespace mofu
