#include "core/game.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "state/diary.h"

namespace mofu {

namespace {
constexpr const char* kSoundFiles[8] = {"Beep.wav",     "Button.wav", "ParamUp.wav", "ParamDw.wav",
                                        "Question.wav", "Tranp.wav",  "Over.wav",    "Friend.wav"};
constexpr const char* kMusicFiles[3] = {"Day.mid", "Night.mid", "Sleep.mid"};
}  // namespace

Game::Game(Platform& platform, std::filesystem::path saveDir) : plat(platform), SaveDir(std::move(saveDir)) {
  pet.DiaryLog.fill(0xFF);
}

Game::~Game() = default;

std::vector<Form*> Game::Forms() const {
  std::vector<Form*> all;
  for (const auto& w : windows_) all.push_back(w.get());
  return all;
}

void Game::Warn(std::string_view text) { Box(text, kCaption, MsgIcon::Warning, MsgButtons::Ok); }
void Game::Exclaim(std::string_view text) { Box(text, kCaption, MsgIcon::Exclamation, MsgButtons::Ok); }
void Game::Inform(std::string_view text) { Box(text, kCaption, MsgIcon::Information, MsgButtons::Ok); }
bool Game::AskYesNo(std::string_view text) {
  return Box(text, kCaption, MsgIcon::Question, MsgButtons::YesNo) == MsgResult::Yes;
}

namespace {
// A window that waits for an answer blocks the pet's others: when the user is
// at one of them, it takes the keyboard from there, even opened on the pet's
// own; from the user's other programs it never does.
Initiative ForAnswer(Game& g) {
  return g.plat.initiative == Initiative::Own && g.UserIsHere() ? Initiative::User : g.plat.initiative;
}
}  // namespace

MsgResult Game::Box(std::string_view text, std::string_view caption, MsgIcon icon, MsgButtons buttons) {
  const Initiative who = ForAnswer(*this);
  // Shown without the keyboard, the box may go unseen behind the user's work:
  // the desktop tells him too, asleep or not, as the box waits for an answer.
  if (who == Initiative::Own && plat.NotificationsOn()) plat.Notify(std::string(text));
  DoneBy by(plat, who);
  return plat.MessageBox(std::string(text), std::string(caption), icon, buttons);
}

bool Game::UserIsHere() {
  for (Form* f : Forms())
    if (f->Visible() && plat.IsActiveForm(*f)) return true;
  return false;
}

void Game::ShowForm(Form& f) {
  f.SetFormVisible(true);
  plat.ShowForm(f);
  f.FormShow();
}

void Game::ShowModal(Form& f) {
  DoneBy by(plat, ForAnswer(*this));
  f.SetFormVisible(true);
  f.Modal = true;
  f.FormShow();
  plat.ShowModal(f);
  f.Modal = false;
}

bool Game::CloseForm(Form& f) {
  if (!f.Visible()) return true;
  if (!f.CloseQuery()) return false;
  f.SetFormVisible(false);
  plat.HideForm(f);
  f.FormClose();
  return true;
}

void Game::CenterOnScreen(Form& f) {
  // The whole window, caption and menu bar too, sits in the middle.
  const Size s = plat.ScreenSize(), w = plat.FrameSize(f);
  f.SetPosition(s.width / 2 - w.width / 2, s.height / 2 - w.height / 2);
}

void Game::PlaceOnScreen(Form& f, int left, int top) {
  const Size w = plat.FrameSize(f);
  // The screen under the window's middle; a saved place can be anywhere.
  const auto middle = [](int at, int size) {
    return static_cast<int>(std::clamp<int64_t>(int64_t{at} + size / 2, INT_MIN, INT_MAX));
  };
  const Rect s = plat.ScreenAt(middle(left, w.width), middle(top, w.height));
  // Past the right or bottom edge, the far edge comes back onto it. A little
  // past the left or top edge is kept; wholly past it, nobody could reach it.
  if (left > s.left + s.width - w.width) left = s.left + s.width - w.width;
  if (top > s.top + s.height - w.height) top = s.top + s.height - w.height;
  if (left <= s.left - w.width) left = s.left;
  if (top <= s.top - w.height) top = s.top;
  f.SetPosition(left, top);
}

void Game::CenterOver(Form& f, Form& over) {
  // Frames, not insides: at 2x and 3x a caption does not grow with the rest.
  const Size own = plat.FrameSize(f), under = plat.FrameSize(over);
  PlaceOnPetsScreen(f, over.Left() + (under.width - own.width) / 2, over.Top() + (under.height - own.height) / 2);
}

Rect Game::PetsScreen() {
  const Size main = plat.FrameSize(*form1);
  const auto middle = [](int at, int size) {
    return static_cast<int>(std::clamp<int64_t>(int64_t{at} + size / 2, INT_MIN, INT_MAX));
  };
  return plat.ScreenAt(middle(form1->Left(), main.width), middle(form1->Top(), main.height));
}

Rect KeptOnScreen(int left, int top, Size size, const Rect& screen) {
  // Larger than the screen, its caption and left edge stay reachable.
  const auto inside = [](int at, int size, int from, int room) {
    return static_cast<int>(std::max<int64_t>(from, std::min<int64_t>(at, int64_t{from} + room - size)));
  };
  return {inside(left, size.width, screen.left, screen.width), inside(top, size.height, screen.top, screen.height),
          size.width, size.height};
}

void Game::PlaceOnPetsScreen(Form& f, int left, int top) {
  const Size size = plat.FrameSize(f);
  const Rect at = KeptOnScreen(left, top, size, PetsScreen());
  f.SetPosition(at.left, at.top);
}

void Game::PushDiary(int code) {
  if (CatchingUp) {
    // The replay's day header carries tomorrow's weather as it stands when
    // the entry is written (a new day drawn in the same step changes it).
    DiaryStamp when = SimClock;
    when.RainNibble = pet.RainTomorrow;
    PushDiaryAt(pet, when, code);
  } else
    mofu::PushDiary(pet, code);
}

void Game::ReadClock() {
  ClockFields c = plat.Now();
  pet.Second = c.Second;
  pet.Minute = c.Minute;
  pet.Hour = c.Hour;
  pet.Day = c.Day;
  pet.Month = c.Month;
  pet.Year = c.Year;
  pet.Weekday = c.Weekday;
}

std::vector<uint8_t> Game::EncodeCurrent() const {
  Pet kept = pet;
  SettleForSave(kept);
  return EncodeSave(kept, AddressSlots, WindowPos{form1->Left(), form1->Top()});
}

void Game::PlaySe(Se n) {
  if (!pet.SeOn || n < 0 || n > 7) return;
  plat.PlayWave(kSoundFiles[n]);
}

void Game::StartMusic(int index) {
  if (plat.AssetExists(kMusicFiles[index]) && plat.PlayMidi(kMusicFiles[index])) {
    CurrentMusic = index;
    return;
  }
  Warn("ＢＧＭファイルが見つかりません\nＢＧＭをＯＦＦにします");
  pet.BgmOn = 0;
  form1->SetChecked("BgmCheck", false);
}

void Game::MusicEnded(bool normally) {
  // An asleep pet's music is not restarted; otherwise the same file loops.
  if (!pet.BgmOn || pet.Whereabouts == kAsleep || !normally || CurrentMusic < 0) return;
  plat.PlayMidi(kMusicFiles[CurrentMusic]);
}

void Game::ApplyTopMost() {
  bool on = pet.AlwaysOnTop != 0;
  for (Form* f : Forms()) {
    if (f == form1 || f->StaysOffTop) continue;
    plat.SetTopMost(*f, on);
  }
  plat.SetTopMost(*form1, on);
}

}  // namespace mofu
