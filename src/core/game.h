#pragma once
// The context that owns the pet, every window model and the platform.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "core/platform.h"
#include "state/diary.h"
#include "state/pet.h"
#include "state/savefile.h"

namespace mofu {

class TForm1;
class TForm2;
class TEventWin;
class TNameInput;
class TUserWindow;
class TStudy;
class TTranp;
class TRunRun;
class TFNikki;
class TMofumanNikki;
class TEnding;
class TFriendWin;
class Form;

constexpr const char* kCaption = "モフっぴ";

// The sound effects, by the number the record's sound table gives them.
enum Se : int {
  kSeBeep = 0,  // a care button
  kSeButton = 1,
  kSeParamUp = 2,
  kSeParamDown = 3,
  kSeQuestion = 4,
  kSeCards = 5,
  kSeOver = 6,
  kSeFriend = 7,
};

class Game {
 public:
  explicit Game(Platform& platform, std::filesystem::path saveDir = ".");
  ~Game();

  Platform& plat;
  std::filesystem::path SaveDir;
  Pet pet;

  // Address book slots as the save file holds them.
  FriendSlots AddressSlots{};
  int AddressCurrent = 0;
  FriendPassword CurrentFriendPassword{};

  std::unique_ptr<TForm1> form1;
  std::unique_ptr<TForm2> form2;
  std::unique_ptr<TEventWin> eventWin;
  std::unique_ptr<TNameInput> nameInput;
  std::unique_ptr<TUserWindow> userWindow;
  std::unique_ptr<TStudy> study;     // べんきょう
  std::unique_ptr<TTranp> cards;     // トランプ
  std::unique_ptr<TRunRun> running;  // うんどう
  std::unique_ptr<TFNikki> friendNikki;
  std::unique_ptr<TMofumanNikki> mofumanNikki;
  std::unique_ptr<TEnding> ending;
  std::unique_ptr<TFriendWin> friendWin;  // ともだち

  // Every window in creation order (the shell builds one widget per form).
  std::vector<Form*> Forms() const;

  // rand() % n.
  int Rand(int n) { return plat.Rand() % n; }

  // Message box helpers (caption "モフっぴ").
  void Warn(std::string_view text);
  void Exclaim(std::string_view text);
  void Inform(std::string_view text);
  bool AskYesNo(std::string_view text);

  // Window helpers.
  void ShowForm(Form& f);
  void ShowModal(Form& f);
  // Closes a window as its close box would: asks CloseQuery first.
  bool CloseForm(Form& f);
  void CenterOnScreen(Form& f);
  void CenterOnMain(Form& f, bool clampToZero);

  // The diary, stamped with the clock, or with the simulated clock while the
  // catch-up replays the time the program was closed.
  void PushDiary(int code);
  bool CatchingUp = false;
  DiaryStamp SimClock{};

  // Clock: fills Hour..Weekday of the pet from the platform.
  void ReadClock();

  // Life cycle.
  void FirstShow();        // the main window's first show
  void Tick();             // Timer1
  bool MainCloseQuery();   // the guarded close
  bool SavePetFile();      // the confirmed save; false when the file could not be written
  bool QuietSave();        // periodic / session-end save that changes nothing else
  void LoadPetFile();
  void InitNewPet();

  // Settings and sound.
  void PlaySe(Se n);
  void StartMusic(int index);
  void MusicEnded(bool normally);
  void ApplyTopMost();
  int CurrentMusic = -1;  // the file the music device plays, for the loop

  std::vector<uint8_t> EncodeCurrent() const;

 private:
  void ApplyLoaded(const SaveContents& c);
};

}  // namespace mofu
