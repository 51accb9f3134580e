#pragma once
// The whole pet: which windows exist and in what order, the tables every
// subsystem answers with, the first show, and the close and save.
#include <filesystem>

#include "core/game.h"

namespace mofu {

class TForm1;

class Program : public Game, public DesktopEvents {
 public:
  explicit Program(Platform& platform, std::filesystem::path saveDir = ".");
  ~Program() override;

  TForm1& Main() const { return *main_; }

  // Life cycle.
  void FirstShow();       // the main window's first show
  bool MainCloseQuery();  // the guarded close
  bool SavePetFile();     // the confirmed save; false when the file could not be written
  bool QuietSave();       // periodic / session-end save that changes nothing else
  void LoadPetFile();
  void InitNewPet();

  // The desktop's reports.
  void CloseRequested(Form& form) override;
  void TrayClicked() override;
  void TrayDoubleClicked() override;
  void MusicFinished() override;

 private:
  void ApplyLoaded(const SaveContents& c);
  TForm1* main_;
};

}  // namespace mofu
