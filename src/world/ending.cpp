/*
 * Shows the thank-you picture window centred on the main window; a click on the medal item beeps
 * and opens it.
 */
#include "world/ending.h"

#include "core/game.h"

namespace mofu {

TEnding::TEnding(Game& g) : Form("TEnding", "ありがとう！", 192, 256), g_(g) {
  AddPicture("Image1", 0, 0, 192, 256, "ImageEnding");
}

void TEnding::FormShow() { g_.CenterOnMain(*this); }

void ItemGoldClick(Game& g) {
  g.PlaySe(kSeBeep);
  g.ShowForm(*g.ending);
}

}  // namespace mofu
