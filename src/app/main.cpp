// モフっぴ: a desktop pet who lives by the clock.
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "program/program.h"
#include "ui/assets.h"
#include "ui/desktop.h"
#include "ui/fontwarmup.h"
#include "ui/instance.h"
#include "ui/qtplatform.h"

namespace {

int signalPipe[2];

void OnSignal(int) {
  char c = 1;
  (void)!write(signalPipe[1], &c, 1);
}

// Native Wayland ignores window positions and the top-most layer; XWayland keeps them.
void ChoosePlatform() {
  if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) return;
  if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") && qEnvironmentVariableIsSet("DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "xcb");
}

bool HaveDisplay() {
  return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || !qEnvironmentVariable("DISPLAY").isEmpty() ||
         !qEnvironmentVariable("WAYLAND_DISPLAY").isEmpty();
}

}  // namespace

int main(int argc, char** argv) {
  // The application takes the launcher's token from the environment: a second
  // start passes it on to the running pet.
  const QByteArray activationToken = mofu::ActivationToken();
  mofu::FontWarmUp fonts;
  ChoosePlatform();
  if (!HaveDisplay()) {
    std::fprintf(stderr, "mofuppi: no display found (DISPLAY is not set); to run without a desktop use: "
                         "xvfb-run -a mofuppi\n");
    // A machine without a desktop often has no xvfb-run either.
    if (QStandardPaths::findExecutable("xvfb-run").isEmpty())
      std::fprintf(stderr, "mofuppi: xvfb-run is not installed; it comes with: sudo apt install xvfb xauth\n");
    return 1;
  }
  QApplication app(argc, argv);
  app.setApplicationName("mofuppi");
  QGuiApplication::setDesktopFileName("io.github.mofuppi.Mofuppi");
  if (const QString note = mofu::MissingDataNote(); !note.isEmpty()) std::fprintf(stderr, "%s\n", qPrintable(note));
  app.setQuitOnLastWindowClosed(false);
  QFont font = mofu::PetFont(12);
  app.setFont(font);

  // One pet at a time, however the copies were started.
  const QString runtimeDir = mofu::SessionFolder();
  const QString petDir = mofu::PetFolder();
  mofu::InstanceLocks locks;
  if (!locks.Acquire(runtimeDir, petDir)) {
    if (const QString problem = locks.Problem(); !problem.isEmpty()) {
      std::fprintf(stderr, "mofuppi: %s\n", qPrintable(QString(problem).replace('\n', ' ')));
      mofu::LockProblemBox(problem, mofu::ChosenDisplaySize())->exec();
      return 1;
    }
    // The running pet comes forward first, so that the box shows above him,
    // at his size.
    std::optional<mofu::PetPlace> pet = mofu::CallRunningCopy(runtimeDir, activationToken);
    if (!pet || pet->Scale == 0) pet = mofu::PetPlace{mofu::ChosenDisplaySize(), pet ? pet->Frame : QRect()};
    mofu::AlreadyRunningBox(*pet)->exec();
    return 0;
  }

  // Files are looked up in the pet's folder first, as in the working directory.
  const QString saveDir = mofu::EnterPetFolder(petDir);
  mofu::RenameOldAutostartEntry(QCoreApplication::applicationFilePath());
  mofu::QtPlatform platform(mofu::ChosenDisplaySize());
  // Pictures drawn once are read back at the next start.
  if (const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation); !cache.isEmpty())
    mofu::Pictures().KeepDrawingsIn(cache + "/pictures");
  mofu::Program game(platform, saveDir.toStdString());
  fonts.Wait();
  platform.Attach(game.Forms());
  // Started again, the user wants his pet: it comes forward as よぶ brings it.
  mofu::CallListener calls(runtimeDir, locks.HoldsSession(), [&](const QByteArray& token) {
    QWidget* window = platform.WidgetFor(*game.Forms().front());
    mofu::ComeForwardWith(token, window, [&] { game.ComeForward(); });
    return mofu::PetPlace{platform.scale(), window && window->isVisible() ? window->frameGeometry() : QRect()};
  });

  // A log-out, shutdown or kill saves the pet quietly and ends the program
  // without asking: nobody may be there to answer.
  if (socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) == 0) {
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, [&] {
      char c;
      (void)!read(signalPipe[0], &c, 1);
      game.EndFromOutside();
    });
    struct sigaction sa {};
    sa.sa_handler = OnSignal;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGHUP, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
  }
  // The session manager asks for the pet to be kept and gets its answer at
  // once; a log-out then ends the program as a quit from outside, asking
  // nothing, while a mere checkpoint of the session leaves it running.
  QObject::connect(&app, &QGuiApplication::commitDataRequest, [&](QSessionManager&) { game.QuietSave(); });
  QTimer autosave;
  QObject::connect(&autosave, &QTimer::timeout, [&] { game.SaveOnTheClock(); });
  // Tests that kill the program mid-write ask for a quiet save every few milliseconds.
  int saveEvery = qEnvironmentVariableIntValue("MOFUPPI_TEST_SAVE_MS");
  autosave.start(saveEvery > 0 ? saveEvery : 10 * 60 * 1000);

  QTimer::singleShot(0, [&] {
    game.FirstShow();
    platform.SyncAll();
  });
  return app.exec();
}
