#include "ui/xdesktop.h"

#include <xcb/xcb.h>

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <cstring>

namespace mofu {

namespace {
xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  xcb_intern_atom_reply_t* r =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t a = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(r);
  return a;
}
bool OnX11() { return QGuiApplication::platformName() == "xcb"; }

void SetUserTime(xcb_connection_t* c, xcb_window_t win, uint32_t time) {
  if (const xcb_atom_t userTime = Atom(c, "_NET_WM_USER_TIME"); userTime != XCB_ATOM_NONE)
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, win, userTime, XCB_ATOM_CARDINAL, 32, 1, &time);
}

// A client message about the window, to the window manager on the root.
void AskWindowManager(xcb_connection_t* c, xcb_window_t win, const char* message, uint32_t first, uint32_t second = 0) {
  const xcb_atom_t type = Atom(c, message);
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  if (type == XCB_ATOM_NONE || !screen) return;
  xcb_client_message_event_t ev{};
  ev.response_type = XCB_CLIENT_MESSAGE;
  ev.format = 32;
  ev.window = win;
  ev.type = type;
  ev.data.data32[0] = first;
  ev.data.data32[1] = second;
  xcb_send_event(c, 0, screen->root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&ev));
}

// Lets a window take the keyboard again once it is on the screen.
class OnceShown : public QObject {
 public:
  explicit OnceShown(QWindow* window) : QObject(window), window_(window) { window->installEventFilter(this); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Expose && window_->isExposed()) {
      window_->setFlag(Qt::WindowDoesNotAcceptFocus, false);
      deleteLater();
    }
    return false;
  }

 private:
  QWindow* window_;
};
}  // namespace

void RefuseKeyboardWhileMapping(QWidget& w) {
  // A window already on the screen is not mapped again, nor asked for.
  if (!OnX11() || w.isVisible()) return;
  w.winId();
  QWindow* handle = w.windowHandle();
  if (!handle || handle->findChild<OnceShown*>(QString(), Qt::FindDirectChildrenOnly)) return;
  // The window manager then has nothing to give the keyboard to when Qt asks.
  handle->setFlag(Qt::WindowDoesNotAcceptFocus, true);
  new OnceShown(handle);
}

void TakeKeyboardAgain(QWidget& w) {
  QWindow* handle = w.windowHandle();
  if (!handle) return;
  if (auto* pending = handle->findChild<OnceShown*>(QString(), Qt::FindDirectChildrenOnly)) delete pending;
  if (handle->flags() & Qt::WindowDoesNotAcceptFocus) handle->setFlag(Qt::WindowDoesNotAcceptFocus, false);
}

void UnminimizeQuietly(QWidget& w) {
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  QWindow* handle = w.windowHandle();
  if (!OnX11() || !x11 || !handle) return;
  xcb_connection_t* c = x11->connection();
  const auto win = static_cast<xcb_window_t>(handle->winId());
  // A window mapped at user time 0 is one the user has not asked for.
  SetUserTime(c, win, 0);
  // Openbox and its kin activate a minimised window that maps itself, but
  // bring it back quietly when asked for the normal state; once it is back,
  // they let the map pass.
  AskWindowManager(c, win, "WM_CHANGE_STATE", 1 /* NormalState */);
  xcb_flush(c);
}

void ComeForwardAtUserTime(QWidget& w, uint32_t time) {
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!OnX11() || !x11) return;
  xcb_connection_t* c = x11->connection();
  const auto win = static_cast<xcb_window_t>(w.winId());
  SetUserTime(c, win, time);
  AskWindowManager(c, win, "_NET_ACTIVE_WINDOW", 1 /* from an application */, time);
  xcb_flush(c);
}

}  // namespace mofu
