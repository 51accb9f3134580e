#include "ui/chartview.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <vector>

#include "ui/assets.h"

namespace mofu {

namespace {
// The day counts, in the diary's ink.
const QColor kDayInk(0x6A, 0x60, 0x58);
constexpr int kValueTop = 100;
constexpr int kLabelRoom = 12;  // below the lines, at 1x
constexpr int kLabelGap = 34;   // between two day counts, at 1x
}  // namespace

int DayLabelStep(int across, int room, int gap) {
  if (across <= 0 || room <= 0) return 1;
  for (int step = 1;; step *= 10)
    for (int m : {1, 2, 5})
      if (static_cast<long long>(room) * step * m >= static_cast<long long>(gap) * across) return step * m;
}

ChartView::ChartView(const Form& form, std::string name, int scale, QWidget* parent)
    : QWidget(parent), form_(form), name_(std::move(name)), scale_(scale) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ChartView::paintEvent(QPaintEvent*) {
  const ChartData* data = form_.ChartFor(name_);
  const int s = scale_;
  QPainter p(this);
  const QRectF plot(2 * s, 4 * s, width() - 6 * s, height() - (kLabelRoom + 6) * s);
  // Lines as wide as whole pixels, on the pixel grid, so level stretches stay crisp.
  const int penWidth = s + 1;
  const qreal onGrid = penWidth % 2 ? 0.5 : 0.0;
  auto yOf = [&](int v) {
    return std::round(plot.bottom() - plot.height() * std::clamp(v, 0, kValueTop) / kValueTop) + onGrid;
  };

  // The page's own ruled lines mark the values; no numbers: the pet keeps
  // those to himself.
  if (!data || data->days.empty()) return;

  const int first = data->days.front(), last = data->days.back();
  const int across = std::max(1, last - first);
  auto xOf = [&](int day) {
    return last == first ? plot.center().x() : plot.left() + plot.width() * (day - first) / across;
  };

  // The day counts along the bottom.
  QFont f = PetFont(9 * s);
  p.setFont(f);
  p.setPen(kDayInk);
  const QFontMetrics fm(f);
  const int step = DayLabelStep(across, static_cast<int>(plot.width() / s), kLabelGap);
  const int firstLabel = last == first ? first : (first + step - 1) / step * step;
  for (int day = std::max(firstLabel, 1); day <= last; day += step) {
    const QString text = QString::number(day);
    const qreal w = fm.horizontalAdvance(text);
    const qreal x = std::clamp(xOf(day) - w / 2, 0.0, width() - w);
    p.drawText(QPointF(x, plot.bottom() + 3 * s + fm.ascent()), text);
    p.drawLine(QPointF(xOf(day), plot.bottom()), QPointF(xOf(day), plot.bottom() + 2 * s));
  }

  // One line per value. Many days to a pixel are drawn as that pixel's
  // highest and lowest, so ten years cost what the window is wide.
  p.setRenderHint(QPainter::Antialiasing);
  const size_t n = data->days.size();
  std::vector<QPointF> points;
  std::vector<QLineF> segments, square;
  for (const ChartLine& line : data->lines) {
    if (line.values.size() != n) continue;
    QPen pen(QColor::fromRgb(line.color), penWidth);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    if (n == 1) {
      p.setBrush(pen.color());
      p.drawEllipse(QPointF(xOf(data->days[0]), yOf(line.values[0])), penWidth, penWidth);
      continue;
    }
    points.clear();
    points.reserve(std::min<size_t>(n, static_cast<size_t>(plot.width()) * 4 + 4));
    // A level stretch is one stroke, however many days it lasts.
    auto add = [&](qreal x, qreal y) {
      const size_t k = points.size();
      if (k >= 2 && points[k - 1].y() == y && points[k - 2].y() == y)
        points[k - 1].setX(x);
      else
        points.emplace_back(x, y);
    };
    size_t i = 0;
    while (i < n) {
      const int column = static_cast<int>(xOf(data->days[i]));
      int lo = line.values[i], hi = lo;
      const int firstValue = lo;
      size_t j = i + 1;
      for (; j < n && static_cast<int>(xOf(data->days[j])) == column; ++j) {
        lo = std::min(lo, line.values[j]);
        hi = std::max(hi, line.values[j]);
      }
      const int lastValue = line.values[j - 1];
      const qreal x = j - i == 1 ? xOf(data->days[i]) : column + onGrid;
      add(x, yOf(firstValue));
      if (j - i > 1) {
        if (lo != firstValue && lo != lastValue) add(x, yOf(lo));
        if (hi != firstValue && hi != lastValue) add(x, yOf(hi));
        if (lastValue != firstValue) add(x, yOf(lastValue));
      }
      i = j;
    }
    // Drawn as separate strokes: one long antialiased polyline is stroked as a
    // single path and costs ten times as much.
    // Level and upright strokes lie on the pixel grid and need no smoothing,
    // which is most of the cost.
    segments.clear();
    square.clear();
    for (size_t k = 1; k < points.size(); ++k) {
      const QPointF a = points[k - 1], b = points[k];
      (a.x() == b.x() || a.y() == b.y() ? square : segments).emplace_back(a, b);
    }
    p.setRenderHint(QPainter::Antialiasing, false);
    p.drawLines(square.data(), static_cast<int>(square.size()));
    p.setRenderHint(QPainter::Antialiasing, true);
    p.drawLines(segments.data(), static_cast<int>(segments.size()));
  }
}

}  // namespace mofu
