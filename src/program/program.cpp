#include "program/program.h"

#include <fcntl.h>
#include <stdio.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <optional>
#include <system_error>

#include "core/sjis.h"
#include "exchange/adrbook.h"
#include "exchange/nameinput.h"
#include "exchange/passwordwin.h"
#include "exchange/userwindow.h"
#include "games/cards.h"
#include "games/running.h"
#include "games/study.h"
#include "program/settings.h"
#include "program/tform1.h"
#include "program/tform2.h"
#include "sim/calendar.h"
#include "sim/growth.h"
#include "sim/tick.h"
#include "state/diary.h"
#include "state/lifeclock.h"
#include "state/record_ranges.h"
#include "talk/meals.h"
#include "talk/routes.h"
#include "talk/speech.h"
#include "talk/talk.h"
#include "world/ending.h"
#include "world/friend_nikki.h"
#include "world/friendwin.h"
#include "world/journey.h"
#include "world/mofuman_nikki.h"
#include "world/opening.h"
#include "world/routes.h"
#include "world/seichou_kiroku.h"
#include "world/trip.h"

namespace mofu {

Program::Program(Platform& platform, std::filesystem::path saveDir) : Game(platform, std::move(saveDir)) {
  // The program's own name on the desktop, which the prank day takes over.
  plat.SetAppTitle("モフッぴ ");
  // Windows are created once, in this order, and live for the whole run.
  main_ = Own(std::make_unique<TForm1>(*this));
  form1 = main_;
  form2 = Own(std::make_unique<TForm2>(*this));
  study = Own(std::make_unique<TStudy>(*this));
  friendWin = Own(std::make_unique<TFriendWin>(*this));
  cards = Own(std::make_unique<TTranp>(*this));
  userWindow = Own(std::make_unique<TUserWindow>(*this));
  nameInput = Own(std::make_unique<TNameInput>(*this));
  friendNikki = Own(std::make_unique<TFNikki>(*this));
  running = Own(std::make_unique<TRunRun>(*this));
  mofumanNikki = Own(std::make_unique<TMofumanNikki>(*this));
  ending = Own(std::make_unique<TEnding>(*this));
  eventWin = Own(std::make_unique<TEventWin>(*this));
  adrbook = Own(std::make_unique<TAdrbook>(*this));
  passWord = Own(std::make_unique<TInputPassWord>(*this));
  seichouKiroku = Own(std::make_unique<TSeichouKiroku>(*this));
  routes = {&kProgramRoutes, &kSpeechRoutes, &kTalkRoutes, &kWorldRoutes};
  plat.events = this;

  CenterOnScreen(*form1);
}

Program::~Program() {
  if (plat.events == this) plat.events = nullptr;
}

void Program::CloseRequested(Form& form) {
  // The friend window has no border icons: a visit closes it, never the user
  // (the window manager's close, Alt+F4); other windows run their close check.
  if (&form == static_cast<Form*>(friendWin)) return;
  CloseForm(form);
}

void Program::TrayClicked() {
  if (!pet.InTray) plat.FocusForm(*form1, "");
}

void Program::TrayDoubleClicked() {
  if (pet.InTray) RestoreFromTray(*this);
}

void Program::MusicFinished() {
  DoneBy own(plat, Initiative::Own);
  MusicEnded(true);
}

void Program::NotificationClicked() { ComeForward(); }

void Program::ComeForward() {
  // As よぶ: out of the tray he comes to talk; a window only behind others comes forward.
  if (pet.InTray)
    ExitClick(*this);
  else
    plat.FocusForm(*form1, "");
}

void Program::FirstShow() {
  TForm1& f = *main_;
  plat.Seed(static_cast<unsigned>(std::time(nullptr)));
  ReadClock();
  pet.ShownHour = pet.ShownMinute = -1;
  pet.ShownNakayoshi = pet.ShownStamina = pet.ShownKashikosa = -1;
  pet.StudyOpen = pet.CardsOpen = pet.ExerciseOpen = false;
  pet.StartupState = kStartNewPet;
  pet.OpeningPage = 0;

  if (!LoadPetFile() || endedFromOutside_) {
    // The user ends here to mend the file, or the session ended while a box
    // was open: nothing is shown or saved.
    plat.RemoveTrayIcon();
    plat.Quit();
    return;
  }
  // A new pet's story and name entry open over the pet's home.
  ShowForm(f);

  f.SetCaption("Label8", (pet.Minute < 10 ? "0" : "") + std::to_string(pet.Minute));
  f.SetCaption("Label4", std::to_string(pet.Clock12 ? pet.Hour % 12 : pet.Hour));
  f.SetCaption("AllDay", std::to_string(pet.DayCount));
  const std::pair<int, const char*> itemPics[] = {{kItemScope, "ImageItem1"},       {kItemMap, "ImageItem2"},
                                                  {kItemStudyKun, "ImageItem3"},    {kItemCrystal, "ImageItem4"},
                                                  {kItemFriendDiary, "ItemFriend"}, {kItemMofuDiary, "ItemMofuman"},
                                                  {kItemMedal, "ItemGold"}};
  for (auto [bit, name] : itemPics)
    if (pet.Items & bit) f.Show(name);
  if (pet.Items & kItemParasol) ShowForecast(*this);

  pet.Night = (pet.Hour >= 18 || pet.Hour <= 5) ? 1 : 0;
  SwapLesson(*this, false);

  f.SetChecked("Cnf2", pet.AlwaysOnTop);
  f.SetChecked("Cnf1", pet.Clock12);
  f.SetChecked("Cnf3", pet.NoCatchUp);
  f.SetVisible("Cnf3", pet.Cleared != 0);
  ShowDesktopSettings(*this);
  f.SetVisible("AmPm", pet.Clock12 != 0);
  f.SetCaption("AmPm", pet.Hour < 12 ? "AM" : "PM");

  pet.IdleCountdown = 30;
  pet.QuestionOpen = false;

  ShowPresentButton(*this, pet.PresentWaiting != 0);

  if (pet.DaysSinceStart == 0) {
    PushDiary(45);
    pet.DaysSinceStart = 1;
  }
  ShowFlower(*this);
  if (pet.Impostor) {
    pet.AtWork = 0;
    pet.VisitHour = -1;
  }
  if (pet.Insomnia) f.Show("Fumin");

  Timer1Timer(*this);
  TellUntoldTrip();
  KeepGrowthFile(*this);
  f.SetTimer("Timer1", true, 500);

  f.SetChecked("SeCheck", pet.SeOn);
  if (pet.SeOn) plat.PrepareWaves();
  if (pet.BgmOn) {
    f.SetChecked("BgmCheck", true);
    StartMusic(pet.Whereabouts == kAsleep ? 2 : (pet.Night ? 1 : 0));
  }
  f.SetVisible("N5", (pet.Items & kItemMedal) != 0);
  if (pet.AlwaysOnTop) ApplyTopMost();
}

bool Program::MainCloseQuery() {
  if (pet.StudyOpen) return Warn("勉強を終了させてください"), false;
  if (pet.CardsOpen) return Warn("トランプを終了させてください"), false;
  if (pet.ExerciseOpen) return Warn("うんどうを終了させてください"), false;
  if (pet.Visitor != 0) return Warn("友達が来ている間は\n終了できません"), false;
  if (NextShowing(*this)) return Warn("「つぎへ」を押して会話を\n進めてから終了してください"), false;
  if (!AskYesNo("終了します。よろしいですか？")) return false;
  // A pet that has no name yet is no pet to keep.
  if (pet.StartupState == kStartRunning && !SavePetFile()) {
    Warn(kCannotSave);
    // Ending now loses everything since the last good save: the user may
    // rather keep the pet running, mend the folder and close again.
    if (!AskYesNo(kEndWithoutSave)) {
      form1->SetTimer("Timer1", true, 500);
      return false;
    }
  }
  plat.CloseHelp();
  plat.RemoveTrayIcon();
  return true;
}

void Program::SettleForSave(Pet& kept) const { SettleBattleForSave(kept); }

namespace {
void StampSaveTime(Game& g) {
  ClockFields now = g.plat.Now();
  mofu::StampSaveTime(g.pet, MinuteOf(now.Year, now.Month, now.Day, now.Hour, now.Minute));
}
}  // namespace

bool Program::SavePetFile() {
  form1->SetTimer("Timer1", false);
  StampSaveTime(*this);
  KeepGrowthFile(*this);
  return WriteSaveFile(SaveDir, EncodeCurrent());
}

bool Program::QuietSave() {
  // Only a running pet is worth saving: during the first start there is none yet.
  if (pet.StartupState != kStartRunning) return false;
  StampSaveTime(*this);
  KeepGrowthFile(*this);
  return WriteSaveFile(SaveDir, EncodeCurrent());
}

void Program::AutoSave() {
  if (pet.StartupState != kStartRunning) return;
  if (QuietSave()) {
    autoSaveFailed_ = false;
    return;
  }
  // Said once, not at every try; the pet stays in memory meanwhile.
  if (autoSaveFailed_) return;
  autoSaveFailed_ = true;
  Warn(kCannotSave);
}

void Program::SaveOnTheClock() {
  // Its failure is told without taking the keyboard from the user's other programs.
  DoneBy own(plat, Initiative::Own);
  AutoSave();
}

void Program::EndFromOutside() {
  endedFromOutside_ = true;
  QuietSave();
  plat.CloseHelp();
  plat.RemoveTrayIcon();
  plat.Quit();
}

namespace {
std::optional<SaveContents> GoodBackup(const std::filesystem::path& dir) {
  auto bak = ReadBytes(dir / kBackupName);
  if (!bak) return std::nullopt;
  Decoded b = DecodeSave(*bak);
  if (b.Status != DecodeStatus::Ok) return std::nullopt;
  return b.Contents;
}

std::string Shown(const std::filesystem::path& file) {
  std::error_code ec;
  auto full = std::filesystem::absolute(file, ec);
  return (ec ? file : full).lexically_normal().string();
}

// A name that cannot be looked at (a folder this user may not search) counts
// as free: the move to it then fails and says why.
bool Taken(const std::filesystem::path& at) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(at, ec));
}

