#pragma once
// Representative states of every window, for the gallery and for anyone who
// wants to look at the program without a desktop.
#include <functional>
#include <string>
#include <vector>

#include "core/platform.h"

namespace mofu {

class Game;
class Form;

struct Scene {
  std::string name;
  ClockFields clock;                   // the time the scene is shown at
  std::function<void(Game&)> setUp;    // runs after a saved pet was loaded
  std::function<Form&(Game&)> window;  // the window to draw
  // A second window drawn where it stands beside the first (the friend
  // window beside the main one), each under a strip with its caption.
  std::function<Form*(Game&)> beside = nullptr;
  bool captioned = false;  // the window alone, under its caption
  std::string openMenu{};  // a menu of the window's bar, drawn pulled down
  std::string tipOn{};     // a component whose tip shows, as when pointed at
};

// Each gallery_<subsystem>.cpp puts its scenes on a shelf of its own, at
// namespace scope:
//   const SceneShelf kShelf{30, [] { std::vector<Scene> s; ...; return s; }};
// Shelves are drawn by rank; ranks are unique.
class SceneShelf {
 public:
  SceneShelf(int rank, std::vector<Scene> (*scenes)());
};

// Every shelf's scenes, in gallery order.
std::vector<Scene> GalleryScenes();

// Helpers for scenes.
// December 16th, 2026 (a Wednesday unless told) at hour:minute.
ClockFields At(int hour, int minute, int weekday = 3);
// The main window, as the window a scene draws.
Form& MainWindow(Game& g);
// Redraws the pet's picture for the state a scene has set (one tick).
void Redraw(Game& g);

}  // namespace mofu
