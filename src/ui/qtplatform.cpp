#include "ui/qtplatform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTimer>
#include <QToolTip>
#include <QUrl>
#include <QWindow>
#include <ctime>
#include <vector>

#include "core/form.h"
#include "ui/assets.h"
#include "ui/audio.h"
#include "ui/desktop.h"
#include "ui/formwidget.h"
#include "ui/helpview.h"
#include "ui/keyboardcue.h"
#include "ui/messagebox.h"
#include "ui/notes.h"
#include "ui/petstyle.h"
#include "ui/plaintext.h"
#include "ui/xdesktop.h"

namespace mofu {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }

// Whether SetTopMost put the window into the top-most layer.
bool OnTop(const QWidget& w) {
  if (const QWindow* h = w.windowHandle()) return h->flags() & Qt::WindowStaysOnTopHint;
  return w.windowFlags() & Qt::WindowStaysOnTopHint;
}
}  // namespace

QtPlatform::QtPlatform(int scale) : scale_(scale < 1 ? 1 : scale) {
  if (!qobject_cast<PetStyle*>(QApplication::style())) QApplication::setStyle(new PetStyle);
  KeyboardCue::Watch();
  ScaleToolTips();
  audio_ = new Audio(this);
  notes_ = new DesktopNotes(this);
  connect(notes_, &DesktopNotes::clicked, this, [this] {
    if (events) events->NotificationClicked();
    SyncAll();
  });
  rng_ = std::make_unique<QRandomGenerator>(static_cast<quint32>(QDateTime::currentSecsSinceEpoch()));
}

QtPlatform::~QtPlatform() {
  for (FormWidget* w : widgets_) {
    w->closingForReal = true;
    delete w;
  }
  if (help_) delete help_;
}

void QtPlatform::Attach(const std::vector<Form*>& windows) {
  if (windows.empty()) return;
  main_ = windows.front();
  forms_ = windows;
  hooks_.afterEvent = [this] { SyncAll(); };
  hooks_.closeRequested = [this](Form& f) {
    if (events) events->CloseRequested(f);
  };
  // Only the main window is built now; the others when they first show or run
  // a timer, which keeps their hundreds of widgets off the start.
  FormWidget* main = Widget(*main_);
  audio_->onEnded = [this] {
    if (events) events->MusicFinished();
  };
  DressMainWindow();
  // The icons (window and tray) come just after the pet's first frame, or a
  // moment after the start when his window is not shown (a new pet meets the
  // story first).
  main->onFirstPaint = [this] { SetUpTray(); };
  QTimer::singleShot(kTrayAtTheLatestMs, this, [this] { SetUpTray(); });
  qApp->installEventFilter(this);
}

bool QtPlatform::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::WindowActivate)
    if (auto* w = qobject_cast<FormWidget*>(watched)) lastActive_ = w;
  // The session manager's end arrives as a quit that would close every
  // window, and the pet's window would ask first; it must end without a word.
  if (watched == qApp && event->type() == QEvent::Quit && !quitRequested && events) events->SessionEnding();
  return false;
}

FormWidget* QtPlatform::MainWidget() const { return main_ ? widgets_.value(main_) : nullptr; }

QWidget* QtPlatform::UsersWindow() const {
  // The desktop raises a message box's owner with it: owned by the pet's
  // window, the box would bury the window the user is typing in.
  if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) return modal;
  if (auto* active = qobject_cast<FormWidget*>(QApplication::activeWindow()); active && active->isVisible())
    return active;
  if (lastActive_ && lastActive_->isVisible()) return lastActive_;
  FormWidget* main = MainWidget();
  return main && main->isVisible() ? main : nullptr;
}

