#include "ui/chartview.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "ui/assets.h"

namespace mofu {

namespace {
// The day counts, in the diary's ink.
const QColor kDayInk(0x6A, 0x60, 0x58);
constexpr int kValueTop = 100;
constexpr int kLabelRoom = 12;   // below the lines, at 1x
constexpr int kLabelGap = 34;    // between two day counts, at 1x
constexpr int kOneDayHalf = 12;  // half a single day's stroke, at 1x
}  // namespace

int DayLabelStep(int across, int room, int gap) {
  if (across <= 0 || room <= 0) return 1;
  const long long need = static_cast<long long>(std::max(gap, 1)) * across;
  // Ten steps of ten pass any int: the last one is always taken.
  long long step = 1;
  for (int tens = 0; tens < 10; ++tens, step *= 10)
    for (int m : {1, 2, 5})
      if (room * step * m >= need) return static_cast<int>(std::min<long long>(step * m, INT_MAX));
  return INT_MAX;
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
  // Lines often share a value (after a long absence most of them do): each
  // keeps a place of its own, a pen's width below the one before it, so that
  // none hides another.
  const int lineCount = data ? static_cast<int>(data->lines.size()) : 0;
  const int band = penWidth * std::max(0, lineCount - 1);
  auto yOf = [&](int v, int line) {
    const qreal level = plot.bottom() - band - (plot.height() - band) * std::clamp(v, 0, kValueTop) / kValueTop;
    return std::round(level) + line * penWidth + onGrid;
  };

  // The page's own ruled lines mark the values; no numbers: the pet keeps
  // those to himself.
  if (!data || data->days.empty()) return;

  // In long long: the days may lie anywhere an int reaches.
  const long long first = data->days.front(), last = data->days.back();
  const long long across = std::max(1LL, last - first);
  auto xOf = [&](long long day) {
    return last == first ? plot.center().x() : plot.left() + plot.width() * static_cast<qreal>(day - first) / across;
  };

  // The day counts along the bottom.
  QFont f = PetFont(9 * s);
  p.setFont(f);
  p.setPen(kDayInk);
  const QFontMetrics fm(f);
  const long long step = DayLabelStep(static_cast<int>(std::min<long long>(across, INT_MAX)),
                                      static_cast<int>(plot.width() / s), kLabelGap);
  const long long firstLabel = last == first ? first : (first + step - 1) / step * step;
  for (long long day = std::max(firstLabel, 1LL); day <= last; day += step) {
    const QString text = QString::number(day);
    const qreal w = fm.horizontalAdvance(text);
    // The last one ends where the lines end, clear of the page's edge.
    const qreal x = std::clamp(xOf(day) - w / 2, 0.0, plot.right() - w);
    p.drawText(QPointF(x, plot.bottom() + 3 * s + fm.ascent()), text);
    p.drawLine(QPointF(xOf(day), plot.bottom()), QPointF(xOf(day), plot.bottom() + 2 * s));
  }

  // One line per value. Many days to a pixel are drawn as that pixel's
  // highest and lowest, so ten years cost what the window is wide.
  p.setRenderHint(QPainter::Antialiasing);
  const size_t n = data->days.size();
  std::vector<QPointF> points;
  std::vector<QLineF> segments, square;
  for (int k = 0; k < lineCount; ++k) {
    const ChartLine& line = data->lines[k];
    if (line.values.size() != n) continue;
    QPen pen(QColor::fromRgb(line.color), penWidth);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    if (n == 1) {
      // A single day is a short level stroke over its day count.
      const qreal x = std::round(xOf(data->days[0])), y = yOf(line.values[0], k);
      p.setRenderHint(QPainter::Antialiasing, false);
      p.drawLine(QPointF(x - kOneDayHalf * s, y), QPointF(x + kOneDayHalf * s, y));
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
      add(x, yOf(firstValue, k));
      if (j - i > 1) {
        if (lo != firstValue && lo != lastValue) add(x, yOf(lo, k));
        if (hi != firstValue && hi != lastValue) add(x, yOf(hi, k));
        if (lastValue != firstValue) add(x, yOf(lastValue, k));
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
