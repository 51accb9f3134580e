#pragma once
// せいちょうきろく: how the pet grew, as lines over the days of the growth
// record, on a page like the diary's.
#include "core/form.h"

namespace mofu {

class Game;

// The spans the window shows: the last 30 days, the last year, all.
enum class GrowthSpan { Month, Year, All };

class TSeichouKiroku : public Form {
 public:
  explicit TSeichouKiroku(Game& g);
  void FormShow() override;
  void FormClose() override;
  void Click(const std::string& component) override;
  const ChartData* ChartFor(const std::string& component) const override;

  GrowthSpan Span() const { return span_; }
  void ShowSpan(GrowthSpan span);

 private:
  Game& g_;
  GrowthSpan span_ = GrowthSpan::Month;
  ChartData chart_;
};

// The menu item that opens it.
void KirokuMenuClick(Game& g);

}  // namespace mofu