void QtPlatform::SetUpTray() {
  if (tray_) return;
  QApplication::setWindowIcon(AppIcon());
  tray_ = std::make_unique<QSystemTrayIcon>(QApplication::windowIcon());
  tray_->setToolTip(TipText(trayTip_));
  connect(tray_.get(), &QSystemTrayIcon::messageClicked, this, [this] {
    if (events) events->NotificationClicked();
    SyncAll();
  });
  connect(tray_.get(), &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason r) {
    if (events && r == QSystemTrayIcon::Trigger) events->TrayClicked();
    if (events && r == QSystemTrayIcon::DoubleClick) events->TrayDoubleClicked();
    SyncAll();
  });
  if (FormWidget* main = MainWidget()) tray_->setContextMenu(main->PopupMenu());
  // Qt docks the icon later by itself if a tray appears after the start, unless
  // the pet has already been put away.
  if (!trayRemoved_) tray_->show();
}

void QtPlatform::DressMainWindow() {
  if (!main_) return;
  FormWidget* main = Widget(*main_);
  main->setWindowIconText(appTitle_);
  if (tray_) tray_->setContextMenu(main->PopupMenu());
  // A desktop pet keeps out of the task bar when its tray icon can find it;
  // with no tray the task-bar button is the only way back to the window.
  if (QSystemTrayIcon::isSystemTrayAvailable()) main->setWindowFlag(Qt::Tool, true);
  // Without a tray the pet window keeps the same menu on a right click.
  main->SetPopupEnabled(true);
}

FormWidget* QtPlatform::Widget(const Form& f) const {
  FormWidget*& w = widgets_[&f];
  if (!w) w = new FormWidget(const_cast<Form&>(f), scale_, &hooks_);
  return w;
}

FormWidget* QtPlatform::WidgetFor(const Form& f) const { return Widget(f); }

namespace {
bool RunsATimer(const Form& f) {
  for (const Timer& t : f.Timers())
    if (t.Enabled) return true;
  return false;
}
}  // namespace

void QtPlatform::SyncAll() {
  for (Form* f : forms_) {
    if (FormWidget* w = widgets_.value(f))
      w->Sync();
    else if (f->Visible() || RunsATimer(*f))
      Widget(*f);  // built in step with its model
  }
}

ClockFields QtPlatform::Now() {
  if (fixedClock) return *fixedClock;
  // Read on every tick: localtime_r, unlike QDateTime, does not look at the zone
  // file each time. It is read again hourly so a changed time zone is followed.
  const std::time_t now = std::time(nullptr);
  if (now < zoneRead_ || now - zoneRead_ >= 3600) {
    tzset();
    zoneRead_ = now;
  }
  std::tm t{};
  localtime_r(&now, &t);
  return ClockFields{t.tm_sec, t.tm_min, t.tm_hour, t.tm_mday, t.tm_mon, t.tm_year, t.tm_wday};
}

void QtPlatform::Seed(unsigned seed) { rng_ = std::make_unique<QRandomGenerator>(fixedSeed_.value_or(seed)); }
void QtPlatform::FixSeed(unsigned seed) {
  fixedSeed_ = seed;
  Seed(seed);
}
int QtPlatform::Rand() { return static_cast<int>(rng_->generate() & 0x7FFFFFFF); }

