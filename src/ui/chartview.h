#pragma once
// Draws a chart component: its lines over the days and the day counts along
// the bottom, at the display size, on the page behind it.
#include <QWidget>
#include <string>

#include "core/form.h"

namespace mofu {

class ChartView : public QWidget {
 public:
  ChartView(const Form& form, std::string name, int scale, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  const Form& form_;
  std::string name_;
  int scale_;
};

// The step between the day counts written along the bottom, so that `across`
// days over `room` pixels leave at least `gap` pixels from one to the next:
// 1, 2, 5, 10, 20, 50, ...
int DayLabelStep(int across, int room, int gap);

}  // namespace mofu
