// Notes reach the desktop's notification service, and a click on one calls
// the pet. Runs on a private session bus (dbus-run-session), with a service of
// its own that keeps what it was sent.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVirtualObject>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <vector>

#include "shell/saved_pet.h"
#include "state/namecode.h"
#include "talk/heads_up.h"
#include "ui/assets.h"
#include "ui/formwidget.h"

namespace mofu {
namespace {

// The fake service lives at the object path and interface of the desktop notification standard,
// and its ActionInvoked signals are sent from them too.
const char kPath[] = "/org/freedesktop/Notifications";
const char kInterface[] = "org.freedesktop.Notifications";

// One Notify call's eight arguments, in the order the method takes them.
struct Received {
  QString app;
  uint replaces;
  QString icon, summary, body;
  QStringList actions;
  QVariantMap hints;
  int timeout;
};

// Runs on a connection of its own, named "notification-service", so the program sees its replies
// and signals coming from a sender other than itself or any other connection.
class NotificationService : public QDBusVirtualObject {
 public:
  // Registers the object first, then claims the well-known name; registered stays false if the
  // name is already owned, which every test asserts against.
  explicit NotificationService(QStringList caps) : caps_(std::move(caps)) {
    bus_.registerVirtualObject(kPath, this);
    registered = bus_.registerService("org.freedesktop.Notifications");
  }
  // Gives up the name and the object, then drops the named connection, so the next test can
  // connect again under the same name.
  ~NotificationService() override {
    bus_.unregisterService("org.freedesktop.Notifications");
    bus_.unregisterObject(kPath);
    QDBusConnection::disconnectFromBus("notification-service");
  }
  QString introspect(const QString&) const override { return {}; }
  // Capabilities come from the constructor, so one test can leave out body-markup; returning false
  // for unknown members leaves them unhandled.
  bool handleMessage(const QDBusMessage& m, const QDBusConnection& bus) override {
    if (m.member() == "GetCapabilities") return bus.send(m.createReply(QVariant(caps_)));
    if (m.member() == "GetServerInformation")
      return bus.send(m.createReply(QVariantList{"fake", "mofuppi tests", "1", "1.2"}));
    if (m.member() != "Notify") return false;
    const QVariantList a = m.arguments();
    // Arguments are read by position; the hints arrive as a D-Bus map and need qdbus_cast to
    // become a QVariantMap.
    Received r{a[0].toString(),
               a[1].toUInt(),
               a[2].toString(),
               a[3].toString(),
               a[4].toString(),
               a[5].toStringList(),
               qdbus_cast<QVariantMap>(a[6].value<QDBusArgument>()),
               a[7].toInt()};
    received.push_back(r);
    // A replacing note keeps its id; a new one takes the next number from 7, so the first note is
    // 7 and 8 is never given out in these tests.
    const uint id = r.replaces ? r.replaces : next_++;
    return bus.send(m.createReply(QVariant::fromValue(id)));
  }
  // The user clicks note `id` on the screen.
  void Click(uint id) {
    // Sends the "default" action for the id, as a click on the note's body would.
    QDBusMessage s = QDBusMessage::createSignal(kPath, kInterface, "ActionInvoked");
    s << id << QString("default");
    bus_.send(s);
  }

  bool registered = false;
  std::vector<Received> received;