MsgResult QtPlatform::MessageBox(const std::string& text, const std::string& caption, MsgIcon icon,
                                 MsgButtons buttons) {
  // Ending: nobody is there to answer, and the end must not wait.
  if (quitRequested) return buttons == MsgButtons::YesNo ? MsgResult::No : MsgResult::Ok;
  SyncAll();
  FormWidget* main = MainWidget();
  PetBox box(QMessageBox::NoIcon, Q(caption), Q(text), QMessageBox::NoButton, UsersWindow());
  box.setFont(PetFont(12 * scale_));
  switch (icon) {
    case MsgIcon::Information:
      box.setIcon(QMessageBox::Information);
      break;
    case MsgIcon::Warning:
    case MsgIcon::Exclamation:
      box.setIcon(QMessageBox::Warning);
      break;
    case MsgIcon::Question:
      box.setIcon(QMessageBox::Question);
      break;
    case MsgIcon::None:
      break;
  }
  // Above everything when the pet's window is.
  if (main && OnTop(*main)) box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
  box.setAttribute(Qt::WA_ShowWithoutActivating, initiative == Initiative::Own);
  // Qt asks for the keyboard for it once mapped, as for every modal window.
  if (initiative == Initiative::Own) RefuseKeyboardWhileMapping(box);
  // It waits for the user: what he does meanwhile is his doing.
  DoneBy user(*this, Initiative::User);
  if (buttons == MsgButtons::YesNo) {
    QPushButton* yes = box.addButton("はい", QMessageBox::YesRole);
    QPushButton* no = box.addButton("いいえ", QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    SyncAll();
    return box.clickedButton() == yes ? MsgResult::Yes : MsgResult::No;
  }
  box.addButton("OK", QMessageBox::AcceptRole);
  box.exec();
  SyncAll();
  return MsgResult::Ok;
}

void QtPlatform::ShowForm(Form& form) {
  FormWidget* w = Widget(form);
  if (!w) return;
  w->Sync();
  w->Place();
  ShowOnTop(*w);
}

void QtPlatform::ShowOnTop(QWidget& w) {
  // Opened on the pet's own, it comes above his window and leaves the
  // keyboard where the user has it.
  const bool takesKeyboard = initiative == Initiative::User;
  // Shown again as it was drawn, not left minimised by an earlier hand.
  if (w.isMinimized()) {
    if (!takesKeyboard) UnminimizeQuietly(w);
    w.setWindowState(w.windowState() & ~Qt::WindowMinimized);
  }
  w.setAttribute(Qt::WA_ShowWithoutActivating, !takesKeyboard);
  // Qt hands the attribute to the native window only when it makes it: a
  // window made earlier, such as his own brought back from the tray, is told
  // here, or its map would ask for the keyboard.
  if (QWindow* h = w.windowHandle()) h->setProperty("_q_showWithoutActivating", !takesKeyboard);
  w.show();
  w.raise();
  if (takesKeyboard) w.activateWindow();
}

void QtPlatform::ShowModal(Form& form) {
  FormWidget* w = Widget(form);
  if (!w || quitRequested) return;
  // The windows below show what was set up before this one opened.
  SyncAll();
  w->setWindowModality(Qt::ApplicationModal);
  if (initiative == Initiative::Own) RefuseKeyboardWhileMapping(*w);
  ShowForm(form);
  // It waits for the user: what he does meanwhile is his doing.
  DoneBy user(*this, Initiative::User);
  QEventLoop loop;
  w->modalLoop = &loop;
  if (form.Visible()) loop.exec();
  w->modalLoop = nullptr;
  w->setWindowModality(Qt::NonModal);
  TakeKeyboardAgain(*w);
}

void QtPlatform::HideForm(Form& form) {
  FormWidget* w = widgets_.value(&form);
  if (!w) return;
  w->Sync();
  w->hide();
  if (w->modalLoop) w->modalLoop->quit();
}

void QtPlatform::FocusForm(Form& form, const std::string& component) {
  FormWidget* w = widgets_.value(&form);
  if (!w) return;
  // On the pet's own, the component is only where the keyboard goes when the
  // user comes to the window.
  if (initiative == Initiative::User) {
    w->raise();
    w->activateWindow();
  }
  if (!component.empty())
    if (QWidget* c = w->ComponentWidget(component)) c->setFocus();
}

void QtPlatform::MinimizeToTray(bool toTray) {
  FormWidget* main = MainWidget();
  if (!main) return;
  if (toTray) {
    // Hidden, with only the tray icon left.
    main->setWindowState(main->windowState() & ~Qt::WindowMinimized);
    main->hide();
  }
}

void QtPlatform::RestoreFromTray() {
  FormWidget* main = MainWidget();
  if (!main) return;
  ShowOnTop(*main);
}

bool QtPlatform::TrayAvailable() {
  // Put into the tray before the icon is up, the pet gets it at once.
  if (!tray_ && main_) SetUpTray();
  return tray_ && QSystemTrayIcon::isSystemTrayAvailable();
}

void QtPlatform::RemoveTrayIcon() {
  trayRemoved_ = true;
  if (tray_) tray_->hide();
}

namespace {
void KeepOnTop(QWidget& w, bool on) {
  // Through the native window: the widget is not recreated, so it stays where it is.
  if (QWindow* h = w.windowHandle())
    h->setFlag(Qt::WindowStaysOnTopHint, on);
  else
    w.setWindowFlag(Qt::WindowStaysOnTopHint, on);
}
}  // namespace

void QtPlatform::SetTopMost(Form& form, bool on) {
  FormWidget* w = Widget(form);
  if (!w) return;
  KeepOnTop(*w, on);
  // The help goes with the pet's window: under it, its text could not be read.
  if (&form == main_ && help_) KeepOnTop(*help_, on);
}

Size QtPlatform::ScreenSize() {
  QScreen* s = QGuiApplication::primaryScreen();
  if (!s) return {1024, 768};
  return {s->geometry().width(), s->geometry().height()};
}

Rect QtPlatform::ScreenAt(int x, int y) {
  std::optional<Rect> nearest;
  for (const QScreen* s : QGuiApplication::screens()) {
    const QRect r = s->availableGeometry();
    const Rect room{r.x(), r.y(), r.width(), r.height()};
    if (!nearest || room.DistanceSquared(x, y) < nearest->DistanceSquared(x, y)) nearest = room;
  }
  return nearest.value_or(Rect{0, 0, 1024, 768});
}

Size QtPlatform::FrameSize(Form& form) {
  FormWidget* w = Widget(form);
  w->Sync();
  const auto framed = [](const QWidget* v) { return v->frameGeometry().size() != v->size(); };
  if (w->isVisible() && framed(w)) return {w->frameGeometry().width(), w->frameGeometry().height()};
  // Not on the desktop yet, or just shown and not framed yet: its size with
  // the frame the desktop gave a window already shown, or else a caption of
  // the style's height.
  QSize frame(0, QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight));
  for (FormWidget* shown : widgets_)
    if (shown->isVisible() && framed(shown)) {
      frame = shown->frameGeometry().size() - shown->size();
      break;
    }
  const QSize whole = (w->isVisible() ? w->size() : w->sizeHint()) + frame;
  return {whole.width(), whole.height()};
}

