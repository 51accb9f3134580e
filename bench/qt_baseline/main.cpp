// The yardstick for whole-program figures: the least a Qt Widgets window of
// the pet's size can cost, a label that changes every 500 ms.
#include <QApplication>
#include <QLabel>
#include <QTimer>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLabel label;
  label.setWindowTitle("qt-baseline");
  label.setFixedSize(312, 212);
  int n = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] { label.setText(QString::number(++n)); });
  timer.start(500);
  label.show();
  return app.exec();
}
