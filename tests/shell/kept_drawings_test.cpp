// Drawings kept in the cache folder between starts: only what the program
// wrote there is read back.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <functional>
#include <thread>

#include "ui/assets.h"

namespace mofu {
namespace {

// A kept drawing of 8 x 8 white pixels, as the program writes one.
QByteArray WhiteDrawing() {
  const uint32_t dims[2] = {8, 8};
  return QByteArray("MOFUPIC1", 8) + QByteArray(reinterpret_cast<const char*>(dims), sizeof dims) +
         QByteArray(8 * 8 * 4, char(0xFF));
}

long PeakKiB() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

// Feeds a white drawing to whoever opens the FIFO at `path` for reading, so a
// start that waits on it goes on (and shows white) instead of hanging.
class FifoFeeder {
 public:
  explicit FifoFeeder(const QString& path) : path_(QFile::encodeName(path)) {
    thread_ = std::thread([this] {
      const QByteArray white = WhiteDrawing();
      while (!stop_) {
        const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK);
        struct stat st {};
        if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISFIFO(st.st_mode)) {
          fcntl(fd, F_SETFL, 0);
          (void)!::write(fd, white.constData(), size_t(white.size()));
        }
        if (fd >= 0) ::close(fd);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      }
    });
  }
  ~FifoFeeder() {
    stop_ = true;
    thread_.join();
  }

 private:
  QByteArray path_;
  std::thread thread_;
  std::atomic<bool> stop_{false};
};

TEST(KeptDrawings, OnlyARegularFileOfADrawingsSizeIsReadAnythingElseIsDrawnAfresh) {
  // A reader gone before the feeder writes must not end the test.
  const auto oldPipe = std::signal(SIGPIPE, SIG_IGN);
  QTemporaryDir dir, kept, elsewhere;
  const QString was = QDir::currentPath();
  QDir::setCurrent(dir.path());
  {
    QFile svg(dir.filePath("Blob.svg"));
    ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
    svg.write("<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'>"
              "<rect width='8' height='8' fill='red'/></svg>");
  }
  auto centre = [&] {  // as a new start sees it
    PictureCache pics;
    pics.KeepDrawingsIn(kept.path());
    return pics.Get("Blob", 8, 8, 1).toImage().pixelColor(4, 4);
  };
  ASSERT_EQ(centre(), QColor(Qt::red));
  const QStringList files = QDir(kept.path()).entryList(QDir::Files);
  ASSERT_EQ(files.size(), 1);
  const QString file = kept.filePath(files[0]);
  const QString white = elsewhere.filePath("white");
  {
    QFile f(white);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(WhiteDrawing());
  }

  struct Case {
    const char* what;
    std::function<void()> put;  // puts it where the drawing is kept
  };
  const Case cases[] = {
      {"a FIFO", [&] { ASSERT_EQ(mkfifo(QFile::encodeName(file).constData(), 0600), 0); }},
      {"a folder", [&] { ASSERT_TRUE(QDir().mkpath(file + "/inside")); }},
      {"a link to a drawing elsewhere", [&] { ASSERT_TRUE(QFile::link(white, file)); }},
      {"a huge file",
       [&] {
         QFile f(file);
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         f.write(WhiteDrawing());
         ASSERT_TRUE(f.resize(qint64(1) << 30));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QDir(file).removeRecursively();
    QFile::remove(file);
    c.put();
    const long peakBefore = PeakKiB();
    FifoFeeder feeder(file);
    EXPECT_EQ(centre(), QColor(Qt::red));
    EXPECT_LT(PeakKiB() - peakBefore, 256 * 1024) << "KiB more at the peak: it was read";
    // Where a link pointed is left as it was; the next start reads the drawing
    // put in its place, or draws it again.
    QFile target(white);
    ASSERT_TRUE(target.open(QIODevice::ReadOnly));
    EXPECT_EQ(target.readAll(), WhiteDrawing());
    EXPECT_EQ(centre(), QColor(Qt::red));
  }
  QDir::setCurrent(was);
  std::signal(SIGPIPE, oldPipe);
}

}  // namespace
}  // namespace mofu