QMargins QtPlatform::DesktopFrame() {
  const auto around = [](const QWidget& w) {
    const QRect in = w.geometry(), out = w.frameGeometry();
    return QMargins(in.left() - out.left(), in.top() - out.top(), out.right() - in.right(), out.bottom() - in.bottom());
  };
  for (const FormWidget* w : widgets_)
    if (w->isVisible() && w->frameGeometry().size() != w->size()) return *(frame_ = around(*w));
  if (help_ && help_->isVisible() && help_->frameGeometry().size() != help_->size()) return *(frame_ = around(*help_));
  // Before the desktop has framed anything: a caption of the style's height.
  const int caption = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
  return frame_.value_or(QMargins(0, caption, 0, 0));
}

void QtPlatform::SetAppTitle(const std::string& title) {
  // Not Qt's display name: that would be added to every window's caption.
  // It names the main window's icon, as a task bar shows it.
  appTitle_ = Q(title);
  if (FormWidget* main = MainWidget()) main->setWindowIconText(appTitle_);
}

bool QtPlatform::IsActiveForm(Form& form) {
  FormWidget* w = widgets_.value(&form);
  return w && w->isActiveWindow();
}

void QtPlatform::Quit() {
  quitRequested = true;
  for (FormWidget* w : widgets_) {
    w->closingForReal = true;
    if (w->modalLoop) w->modalLoop->quit();
    w->hide();
  }
  if (help_) help_->close();
  // A message box waiting for an answer gives none; its caller goes on.
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* box = qobject_cast<QMessageBox*>(top)) box->done(0);
  QApplication::quit();
}

