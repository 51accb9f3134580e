// mofuppi-gallery OUTDIR [SCENE...]: renders every picture and every window
// state to PNG with the program's own renderer (with scene names, only those
// scenes), and reports every text that does not fit its place (exit status 1).
// The clock and the draws are fixed, so two runs give the same files.
// mofuppi-gallery --check: only that report, at 1x and 2x, with no pictures written.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <cstdio>
#include <string>

#include "app/gallery.h"
#include "core/game.h"
#include "core/sjis.h"
#include "program/program.h"
#include "state/namecode.h"
#include "ui/assets.h"
#include "ui/formwidget.h"
#include "ui/qtplatform.h"

using namespace mofu;

namespace {

constexpr unsigned kGallerySeed = 20261216;

// A saved pet to load in every scene, so each starts as a real program would.
void WritePet(const QString& dir, const ClockFields& clock) {
  QtPlatform plat(1);
  plat.fixedClock = clock;
  plat.FixSeed(kGallerySeed);
  Program g(plat, dir.toStdString());
  g.InitNewPet();
  g.pet.NameCode = MakeNameCode(*ToSjis("たろう"), [] { return 7; });
  g.pet.Nakayoshi = 62;
  g.pet.Stamina = 48;
  g.pet.Kashikosa = 35;
  g.pet.Fullness = 12;
  g.pet.DayCount = 23;
  g.pet.RainToday = 0;
  g.pet.FlowerStage = 2;
  g.pet.DaysSinceStart = 5;
  g.pet.Hour = clock.Hour;
  g.pet.Minute = clock.Minute;
  // Nothing falls due in the scene's minute.
  g.pet.VisitHour = -1;
  g.pet.OutHour = g.pet.BackHour = 3;
  g.pet.BedHour = 4;
  g.pet.WakeHour = 4;
  g.pet.NightOutMinute = 59;
  g.pet.NightBackMinute = 59;
  g.form1->SetPosition(0, 0);
  WriteSaveFile(dir.toStdString(), g.EncodeCurrent());
}

void ContactSheet(const QString& out, int scale) {
  PictureCache& pics = Pictures();
  const QStringList names = pics.Names();
  const int cell = 80 * scale, label = 14 * scale, cols = 10;
  QList<QPair<QString, QSize>> sized;
  int rowsHeight = 0;
  for (const QString& n : names) {
    QSize sz(64, 64);
    QString path = FindAsset(n + ".svg");
    if (!path.isEmpty()) {
      QSvgRenderer r(path);
      if (r.isValid()) sz = r.defaultSize();
    }
    sized.append({n, sz});
  }
  // Big pictures get their own rows.
  QImage img(cols * cell, 1, QImage::Format_ARGB32);
  int y = 0, x = 0, rowH = 0;
  QList<std::tuple<QString, QSize, QPoint>> placed;
  for (auto& [n, sz] : sized) {
    int w = qMax(cell, sz.width() * scale + 8 * scale), h = sz.height() * scale + label + 8 * scale;
    if (x + w > cols * cell) {
      x = 0;
      y += rowH;
      rowH = 0;
    }
    placed.append({n, sz, QPoint(x, y)});
    x += w;
    rowH = qMax(rowH, qMax(h, cell));
  }
  rowsHeight = y + rowH;
  img = QImage(cols * cell, rowsHeight, QImage::Format_ARGB32);
  img.fill(QColor(0xF4, 0xF1, 0xEA));
  QPainter p(&img);
  QFont f = PetFont(9 * scale);
  p.setFont(f);
  for (auto& [n, sz, at] : placed) {
    const QPixmap& pm = pics.Get(n, sz.width(), sz.height(), scale);
    p.fillRect(QRect(at + QPoint(4 * scale, 4 * scale), pm.size()), QColor(0xFF, 0xFF, 0xFF));
    p.drawPixmap(at + QPoint(4 * scale, 4 * scale), pm);
    p.setPen(Qt::black);
    p.drawText(QRect(at.x(), at.y() + 6 * scale + pm.height(), qMax(cell, pm.width() + 8 * scale), label),
               Qt::AlignLeft, n);
  }
  p.end();
  img.save(out);
}

// A window's client area under a strip with its caption, as a title bar
// would show it.
QPixmap Captioned(FormWidget* w, const Form& form, int scale) {
  const QPixmap client = w->grab();
  const int strip = 18 * scale;
  QPixmap out(client.width(), client.height() + strip);
  out.fill(QColor(0x3A, 0x5F, 0x9E));
  QPainter p(&out);
  QFont f = PetFont(12 * scale);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(QRect(6 * scale, 0, client.width(), strip), Qt::AlignVCenter | Qt::AlignLeft,
             QString::fromStdString(form.Caption()));
  p.drawPixmap(0, strip, client);
  return out;
}

// Two windows where they stand on the screen relative to each other.
QPixmap SideBySide(QtPlatform& plat, Form& a, Form& b, int scale) {
  FormWidget* wb = plat.WidgetFor(b);
  wb->Sync();
  wb->adjustSize();
  const QPixmap pa = Captioned(plat.WidgetFor(a), a, scale), pb = Captioned(wb, b, scale);
  // Where the windows stand on the screen; the frames between are not drawn.
  // Each is drawn with a caption strip instead of the desktop's frame: the
  // lower one moves down by what the upper one gained.
  QPoint at(a.Left(), a.Top()), bt(b.Left(), b.Top());
  if (bt.y() > at.y())
    bt.ry() += pa.height() - plat.FrameSize(a).height;
  else if (at.y() > bt.y())
    at.ry() += pb.height() - plat.FrameSize(b).height;
  const QRect ra(at, pa.size()), rb(bt, pb.size());
  const QRect all = ra.united(rb);
  QPixmap out(all.size());
  out.fill(QColor(0xF4, 0xF1, 0xEA));
  QPainter p(&out);
  p.drawPixmap(ra.topLeft() - all.topLeft(), pa);
  p.drawPixmap(rb.topLeft() - all.topLeft(), pb);
  return out;
}

// Every display size the そのた menu offers.
constexpr int kScales[] = {1, 2, 3};

// Prints the texts of a drawn window that do not fit; returns how many.
int ReportMisfits(const std::string& scene, int scale, const FormWidget& w) {
  const QStringList misfits = w.TextsThatDoNotFit();
  for (const QString& m : misfits)
    std::fprintf(stderr, "gallery: %s@%dx %s %s\n", scene.c_str(), scale, w.objectName().toUtf8().constData(),
                 m.toUtf8().constData());
  return static_cast<int>(misfits.size());
}

// Answered before Qt starts, so that they need no display and make no folder.
int AnswerOption(const std::string& option) {
  if (option == "--help") {
    std::fputs("usage: mofuppi-gallery [OUTDIR [SCENE...]]\n"
               "       mofuppi-gallery --check\n"
               "Draws every picture (contact sheets) and every window in its representative\n"
               "states into OUTDIR (default gallery/), only the named scenes when given.\n"
               "Names every text that does not fit its place and then exits with 1.\n"
               "\n"
               "  --check    only check that every text fits, at 1x and 2x\n"
               "  --help     show this help and exit\n"
               "  --version  show the version and exit\n",
               stdout);
    return 0;
  }
  if (option == "--version") {
    std::puts("mofuppi-gallery " MOFUPPI_VERSION);
    return 0;
  }
  std::fprintf(stderr, "mofuppi-gallery: unknown option %s (see --help)\n", option.c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && argv[1][0] == '-' && std::string(argv[1]) != "--check") return AnswerOption(argv[1]);
  // A screen large enough for the pet and a friend side by side at 3x.
  QTemporaryDir screenDir;
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
    QFile screens(screenDir.filePath("screens.json"));
    if (screens.open(QIODevice::WriteOnly) &&
        screens.write(R"({"screens": [{"name": "gallery", "x": 0, "y": 0, "width": 2560, "height": 1600}]})") > 0) {
      screens.close();
      qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens.fileName()).toLocal8Bit());
    } else {
      qputenv("QT_QPA_PLATFORM", "offscreen");
    }
  }
  QApplication app(argc, argv);
  AddAssetRoot(MOFUPPI_TREE_ASSETS);
  QFont font = PetFont(12);
  app.setFont(font);
  const bool checkOnly = argc > 1 && QString(argv[1]) == "--check";
  const QString outDir = !checkOnly && argc > 1 ? argv[1] : "gallery";
  const std::vector<int> scales =
      checkOnly ? std::vector<int>{1, 2} : std::vector<int>(std::begin(kScales), std::end(kScales));
  if (!checkOnly) QDir().mkpath(outDir + "/windows");
  QSet<QString> only;
  for (int i = 2; !checkOnly && i < argc; ++i) only.insert(QString::fromLocal8Bit(argv[i]));
  const bool all = only.isEmpty();

  QElapsedTimer loadTime;
  loadTime.start();
  const int loaded = Pictures().Preload(1);
  std::printf("gallery: loaded and rendered %d pictures at 1x in %lld ms\n", loaded,
              static_cast<long long>(loadTime.elapsed()));
  if (!checkOnly && all)
    for (int scale : kScales) ContactSheet(QString("%1/pictures@%2x.png").arg(outDir).arg(scale), scale);

  int count = 0, misfits = 0;
  for (const Scene& scene : GalleryScenes()) {
    if (!all && !only.remove(QString::fromStdString(scene.name))) continue;
    for (int scale : scales) {
      QTemporaryDir dir;
      WritePet(dir.path(), scene.clock);
      QtPlatform plat(scale);
      plat.fixedClock = scene.clock;
      plat.FixSeed(kGallerySeed);
      Program g(plat, dir.path().toStdString());
      plat.Attach(g.Forms());
      g.FirstShow();
      scene.setUp(g);
      plat.SyncAll();
      Form& form = scene.window(g);
      FormWidget* w = plat.WidgetFor(form);
      w->Sync();
      w->adjustSize();
      misfits += ReportMisfits(scene.name, scale, *w);
      Form* other = scene.beside ? scene.beside(g) : nullptr;
      if (other) {
        plat.WidgetFor(*other)->Sync();
        misfits += ReportMisfits(scene.name, scale, *plat.WidgetFor(*other));
      }
      if (checkOnly) continue;
      QPixmap shot = w->grab();
      if (!scene.openMenu.empty()) {
        shot = w->GrabWithMenuOpen(scene.openMenu);
      } else if (!scene.tipOn.empty()) {
        shot = w->GrabWithTip(scene.tipOn);
      } else if (other) {
        shot = SideBySide(plat, form, *other, scale);
      } else if (scene.captioned) {
        shot = Captioned(w, form, scale);
      }
      shot.save(QString("%1/windows/%2@%3x.png").arg(outDir, QString::fromStdString(scene.name)).arg(scale));
      ++count;
    }
  }
  if (checkOnly) {
    std::printf("gallery: %d texts do not fit their places\n", misfits);
    return misfits ? 1 : 0;
  }
  for (const QString& name : only) std::fprintf(stderr, "gallery: no scene %s\n", qPrintable(name));
  if (!only.isEmpty()) return 1;
  // The help window, as the ﾍﾙﾌﾟ menu shows it.
  for (int scale : all ? scales : std::vector<int>{}) {
    QtPlatform plat(scale);
    plat.ShowHelp();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->windowTitle() == "モフっぴ ヘルプ")
        w->grab().save(QString("%1/windows/help@%2x.png").arg(outDir).arg(scale));
    plat.CloseHelp();
  }

  std::printf("gallery: %d pictures, %d window shots in %s\n", static_cast<int>(Pictures().Names().size()), count,
              qPrintable(outDir));
  if (misfits) std::printf("gallery: %d texts do not fit their places\n", misfits);
  return misfits ? 1 : 0;
}
