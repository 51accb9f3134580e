#pragma once
// A scripted platform: the clock, the random draws, message boxes and modal
// windows are all under the test's control, and everything is recorded.
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/form.h"
#include "core/platform.h"

namespace mofu {

struct RecordedBox {
  std::string text, caption;
  MsgIcon icon;
  MsgButtons buttons;
};

class FakePlatform : public Platform {
 public:
  ClockFields clock{0, 0, 12, 15, 5, 126, 3};  // Wednesday 2026-06-15 12:00:00 by default
  std::deque<int> draws;                       // scripted rand() values, in order
  // Running out of scripted draws ends the test, so that no test passes on
  // draws it did not mean; a test that wants a fixed draw after them says so.
  std::optional<int> defaultDraw;
  std::deque<MsgResult> answers;  // scripted message box answers; Ok / Yes when empty
  // The box (counted from 0) open when the session ends: the desktop reports
  // the end while it waits, and it and every box after it close unanswered
  // (No, or OK), as the real ones do.
  int sessionEndsAtBox = -1;
  std::vector<RecordedBox> boxes;
  std::vector<std::size_t> notesAtBox;  // how many notes were given when each box showed
  std::vector<std::string> waves, midis;
  int wavesPrepared = 0;
  std::set<std::string> assets{"Day.mid", "Night.mid", "Sleep.mid"};
  std::map<std::string, std::function<void(Form&)>> onModal;  // by form name
  std::vector<std::string> shown, hidden;
  std::vector<std::string> focused;  // "form/component"
  // What took the keyboard, in order: a window, "form/component", "box:" and a
  // message box's text, "restore" for the pet's window back from the tray.
  std::vector<std::string> activated;
  std::string activeForm;  // the window the user last clicked
  std::string clipboard, title;
  bool tray = true, quit = false, helpOpen = false, inTray = false, minimized = false;
  std::map<std::string, bool> topMost;
  int randCalls = 0;

  ClockFields Now() override { return clock; }
  void Seed(unsigned) override {}
  int Rand() override {
    ++randCalls;
    if (draws.empty()) {
      if (defaultDraw) return *defaultDraw;
      throw std::logic_error("rand() drawn past the scripted draws (call " + std::to_string(randCalls) + ")");
    }
    int v = draws.front();
    draws.pop_front();
    return v;
  }
  MsgResult MessageBox(const std::string& text, const std::string& caption, MsgIcon icon, MsgButtons buttons) override {
    boxes.push_back({text, caption, icon, buttons});
    notesAtBox.push_back(notes.size());
    TakesKeyboard("box:" + text);
    if (sessionEndsAtBox >= 0 && static_cast<int>(boxes.size()) > sessionEndsAtBox) {
      if (static_cast<int>(boxes.size()) == sessionEndsAtBox + 1 && events) events->SessionEnding();
      return buttons == MsgButtons::YesNo ? MsgResult::No : MsgResult::Ok;
    }
    if (!answers.empty()) {
      MsgResult r = answers.front();
      answers.pop_front();
      return r;
    }
    return buttons == MsgButtons::YesNo ? MsgResult::Yes : MsgResult::Ok;
  }
  void ShowForm(Form& f) override {
    shown.push_back(f.Name());
    TakesKeyboard(f.Name());
  }
  void ShowModal(Form& f) override {
    shown.push_back(f.Name());
    TakesKeyboard(f.Name());
    // The user answers it.
    DoneBy user(*this, Initiative::User);
    auto it = onModal.find(f.Name());
    if (it != onModal.end()) it->second(f);
  }
  void HideForm(Form& f) override { hidden.push_back(f.Name()); }
  void FocusForm(Form& f, const std::string& component) override {
    focused.push_back(f.Name() + "/" + component);
    TakesKeyboard(f.Name() + "/" + component);
  }
  void MinimizeToTray(bool toTray) override {
    inTray = toTray;
    minimized = !toTray;
  }
  void RestoreFromTray() override {
    inTray = minimized = false;
    TakesKeyboard("restore");
  }
  bool TrayAvailable() override { return tray; }
  void RemoveTrayIcon() override { tray = false; }
  void SetTopMost(Form& f, bool on) override { topMost[f.Name()] = on; }
  Size ScreenSize() override { return {1024, 768}; }
  void SetAppTitle(const std::string& t) override { title = t; }
  bool IsActiveForm(Form& f) override { return f.Name() == activeForm; }
  void Quit() override { quit = true; }
  bool AssetExists(const std::string& name) override { return assets.count(name) > 0; }
  void PlayWave(const std::string& name) override { waves.push_back(name); }
  bool PlayMidi(const std::string& name) override {
    midis.push_back(name);
    return true;
  }
  void StopMidi() override { midis.push_back("<stop>"); }
  void PrepareWaves() override { ++wavesPrepared; }
  void SetClipboard(const std::string& text) override { clipboard = text; }
  std::string Clipboard() override { return clipboard; }
  void ShowHelp() override { helpOpen = true; }
  void CloseHelp() override { helpOpen = false; }
  std::map<std::string, std::string> pages;  // shipped page -> its address
  std::vector<std::string> opened;           // addresses opened in the browser
  std::string PageAddress(const std::string& name) override { return pages.count(name) ? pages[name] : ""; }
  void OpenPage(const std::string& address) override { opened.push_back(address); }
  bool AutostartOn() override { return autostart; }
  bool SetAutostart(bool on) override {
    if (autostartFails) return false;
    autostart = on;
    return true;
  }
  int DisplaySize() override { return displaySize; }
  void SetDisplaySize(int size) override { displaySize = size; }
  void SetTrayTip(const std::string& tip) override { trayTip = tip; }
  void Notify(const std::string& text) override { notes.push_back(text); }
  bool NotificationsOn() override { return notificationsOn; }
  void SetNotificationsOn(bool on) override { notificationsOn = on; }
  std::string trayTip;
  std::vector<std::string> notes;
  bool notificationsOn = true;

