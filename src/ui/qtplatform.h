#pragma once
// The real desktop behind the core: windows, message boxes, tray, sound,
// clipboard, help and the clock.
#include <QHash>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRandomGenerator>
#include <QSet>
#include <QSystemTrayIcon>
#include <ctime>
#include <memory>
#include <optional>
#include <vector>

#include "core/platform.h"
#include "ui/formwidget.h"

namespace mofu {

class Audio;
class DesktopNotes;
class FormWidget;
class HelpWindow;

class QtPlatform : public QObject, public Platform {
  Q_OBJECT
 public:
  explicit QtPlatform(int scale = 1);
  ~QtPlatform() override;

  // Builds a widget for every window, the first being the main one, and
  // reports the desktop's events to `events`.
  void Attach(const std::vector<Form*>& windows);
  FormWidget* WidgetFor(const Form& f) const;
  void SyncAll();
  int scale() const { return scale_; }

  ClockFields Now() override;
  void Seed(unsigned seed) override;
  int Rand() override;
  MsgResult MessageBox(const std::string& text, const std::string& caption, MsgIcon icon, MsgButtons buttons) override;
  void ShowForm(Form& form) override;
  void ShowModal(Form& form) override;
  void HideForm(Form& form) override;
  void FocusForm(Form& form, const std::string& component) override;
  void MinimizeToTray(bool toTray) override;
  void RestoreFromTray() override;
  bool TrayAvailable() override;
  void RemoveTrayIcon() override;
  void SetTopMost(Form& form, bool on) override;
  Size ScreenSize() override;
  Rect ScreenAt(int x, int y) override;
  Size FrameSize(Form& form) override;
  void SetAppTitle(const std::string& title) override;
  bool IsActiveForm(Form& form) override;
  void Quit() override;
  bool AssetExists(const std::string& name) override;
  void PlayWave(const std::string& name) override;
  bool PlayMidi(const std::string& name) override;
  void StopMidi() override;
  void PrepareWaves() override;
  void SetClipboard(const std::string& text) override;
  std::string Clipboard() override;
  void ShowHelp() override;
  void CloseHelp() override;
  std::string PageAddress(const std::string& name) override;
  void OpenPage(const std::string& address) override;
  bool AutostartOn() override;
  bool SetAutostart(bool on) override;
  int DisplaySize() override;
  void SetDisplaySize(int size) override;
  void SetTrayTip(const std::string& tip) override;
  void Notify(const std::string& text) override;
  bool NotificationsOn() override;
  void SetNotificationsOn(bool on) override;
  void UnknownName(const std::string& form, const std::string& name) override;

  bool quitRequested = false;
  // The gallery and tests pin the clock.
  std::optional<ClockFields> fixedClock;
  // Draws from `seed` from now on, whatever seed the program asks for later:
  // the gallery draws the same windows on every run.
  void FixSeed(unsigned seed);

 signals:
  // A note was handed to the desktop (for tests: there may be no service).
  void notified(const QString& text);

 protected:
  // A quit the program did not ask for is the session ending.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SetUpTray();
  void ShowOnTop(QWidget& w);
  FormWidget* MainWidget() const;
  // The window a message box belongs to: the one the user was working in
  // (a modal one first), else the pet's window when it is shown.
  QWidget* UsersWindow() const;
  QPointer<FormWidget> lastActive_;
  const Form* main_ = nullptr;
  ShellHooks hooks_;
  // The widget of a form, built the first time it is asked for.
  FormWidget* Widget(const Form& f) const;
  void DressMainWindow();
  void RebuildWindows();
  void ScaleToolTips();
  // The frame the desktop draws around a window, as last seen on one.
  QMargins DesktopFrame();
  std::optional<QMargins> frame_;
  int scale_;
  std::vector<Form*> forms_;
  mutable QHash<const Form*, FormWidget*> widgets_;
  std::unique_ptr<QSystemTrayIcon> tray_;
  bool trayRemoved_ = false;
  QString trayTip_ = "モフっぴ";
  static constexpr int kTrayAtTheLatestMs = 500;
  static constexpr int kNoteShownMs = 10000;
  QPointer<HelpWindow> help_;
  Audio* audio_ = nullptr;
  DesktopNotes* notes_ = nullptr;
  std::unique_ptr<QRandomGenerator> rng_;
  std::optional<unsigned> fixedSeed_;
  QHash<QString, QString> paths_;
  QSet<QString> unknownNames_;  // reported once each
  QString appTitle_;
  std::time_t zoneRead_ = 0;
};

}  // namespace mofu
