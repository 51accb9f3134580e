// The yardstick for whole-program figures: the least a Qt Widgets window of
// the pet's size can cost, a label that changes every 500 ms.
// With --text the label shows a line of Japanese in the pet's font from the
// start, so the window lays out text before its first frame as the pet does.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QTimer>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const bool withText = app.arguments().contains("--text");
  QString line;
  if (withText) {
    QFont font("IPAPGothic");
    font.setPixelSize(12);
    app.setFont(font);
    line = QString::fromUtf8("きょうもいっしょにあそぼうね。");
  }
  QLabel label(line);
  label.setWindowTitle("qt-baseline");
  label.setFixedSize(312, 212);
  int n = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] { label.setText(line + QString::number(++n)); });
  timer.start(500);
  label.show();
  return app.exec();
}