  // The main screen first; a test may add more.
  std::vector<Rect> screens{{0, 0, 1024, 768}};
  Rect ScreenAt(int x, int y) override {
    Rect nearest = screens.front();
    for (const Rect& s : screens)
      if (s.DistanceSquared(x, y) < nearest.DistanceSquared(x, y)) nearest = s;
    return nearest;
  }
  // A caption of 22 and a menu bar of 20 pixels: the main window is 312 x 212.
  // The desktop's caption keeps its size at every display size.
  Size FrameSize(Form& f) override {
    const int s = displaySize;
    return {f.ClientWidth() * s, f.ClientHeight() * s + 22 + (f.HasMenuBar() ? 20 * s : 0)};
  }

  bool autostart = false, autostartFails = false;
  int displaySize = 1;
  // A wrong name is a fault of ours: the test ends with it.
  void UnknownName(const std::string& form, const std::string& name) override {
    throw std::logic_error("no component or timer " + name + " in " + form);
  }

  // Runs `steps` with `value` for every draw past the script: for setting a
  // scene up (a new pet, a start) whose draws the test does not look at.
  template <class Steps>
  void DrawingAlways(int value, Steps&& steps) {
    const std::optional<int> before = defaultDraw;
    defaultDraw = value;
    steps();
    defaultDraw = before;
  }

  // As the desktop does: only the user's doing takes the keyboard.
  void TakesKeyboard(const std::string& what) {
    if (initiative == Initiative::User) activated.push_back(what);
  }

  // Sets the clock to a calendar date (month 1..12), with its weekday.
  void At(int year, int month1, int day, int hour, int minute, int second = 0) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month1 - 1;
    t.tm_mday = day;
    t.tm_hour = 12;
    time_t s = timegm(&t);
    std::tm out{};
    gmtime_r(&s, &out);
    clock = ClockFields{second, minute, hour, day, month1 - 1, year - 1900, out.tm_wday};
  }
};

}  // namespace mofu