// A free name beside the save for a file kept aside: base, base.2, base.3...
// A file kept there earlier may be another pet; it is never replaced.
std::filesystem::path AsideName(const std::filesystem::path& dir, const char* base) {
  std::filesystem::path at = dir / base;
  for (int n = 2; Taken(at); ++n) at = dir / (std::string(base) + "." + std::to_string(n));
  return at;
}

// Moves the file without ever replacing one already there; 0 or the errno.
int MoveAside(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // A file system that cannot promise it: the name was free a moment ago.
  if (Taken(to)) return EEXIST;
  return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}
}  // namespace

std::string OfferBackupText(bool found, const std::string& keptAs) {
  return std::string(found ? "セーブファイル「Mofuppi.sav」にモフっぴのデータがありません。\n"
                           : "セーブファイル「Mofuppi.sav」が見つかりません。\n") +
         "バックアップ「Mofuppi.sav.bak」から読みこみますか？\n"
         "（いいえ：新しいモフっぴをはじめます。バックアップは「" +
         keptAs + "」に残します）";
}

bool Program::LoadPetFile() {
  // A write killed half-way left these; only this copy, holding the folder's
  // lock, could still be writing them.
  RemoveStaleTemporaries(SaveDir);
  // The address book starts empty; the file fills it.
  AddressSlots = {};
  FileRead file = ReadFile(SaveDir / kSaveName);
  if (file.Status == FileStatus::Unreadable) return LoadUnreadable(file.Error);
  const bool found = file.Status != FileStatus::Missing;
  Decoded d;
  if (file.Status == FileStatus::Read) d = DecodeSave(file.Bytes);
  // A FIFO, a device or a folder under the save's name holds no pet.
  if (file.Status == FileStatus::NotAFile) d.Status = DecodeStatus::DataError;
  if (d.Status == DecodeStatus::Ok) {
    ApplyLoaded(d.Contents);
    return true;
  }
  if (d.Status == DecodeStatus::NoPet) {
    // No pet in the file, or no file: an old pet may still live in the backup.
    if (auto backup = GoodBackup(SaveDir)) {
      const std::filesystem::path old = AsideName(SaveDir, kOldBackupName);
      const bool take = AskYesNo(OfferBackupText(found, old.filename().string()));
      // Ended while the question was open: that is no answer. Nothing is
      // moved, and the next start asks again.
      if (endedFromOutside_) return false;
      if (take) {
        ApplyLoaded(*backup);
        return true;
      }
      // A new pet after all: its saves must not overwrite the old pet.
      if (int err = MoveAside(SaveDir / kBackupName, old)) {
        Warn("バックアップ「Mofuppi.sav.bak」を「" + old.filename().string() + "」に移せませんでした。\n（" +
             std::strerror(err) + "）\nモフっぴを終了します。");
        return false;
      }
    }
    InitNewPet();
    return true;
  }
  // Keep the file that failed the check before anything can overwrite it.
  const bool kept = file.Status == FileStatus::Read && WriteAtomically(SaveDir / kDamagedName, file.Bytes);
  if (auto backup = GoodBackup(SaveDir)) {
    Inform(kept ? "セーブファイル「Mofuppi.sav」がこわれていました。\n"
                  "バックアップ「Mofuppi.sav.bak」から読みこみます。\n"
                  "（こわれたファイルは「Mofuppi.sav.damaged」に残してあります）"
                : "セーブファイル「Mofuppi.sav」がこわれていました。\n"
                  "バックアップ「Mofuppi.sav.bak」から読みこみます。");
    ApplyLoaded(*backup);
    return true;
  }
  Warn("データチェックエラーです\nデータを初期化します");
  pet.StartupState = kStartNewPet;
  InitNewPet();
  return true;
}

