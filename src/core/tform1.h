#pragma once
// The main window: the pet's home.
#include "core/form.h"

namespace mofu {

class Game;

class TForm1 : public Form {
 public:
  explicit TForm1(Game& g);

  void Click(const std::string& component) override;
  void MouseDown(const std::string& component, MouseButton button) override;
  bool CloseQuery() override;
  void FormClose() override;
  void TimerFired(const std::string& timer) override;
  void Minimized() override;

  // Tray icon messages.
  void TrayLeftDown();
  void TrayDoubleClick();

  static constexpr const char* kFlowerPictures[12] = {
      "FlowerH2", "FlowerH3", "FlowerH4", "FlowerH5", "FlowerN2", "FlowerN3",
      "FlowerN4", "FlowerN5", "FlowerA2", "FlowerA3", "FlowerA4", "FlowerA5"};

 private:
  Game& g_;
};

// The click handlers of the main window, by component name. Subsystems add
// theirs to this table in tform1.cpp.
using MainHandler = void (*)(Game&);

}  // namespace mofu
