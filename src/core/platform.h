#pragma once
// The one seam between the pet and the desktop. QtPlatform implements it for
// real; tests script it with FakePlatform.
#include <cstdint>
#include <string>

namespace mofu {

class Form;

struct ClockFields {
  int Second = 0, Minute = 0, Hour = 0;
  int Day = 1;      // 1..31
  int Month = 0;    // 0..11
  int Year = 100;   // years since 1900
  int Weekday = 0;  // 0 = Sunday
};

enum class MsgIcon { None, Information, Warning, Exclamation, Question };
enum class MsgButtons { Ok, YesNo };
enum class MsgResult { Ok, Yes, No };

// Whose doing a window, a restore or a message box is: the user's (a click, a
// key) or the pet's own (the tick, a visitor). Only the user's doing takes the
// keyboard; what the pet opens on his own shows above his window and leaves
// the keyboard where it was.
enum class Initiative { User, Own };

struct Size {
  int width = 0, height = 0;
};

struct Rect {
  int left = 0, top = 0, width = 0, height = 0;
  // How far a point lies outside, squared; 0 inside.
  int64_t DistanceSquared(int x, int y) const {
    const auto off = [](int64_t v, int64_t from, int64_t size) {
      return v < from ? from - v : v >= from + size ? v - (from + size - 1) : int64_t{0};
    };
    const int64_t dx = off(x, left, width), dy = off(y, top, height);
    return dx * dx + dy * dy;
  }
};

// What the desktop reports to the pet besides each window's own events.
class DesktopEvents {
 public:
  virtual ~DesktopEvents() = default;
  virtual void CloseRequested(Form& form) = 0;  // a window's close box
  virtual void TrayClicked() = 0;
  virtual void TrayDoubleClicked() = 0;
  virtual void MusicFinished() = 0;  // the MIDI file played to its end
  // The desktop ends the program (a log-out or shutdown): nobody may be there
  // to answer a question, and the end must not wait.
  virtual void SessionEnding() = 0;
  virtual void NotificationClicked() = 0;
};

class Platform {
 public:
  virtual ~Platform() = default;

  // Set by the program; the shell reports through it.
  DesktopEvents* events = nullptr;
  // Whose doing what the pet asks of the desktop now is. A modal window or a
  // message box waits for the user: what happens while it waits is his doing.
  Initiative initiative = Initiative::User;

  // Clock and chance.
  virtual ClockFields Now() = 0;
  virtual void Seed(unsigned seed) = 0;
  virtual int Rand() = 0;  // non-negative, like rand()

  // Message boxes block until answered (a nested event loop in the shell).
  virtual MsgResult MessageBox(const std::string& text, const std::string& caption, MsgIcon icon,
                               MsgButtons buttons) = 0;

  // Windows. ShowModal returns when the form has been closed.
  virtual void ShowForm(Form& form) = 0;
  virtual void ShowModal(Form& form) = 0;
  virtual void HideForm(Form& form) = 0;
  virtual void FocusForm(Form& form, const std::string& component) = 0;
  virtual void MinimizeToTray(bool toTray) = 0;  // hide into the tray, or minimise when there is none
  virtual void RestoreFromTray() = 0;
  virtual bool TrayAvailable() = 0;
  virtual void RemoveTrayIcon() = 0;
  virtual void SetTopMost(Form& form, bool on) = 0;
  virtual Size ScreenSize() = 0;
  // The usable part of the screen that holds the point, or of the one nearest
  // to it when none does (the point was on a monitor that has gone).
  virtual Rect ScreenAt(int x, int y) = 0;
  // The whole window on the desktop, in the units of ScreenSize: frame,
  // caption, menu bar and client area.
  virtual Size FrameSize(Form& form) = 0;
  virtual void SetAppTitle(const std::string& title) = 0;
  virtual bool IsActiveForm(Form& form) = 0;
  virtual void Quit() = 0;  // ends the program after the current event

  // Sound. Names are plain file names, looked up like every asset.
  virtual bool AssetExists(const std::string& name) = 0;
  virtual void PlayWave(const std::string& name) = 0;
  virtual bool PlayMidi(const std::string& name) = 0;  // false when it cannot be played
  virtual void StopMidi() = 0;
  // Sound effects are on: the output may get ready now, so the first one is not late.
  virtual void PrepareWaves() {}

  // Clipboard and help.
  virtual void SetClipboard(const std::string& text) = 0;
  virtual std::string Clipboard() = 0;
  virtual void ShowHelp() = 0;
  virtual void CloseHelp() = 0;
  // A page that ships with the program, as the address a browser opens (it
  // works offline); and opening an address in the user's browser.
  virtual std::string PageAddress(const std::string& name) = 0;
  virtual void OpenPage(const std::string& address) = 0;

  // The desktop's own settings, kept outside the save file: starting with the
  // session (false when the entry cannot be written) and the display size 1..3,
  // applied to every window at once.
  virtual bool AutostartOn() = 0;
  virtual bool SetAutostart(bool on) = 0;
  virtual int DisplaySize() = 0;
  virtual void SetDisplaySize(int size) = 0;
  // The tray icon's tip, and a note the desktop shows through its
  // notification service (a click on it reports NotificationClicked); whether
  // such notes are shown is a setting of the desktop's too.
  virtual void SetTrayTip(const std::string& tip) = 0;
  virtual void Notify(const std::string& text) = 0;
  virtual bool NotificationsOn() = 0;
  virtual void SetNotificationsOn(bool on) = 0;

  // A window was asked for a component or timer it does not have: a fault of
  // ours. Tests fail on it; the program notes it and carries on.
  virtual void UnknownName(const std::string& form, const std::string& name) = 0;
};

// What is asked of the platform while this lives is of `who`'s doing.
class DoneBy {
 public:
  DoneBy(Platform& plat, Initiative who) : plat_(plat), before_(plat.initiative) { plat.initiative = who; }
  ~DoneBy() { plat_.initiative = before_; }
  DoneBy(const DoneBy&) = delete;
  DoneBy& operator=(const DoneBy&) = delete;

 private:
  Platform& plat_;
  Initiative before_;
};

}  // namespace mofu