bool Program::LoadUnreadable(int error) {
  // Not a missing pet: maybe his own pet, saved by another user or with the
  // wrong rights. It is never written over; a pet started anyway saves beside it.
  const std::filesystem::path main = SaveDir / kSaveName;
  const std::filesystem::path aside = AsideName(SaveDir, kUnreadableName);
  const std::string asideName = aside.filename().string();
  std::string text = "セーブファイル「" + Shown(main) + "」を読みこめません。\n（" +
                     WhyNotRead({FileStatus::Unreadable, {}, error}) + "）\n\n";
  auto backup = GoodBackup(SaveDir);
  text += backup ? "バックアップ「Mofuppi.sav.bak」から読みこみますか？\n"
                   "（はい：読みこめないファイルは「" +
                       asideName + "」に移して残します）\n"
                 : "新しいモフっぴをはじめますか？\n"
                   "（はい：読みこめないファイルは「" +
                       asideName + "」に移して残します）\n";
  text += "（いいえ：終了します。ファイルの持ち主と権限を確かめてから、\nもう一度起動してください）";
  if (!AskYesNo(text)) return false;
  if (int err = MoveAside(main, aside)) {
    Warn("セーブファイル「" + Shown(main) + "」を「" + asideName + "」に移せませんでした。\n（" + std::strerror(err) +
         "）\nモフっぴを終了します。");
    return false;
  }
  if (backup) {
    ApplyLoaded(*backup);
    return true;
  }
  InitNewPet();
  return true;
}