 private:
  QDBusConnection bus_ = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "notification-service");
  QStringList caps_;
  uint next_ = 7;
};

// A desktop with a saved pet named by MakeNameCode, plus a window of another program that holds
// the keyboard before any note is sent.
struct Desk : SavedPetDesktop {
  Desk() : SavedPetDesktop([](Program& seed) { seed.pet.NameCode = MakeNameCode("b", [] { return 1; }); }) {
    elsewhere.show();
    elsewhere.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
  }
  QWidget elsewhere;  // another program's window has the keyboard
  // Say raises this before each note, so the first note goes out at minute 16 and the next at 17.
  int minute = 15;
  // The service's answers to what he sent have reached him: a round trip on
  // his connection, which the bus answers after them.
  void Settle() {
    // The call blocks until its reply arrives, and the processEvents after it lets the program act
    // on the earlier Notify replies, such as keeping id 7 to replace.
    QDBusConnection::sessionBus().interface()->isServiceRegistered("org.freedesktop.Notifications");
    QCoreApplication::processEvents();
  }
  // A minute later each time, past the one-a-minute limit.
  void Say(const std::string& text) {
    plat.fixedClock->Minute = ++minute;
    LetKnow(*game, text);
  }
};

// With body-markup offered, "<" and "&" arrive as entities and the newline is kept. The second
// note replaces 7 only because Settle let the first reply in.
TEST(DesktopNotes, TheServiceGetsTheWholeNoteAsPlainTextEachReplacingTheLast) {
  NotificationService service({"body", "body-markup", "actions"});
  ASSERT_TRUE(service.registered);
  Desk d;
  d.Say("a<b&cのところから\nともだちがきたよ！");
  ASSERT_TRUE(QTest::qWaitFor([&] { return service.received.size() == size_t{1}; }));
  const Received& first = service.received[0];
  EXPECT_EQ(first.app, "モフっぴ");
  EXPECT_EQ(first.icon, "io.github.mofuppi.Mofuppi");
  EXPECT_EQ(first.hints.value("desktop-entry").toString(), "io.github.mofuppi.Mofuppi");
  EXPECT_EQ(first.summary, "モフっぴ");
  EXPECT_EQ(first.body, "a&lt;b&amp;cのところから\nともだちがきたよ！");
  EXPECT_TRUE(first.actions.contains("default"));
  EXPECT_EQ(first.replaces, 0u);

  d.Settle();
  d.Say("ねえねえ。\nお花に水をあげてもいい？");
  ASSERT_TRUE(QTest::qWaitFor([&] { return service.received.size() == size_t{2}; }));
  EXPECT_EQ(service.received[1].body, "ねえねえ。\nお花に水をあげてもいい？");
  EXPECT_EQ(service.received[1].replaces, 7u);
}

// Without body-markup, the same text arrives unescaped.
TEST(DesktopNotes, AServiceThatReadsNoMarkupGetsTheTextAsItIs) {
  NotificationService service({"body", "actions"});
  ASSERT_TRUE(service.registered);
  Desk d;
  d.Say("a<b&c");
  ASSERT_TRUE(QTest::qWaitFor([&] { return service.received.size() == size_t{1}; }));
  EXPECT_EQ(service.received[0].body, "a<b&c");
}

TEST(DesktopNotes, AClickOnTheNoteCallsHimAndOnAnotherProgramsDoesNot) {
  NotificationService service({"body", "body-markup", "actions"});
  ASSERT_TRUE(service.registered);
  Desk d;
  d.game->pet.InTray = 1;
  d.plat.MinimizeToTray(true);
  d.Say("キュンちゃんがあそびにきたよ！");
  ASSERT_TRUE(QTest::qWaitFor([&] { return service.received.size() == size_t{1}; }));
  FormWidget& main = *d.plat.WidgetFor(*d.game->form1);
  ASSERT_FALSE(main.isVisible());
  d.Settle();

  // An id the service never gave must leave the pet in the tray; the 200 ms wait gives a wrong
  // restore time to happen.
  service.Click(8);  // not his
  QTest::qWait(200);
  EXPECT_EQ(d.game->pet.InTray, 1);

  service.Click(7);
  ASSERT_TRUE(QTest::qWaitFor([&] { return d.game->pet.InTray == 0; }));
  EXPECT_TRUE(main.isVisible());
}

// Same id and action as a real click, but sent from another connection: it must be ignored by its
// sender alone.
TEST(DesktopNotes, AnotherProgramSayingHisNoteWasClickedDoesNotCallHim) {
  NotificationService service({"body", "actions"});
  ASSERT_TRUE(service.registered);
  Desk d;
  d.game->pet.InTray = 1;
  d.plat.MinimizeToTray(true);
  d.Say("キュンちゃんがあそびにきたよ！");
  ASSERT_TRUE(QTest::qWaitFor([&] { return service.received.size() == size_t{1}; }));
  d.Settle();

  // Any program on the bus may send the signal; only the service's counts.
  QDBusConnection other = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "another-program");
  QDBusMessage s = QDBusMessage::createSignal(kPath, kInterface, "ActionInvoked");
  s << 7u << QString("default");
  ASSERT_TRUE(other.send(s));
  QTest::qWait(200);
  EXPECT_EQ(d.game->pet.InTray, 1);
  QDBusConnection::disconnectFromBus("another-program");
}

}  // namespace
}  // namespace mofu

int main(int argc, char** argv) {
  // Offscreen unless the caller picked a platform; gtest runs first so its flags are taken out
  // before QApplication sees argv.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  mofu::AddAssetRoot(MOFUPPI_TREE_ASSETS);
  // The temporary folder lives until main returns, so the settings path stays valid for every
  // test.
  QTemporaryDir settings;
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
  qunsetenv("MOFUPPI_SCALE");
  return RUN_ALL_TESTS();
}