bool QtPlatform::AssetExists(const std::string& name) { return !FindAsset(Q(name)).isEmpty(); }

void QtPlatform::PlayWave(const std::string& name) { audio_->PlayWave(FindAsset(Q(name))); }

bool QtPlatform::PlayMidi(const std::string& name) { return audio_->PlayMidi(FindAsset(Q(name))); }

void QtPlatform::StopMidi() { audio_->StopMidi(); }

void QtPlatform::PrepareWaves() { audio_->Prepare(); }

void QtPlatform::SetClipboard(const std::string& text) { QApplication::clipboard()->setText(Q(text)); }

std::string QtPlatform::Clipboard() { return QApplication::clipboard()->text().toStdString(); }

void QtPlatform::ShowHelp() {
  if (!help_) {
    help_ = new HelpWindow();
    help_->setAttribute(Qt::WA_DeleteOnClose);
    help_->setWindowTitle("モフっぴ ヘルプ");
    help_->Page()->setOpenExternalLinks(false);
    // Esc closes it, as it closes the other windows the user opens.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), help_);
    connect(escape, &QShortcut::activated, help_, &QWidget::close);
    QFont f = PetFont(13 * scale_);
    help_->setFont(f);
    // As large as the display size asks, but all of it, frame too, on the
    // screen the pet is on, in its middle. The frame is the desktop's own:
    // many captions are taller than the style's.
    const FormWidget* main = MainWidget();
    const QScreen* screen = main ? main->screen() : QGuiApplication::primaryScreen();
    const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, 520 * scale_, 560 * scale_);
    // A window that can be resized may get wider edges (a grip) than the pet's.
    const QMargins frame = DesktopFrame() + QMargins(4, 0, 4, 8);
    const QSize size = QSize(520 * scale_, 560 * scale_).boundedTo(room.size().shrunkBy(frame));
    const QSize whole = size.grownBy(frame);
    help_->resize(size);
    // Not shown yet, so this is where its frame goes.
    help_->move(room.left() + (room.width() - whole.width()) / 2, room.top() + (room.height() - whole.height()) / 2);
    // The list numbers (up to 12.) keep their room at every size.
    help_->Page()->document()->setIndentWidth(help_->Page()->document()->indentWidth() * scale_);
    const QString path = FindAsset("Mofu.hlp");
    QFile file(path);
    if (!path.isEmpty() && file.open(QIODevice::ReadOnly))
      help_->Page()->setHtml(QString::fromUtf8(file.readAll()));
    else
      help_->Page()->setHtml("<p>ヘルプファイル「Mofu.hlp」が見つかりません。</p>");
  }
  const FormWidget* main = MainWidget();
  KeepOnTop(*help_, main && OnTop(*main));
  help_->show();
  help_->raise();
  help_->activateWindow();
}

void QtPlatform::CloseHelp() {
  if (help_) help_->close();
}

std::string QtPlatform::PageAddress(const std::string& name) {
  QString path = FindAsset(Q(name));
  if (path.isEmpty()) path = QStringLiteral(MOFUPPI_DATA_DIR "/") + Q(name);
  return QUrl::fromLocalFile(path).toString().toStdString();
}

void QtPlatform::OpenPage(const std::string& address) {
  // Without a browser the address stays in the message the user has just seen.
  QDesktopServices::openUrl(QUrl(Q(address)));
}

bool QtPlatform::AutostartOn() { return AutostartEntryOn(); }

bool QtPlatform::SetAutostart(bool on) {
  // The session starts this very program in the pet's folder.
  return WriteAutostartEntry(on, QCoreApplication::applicationFilePath(), QDir::currentPath());
}

int QtPlatform::DisplaySize() { return scale_; }

