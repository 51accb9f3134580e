#pragma once
// A pet saved with the clock at 14:15 on 16 December and his window at 10,10,
// then started as the program starts him: straight to the main window.
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "program/program.h"
#include "state/savefile.h"
#include "ui/qtplatform.h"

namespace mofu {

struct SavedPetDesktop {
  QTemporaryDir dir;
  QtPlatform plat;
  std::unique_ptr<Program> game;

  // `dress` gives him what a test needs before he is saved.
  explicit SavedPetDesktop(const std::function<void(Program&)>& dress, int scale = 1) : plat(scale) {
    plat.fixedClock = ClockFields{0, 15, 14, 16, 11, 126, 3};
    {
      QtPlatform seedPlat(1);
      seedPlat.fixedClock = plat.fixedClock;
      Program seed(seedPlat, dir.path().toStdString());
      seed.InitNewPet();
      seed.form1->SetPosition(10, 10);
      dress(seed);
      WriteSaveFile(dir.path().toStdString(), seed.EncodeCurrent());
    }
    game = std::make_unique<Program>(plat, dir.path().toStdString());
    plat.Attach(game->Forms());
    game->FirstShow();
    plat.SyncAll();
  }
};

}  // namespace mofu
