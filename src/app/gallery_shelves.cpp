// The shelves every gallery_<subsystem>.cpp registers, and the scenes' helpers.
#include <map>

#include "app/gallery.h"
#include "core/game.h"
#include "sim/tick.h"

namespace mofu {

namespace {

// Filled while the program starts, before main() runs.
std::map<int, std::vector<Scene> (*)()>& Shelves() {
  static std::map<int, std::vector<Scene> (*)()> shelves;
  return shelves;
}

}  // namespace

SceneShelf::SceneShelf(int rank, std::vector<Scene> (*scenes)()) { Shelves().emplace(rank, scenes); }

std::vector<Scene> GalleryScenes() {
  std::vector<Scene> all;
  for (const auto& [rank, scenes] : Shelves())
    for (Scene& s : scenes()) all.push_back(std::move(s));
  return all;
}

ClockFields At(int hour, int minute, int weekday) { return ClockFields{0, minute, hour, 16, 11, 126, weekday}; }

Form& MainWindow(Game& g) { return *g.form1; }

void Redraw(Game& g) {
  g.pet.IdleCountdown = 30;
  Timer1Timer(g);
}

}  // namespace mofu