void QtPlatform::ScaleToolTips() {
  // Not widgets of a window: the letters of the hints and of the tray's own
  // balloon follow the display size here.
  QToolTip::setFont(PetFont(12 * scale_));
  QApplication::setFont(PetFont(12 * scale_), "QBalloonTip");
}

void QtPlatform::SetDisplaySize(int size) {
  SaveDisplaySize(size);
  if (size == scale_ || forms_.empty()) return;
  scale_ = size;
  ScaleToolTips();
  // After the click: the menu that asked belongs to a window about to be rebuilt.
  QTimer::singleShot(0, this, [this] { RebuildWindows(); });
}

void QtPlatform::SetTrayTip(const std::string& tip) {
  trayTip_ = Q(tip);
  if (tray_) tray_->setToolTip(TipText(trayTip_));
}

void QtPlatform::Notify(const std::string& text) {
  emit notified(Q(text));
  // The desktop's notification service shows it where the user wants notes;
  // without one, the tray's own balloon does, and with no tray either the
  // pet's window asks for attention in the task bar.
  if (notes_->Available())
    notes_->Send(Q(text));
  else if (tray_ && tray_->isVisible() && QSystemTrayIcon::isSystemTrayAvailable())
    tray_->showMessage("モフっぴ", Q(text), QApplication::windowIcon(), kNoteShownMs);
  else if (FormWidget* main = MainWidget())
    QApplication::alert(main);
}

bool QtPlatform::NotificationsOn() { return NotificationsChosen(); }

void QtPlatform::SetNotificationsOn(bool on) { SaveNotifications(on); }

void QtPlatform::RebuildWindows() {
  // Every window is drawn afresh at the new size: pictures from their SVG, fonts
  // at their pixel size, so nothing is stretched.
  DesktopFrame();  // seen while the old windows are still framed, for the help redrawn below
  std::vector<std::pair<Form*, QMargins>> shown;  // with the desktop's frame around each
  std::vector<Form*> onTop;
  for (Form* f : forms_) {
    FormWidget* old = widgets_.value(f);
    if (!old || old->modalLoop) continue;  // unbuilt ones are built at the new size when needed
    if (old->isVisible()) {
      const QRect in = old->geometry(), out = old->frameGeometry();
      shown.emplace_back(f, QMargins(in.left() - out.left(), in.top() - out.top(), out.right() - in.right(),
                                     out.bottom() - in.bottom()));
    }
    if (OnTop(*old)) onTop.push_back(f);
    old->closingForReal = true;
    old->hide();
    old->deleteLater();
    widgets_.remove(f);
  }
  DressMainWindow();
  for (Form* f : onTop) Widget(*f)->setWindowFlag(Qt::WindowStaysOnTopHint, true);
  // The screen the pet is on.
  const QScreen* screen = main_ ? QGuiApplication::screenAt(QPoint(main_->Left(), main_->Top())) : nullptr;
  if (!screen) screen = QGuiApplication::primaryScreen();
  for (auto [f, frame] : shown) {
    FormWidget* w = Widget(*f);
    w->adjustSize();
    // A window grown past the screen's edge comes back inside it, frame and all.
    const QPoint at(f->Left(), f->Top());
    const QRect room = screen ? screen->availableGeometry() : QRect(at, w->size().grownBy(frame));
    const QPoint inside = InsideKeptOnScreen(at, w->size(), frame, room);
    f->SetPosition(inside.x() - frame.left(), inside.y() - frame.top());
    w->Place();
    w->show();
  }
  if (help_ && help_->isVisible()) {
    delete help_;
    ShowHelp();
  }
  if (FormWidget* main = MainWidget(); main && main->isVisible()) main->activateWindow();
}

void QtPlatform::UnknownName(const std::string& form, const std::string& name) {
  const QString key = Q(form) + "/" + Q(name);
  if (unknownNames_.contains(key)) return;
  unknownNames_.insert(key);
  qWarning("mofuppi: %s has no component or timer %s; ignored", form.c_str(), name.c_str());
}

}  // namespace mofu
