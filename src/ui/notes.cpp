/*
 * Sends notes to the desktop's notification service on the session bus and reports a click on the
 * current one. Send subscribes once to the service's click and close signals, and learns once
 * whether bodies are read as markup. Post then calls Notify, passing shown_ as the id to replace,
 * and keeps the id the service returns. That id is what ActionInvoked and NotificationClosed
 * compare incoming signals against.
 */
#include "ui/notes.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusReply>
#include <QStringList>
#include <QVariantMap>

namespace mofu {

namespace {
const char kService[] = "org.freedesktop.Notifications";
const char kPath[] = "/org/freedesktop/Notifications";
const char kInterface[] = "org.freedesktop.Notifications";
const char kAppId[] = "io.github.mofuppi.Mofuppi";
// The expire timeout, in milliseconds, passed as Notify's last argument.
constexpr int kShownMs = 10000;

QDBusMessage Call(const char* method) { return QDBusMessage::createMethodCall(kService, kPath, kInterface, method); }
}  // namespace

DesktopNotes::DesktopNotes(QObject* parent) : QObject(parent) {}

bool DesktopNotes::Available() const {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected() || !bus.interface()) return false;
  // Either the service is running now, or the bus can start it on demand.
  if (bus.interface()->isServiceRegistered(kService)) return true;
  const QDBusReply<QStringList> startable = bus.interface()->call("ListActivatableNames");
  return startable.isValid() && startable.value().contains(kService);
}

void DesktopNotes::Send(const QString& text) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!listening_) {
    listening_ = true;
    // From the service only: any program on the bus may send these.
    bus.connect(kService, kPath, kInterface, "ActionInvoked", this, SLOT(ActionInvoked(uint, QString)));
    bus.connect(kService, kPath, kInterface, "NotificationClosed", this, SLOT(NotificationClosed(uint, uint)));
  }
  // Until the first capability reply arrives, each Send asks again and posts from its own reply.
  if (markup_.has_value()) return Post(text);
  // Once, before the first note: whether `<` and `&` in a name must be
  // written as markup for the service to show them as they are.
  auto* asked = new QDBusPendingCallWatcher(bus.asyncCall(Call("GetCapabilities")), this);
  connect(asked, &QDBusPendingCallWatcher::finished, this, [this, text](QDBusPendingCallWatcher* w) {
    const QDBusPendingReply<QStringList> caps = *w;
    // An invalid reply counts as markup, so the text is escaped.
    markup_ = !caps.isValid() || caps.value().contains("body-markup");
    w->deleteLater();
    Post(text);
  });
}

void DesktopNotes::Post(const QString& text) {
  // shown_ goes in as replaces_id; while it is 0 the service makes a new note.
  QDBusMessage note = Call("Notify");
  // A click on the note calls him, as the tray's note does.
  note << QString("モフっぴ") << shown_ << QString(kAppId) << QString("モフっぴ")
       << (markup_.value_or(true) ? text.toHtmlEscaped() : text) << QStringList{"default", "よぶ"}
       << QVariantMap{{"desktop-entry", QString(kAppId)}} << kShownMs;
  auto* sent = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(note), this);
  connect(sent, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
    const QDBusPendingReply<uint> id = *w;
    // A failed call leaves shown_ as it was.
    if (id.isValid()) shown_ = id.value();
    w->deleteLater();
  });
}

void DesktopNotes::ActionInvoked(uint id, const QString& action) {
  // Id 0 never matches, since shown_ is 0 when no note of ours is on screen.
  if (id != 0 && id == shown_ && action == "default") emit clicked();
}

void DesktopNotes::NotificationClosed(uint id, uint) {
  // The close reason is not used.
  if (id == shown_) shown_ = 0;
}

}  // namespace mofu
