#pragma once
// The context every part of the pet works through: the record, the windows,
// the platform and the tables the subsystems answer with. The program makes
// the windows and hands in the tables.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/form.h"
#include "core/platform.h"
#include "core/routes.h"
#include "state/diary.h"
#include "state/growth.h"
#include "state/pet.h"
#include "state/savefile.h"

namespace mofu {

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
class TAdrbook;
class TInputPassWord;
class TSeichouKiroku;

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

// Where a frame of `size` put at left, top lies once moved just as far as it
// takes to be wholly on `screen`.
Rect KeptOnScreen(int left, int top, Size size, const Rect& screen);

class Game {
 public:
  explicit Game(Platform& platform, std::filesystem::path saveDir = ".");
  virtual ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  Platform& plat;
  std::filesystem::path SaveDir;
  Pet pet;

  // Address book slots as the save file holds them.
  FriendSlots AddressSlots{};
  int AddressCurrent = 0;  // the slot being registered or visited, 0..2
  FriendPassword CurrentFriendPassword{};

  // The windows; they live for the whole run.
  Form* form1 = nullptr;  // the main window: the pet's home
  TForm2* form2 = nullptr;
  TEventWin* eventWin = nullptr;
  TNameInput* nameInput = nullptr;
  TUserWindow* userWindow = nullptr;
  TStudy* study = nullptr;     // べんきょう
  TTranp* cards = nullptr;     // トランプ
  TRunRun* running = nullptr;  // うんどう
  TFNikki* friendNikki = nullptr;
  TMofumanNikki* mofumanNikki = nullptr;
  TEnding* ending = nullptr;
  TFriendWin* friendWin = nullptr;  // ともだち
  TAdrbook* adrbook = nullptr;
  TInputPassWord* passWord = nullptr;
  TSeichouKiroku* seichouKiroku = nullptr;  // せいちょうきろく

  // Every window in creation order (the shell builds one widget per form).
  std::vector<Form*> Forms() const;

  // The subsystems' tables, searched in this order.
  std::vector<const Routes*> routes;

  // rand() % n.
  int Rand(int n) { return plat.Rand() % n; }

  // Message box helpers (caption "モフっぴ").
  void Warn(std::string_view text);
  void Exclaim(std::string_view text);
  void Inform(std::string_view text);
  bool AskYesNo(std::string_view text);
  MsgResult Box(std::string_view text, std::string_view caption, MsgIcon icon, MsgButtons buttons);

  // Window helpers.
  void ShowForm(Form& f);
  void ShowModal(Form& f);
  // One of the pet's windows is the active one: the user is with him.
  bool UserIsHere();
  // Closes a window as its close box would: asks CloseQuery first.
  bool CloseForm(Form& f);
  void CenterOnScreen(Form& f);
  // Puts a window at a saved place, pulled back where needed so that the whole
  // of it shows on a screen that is there.
  void PlaceOnScreen(Form& f, int left, int top);
  // The window's frame centred over the pet's window as drawn, at every
  // display size, and all of it on the screen the pet is on.
  void CenterOnMain(Form& f) { CenterOver(f, *form1); }
  void CenterOver(Form& f, Form& over);
  // Puts a window's frame at left, top, moved just as far as it takes for the
  // whole of it to be on the screen the pet is on.
  void PlaceOnPetsScreen(Form& f, int left, int top);
  // The usable part of the screen under the middle of the pet's window.
  Rect PetsScreen();
  // Puts every window but the first-start ones into the top-most layer, or out of it.
  void ApplyTopMost();

  // The diary, stamped with the clock, or with the simulated clock while the
  // catch-up replays the time the program was closed.
  void PushDiary(int code);
  bool CatchingUp = false;
  DiaryStamp SimClock{};

  // The growth record, one day a line; kept on disk by KeepGrowthFile.
  GrowthDays Growth;
  bool GrowthUnsaved = false;
  bool GrowthDamaged = false;  // the file held what could not be read: kept aside before it is written over
  // When the desktop was last asked to let the user know (seconds), for the
  // one-a-minute limit.
  std::optional<long long> LastLetKnow;

  // Clock: fills Hour..Weekday of the pet from the platform.
  void ReadClock();

  // Sound: effects, and the music with its loop.
  void PlaySe(Se n);
  void StartMusic(int index);
  void MusicEnded(bool normally);
  int CurrentMusic = -1;  // the file the music device plays, for the loop

  // The file's bytes for the pet now, as SettleForSave leaves him.
  std::vector<uint8_t> EncodeCurrent() const;
  // What a save taken now must keep of a moment that cannot be saved half-way.
  virtual void SettleForSave(Pet&) const {}

  // Keeps the pet on disk now, quietly, as the periodic save does: called at
  // the moments a crash or a kill must not undo (a new name, a trip begun or
  // ended, the address book changed). A failure is told once.
  virtual void AutoSave() = 0;

 protected:
  // Keeps a new window for the whole run; windows are made in display order.
  template <class W>
  W* Own(std::unique_ptr<W> window) {
    W* raw = window.get();
    raw->ReportNamesTo(&plat);
    windows_.push_back(std::move(window));
    return raw;
  }

 private:
  std::vector<std::unique_ptr<Form>> windows_;
};

}  // namespace mofu
