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
};

// Scenes of every window, in gallery order. Subsystems add theirs in gallery_scenes*.cpp.
std::vector<Scene> GalleryScenes();
// The journey, the battle, the ending and the diaries.
std::vector<Scene> WorldScenes();
std::vector<Scene> VisitScenes();

}  // namespace mofu
