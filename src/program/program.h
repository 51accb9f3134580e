#pragma once
// The whole pet: which windows exist and in what order, the tables every
// subsystem answers with, the first show, and the close and save.
#include <filesystem>
#include <string>

#include "core/game.h"

namespace mofu {

class TForm1;

constexpr const char* kCannotSave = "セーブファイル「Mofuppi.sav」を書き込めませんでした。\n"
                                    "フォルダーの空き容量や書き込み権限を確かめてください。";
// The backup offered when the save is missing (found false) or holds no pet;
// declined, it is kept as keptAs.
std::string OfferBackupText(bool found, const std::string& keptAs);
constexpr const char* kEndWithoutSave = "このまま終了すると、前回のセーブから後のことは\n失われます。終了しますか？";

class Program : public Game, public DesktopEvents {
 public:
  explicit Program(Platform& platform, std::filesystem::path saveDir = ".");
  ~Program() override;

  TForm1& Main() const { return *main_; }

  // Life cycle.
  void FirstShow();          // the main window's first show
  bool MainCloseQuery();     // the guarded close
  bool SavePetFile();        // the confirmed save; false when the file could not be written
  bool QuietSave();          // periodic / session-end save that changes nothing else
  void AutoSave() override;  // the periodic save; a failure is told once, until a save works again
  void SaveOnTheClock();     // the periodic save when its time comes: the pet's own doing
  void SettleForSave(Pet& kept) const override;
  // A log-out, shutdown or kill: the quiet save, then the end, asking nothing
  // (a pet still without a name is not saved).
  void EndFromOutside();
  // False when the user chose to end rather than to go on without the file,
  // when the old pet could not be kept aside for a new one, or when the
  // session ended while the backup was offered.
  bool LoadPetFile();
  void InitNewPet();

  // The desktop's reports.
  void CloseRequested(Form& form) override;
  void TrayClicked() override;
  void TrayDoubleClicked() override;
  void MusicFinished() override;
  void SessionEnding() override { EndFromOutside(); }
  void NotificationClicked() override;
  // A notification clicked or the program started again: the pet comes forward.
  void ComeForward();

 private:
  void ApplyLoaded(const SaveContents& c);
  bool LoadUnreadable(int error);
  void TellUntoldTrip();
  TForm1* main_;
  bool autoSaveFailed_ = false;
  // The desktop ended the program (a log-out, a shutdown, a kill): a question
  // still open then got no answer, whatever its box returned.
  bool endedFromOutside_ = false;
};

}  // namespace mofu