void Program::TellUntoldTrip() {
  if (pet.UntoldTrip == 0 || pet.StartupState != kStartRunning) return;
  // Something else waits for つぎへ or an answer: the result waits for the next start.
  if (NextShowing(*this) || pet.QuestionOpen) return;
  // At home he tells it as he would have: after his greeting, at つぎへ.
  if (pet.Whereabouts == kHome && pet.Journey == 0 && pet.Visitor == 0) {
    pet.FriendTrip = -1;
    ShowNext(*this);
    return;
  }
  SayCode(*this, 176);
}

void Program::ApplyLoaded(const SaveContents& c) {
  pet.StartupState = kStartLoaded;
  auto name = FromSjis(DecodeNameBytes(c.NameCode));
  pet.UserName = name ? *name : std::string();
  PlaceOnScreen(*form1, c.Words[254], c.Words[255]);
  ApplyRecord(pet, c);
  KeepInRange(pet);
  LoadGrowth(*this);
  // -1 means "home, result not told yet"; only a quiet save taken while つぎへ
  // showed can hold it, and nothing after a restart would clear it. The result
  // itself, when the save kept it, is told once the pet has been greeted.
  // A start that found つぎへ already showing put the telling off and saved
  // the trip as over (0): the result is still his to tell.
  const auto untold = UnpackUntoldTrip(pet.UntoldTrip);
  if ((pet.FriendTrip == -1 || pet.FriendTrip == 0) && untold) {
    passWord->tripResult.ItemCode = untold->ItemCode;
    passWord->tripResult.Result = untold->Result;
  } else {
    pet.UntoldTrip = 0;
  }
  if (pet.FriendTrip == -1) pet.FriendTrip = 0;
  ReadClock();
  pet.ShownHour = pet.Hour;
  pet.ShownMinute = pet.Minute;
  AddressSlots = c.Slots;
  AddressCurrent = (pet.FriendTrip >= 1 && pet.FriendTrip <= 3) ? pet.FriendTrip - 1 : 0;
  if (pet.FriendTrip >= 1 && pet.FriendTrip <= 3) CurrentFriendPassword = AddressSlots[pet.FriendTrip - 1];
  // A trip under way survives a restart with its menus.
  ShowTripMenus(*this, pet.FriendTrip >= 1 && pet.FriendTrip <= 3);
}

void Program::InitNewPet() {
  Pet fresh;
  // Keep what the window set up before loading.
  fresh.StartupState = kStartNewPet;
  fresh.OpeningPage = 0;
  pet = fresh;
  pet.DiaryLog.fill(0xFF);
  pet.NameCode = {};
  pet.UserName.clear();

  pet.DayCount = 1;
  pet.Nakayoshi = pet.Kashikosa = pet.Stamina = pet.Power = pet.Weight = 25;
  pet.Fullness = 6;
  pet.LastFood = -1;
  pet.WeeklyPick = 4;
  pet.CardPace = 20;
  pet.QuizSeed = Rand(50);
  pet.VisitorIndex = Rand(10);
  pet.PocketMoney = 10;

  pet.DayCount = 0;
  ReadClock();
  pet.BirthYear = pet.SaveYear = pet.Year;
  pet.BirthMonth = pet.SaveMonth = pet.Month;
  pet.BirthDay = pet.SaveDay = pet.Day;
  pet.SaveHour = pet.Hour;
  pet.SaveMinute = pet.Minute;
  pet.SaveWeekday = pet.Weekday;
  ForgetGrowth(*this);
  NewDay(*this);
  RescheduleVisit(*this);
  SelectFood(*this, 0);
  pet.DaysSinceStart = 0;
}

}  // namespace mofu
