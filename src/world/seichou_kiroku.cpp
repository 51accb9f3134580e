/*
 * Shows the growth record as a chart with five lines, one per value kept in each GrowthDay, drawn
 * over either the last 30 days, the last year or every recorded day. ShowSpan rebuilds chart_ from
 * g.Growth for the chosen span, updates the caption and empty-state labels, and asks for a redraw.
 * The chart component reads the data back through ChartFor. span_ survives closing, so reopening
 * the window shows the span last chosen.
 */
#include "world/seichou_kiroku.h"

#include <climits>

#include "core/game.h"

namespace mofu {

namespace {

struct Value {
  const char* label;  // the legend's component
  const char* name;
  uint32_t color;
  // A member pointer lets one loop read each value of a GrowthDay.
  int GrowthDay::*field;
};

// The three bars' words, and パワー and たいじゅう as the pet says them.
constexpr Value kValues[] = {
    {"LegendNakayoshi", "なかよし", 0xE0457B, &GrowthDay::Nakayoshi},
    {"LegendStamina", "スタミナ", 0x2E9E4F, &GrowthDay::Stamina},
    {"LegendKashikosa", "かしこさ", 0x3C6FD8, &GrowthDay::Kashikosa},
    {"LegendPower", "パワー", 0xE08A1E, &GrowthDay::Power},
    {"LegendWeight", "たいじゅう", 0x8E5BC8, &GrowthDay::Weight},
};

struct SpanButton {
  const char* name;
  const char* caption;
  GrowthSpan span;
  int days;  // 0: all
};
// days counts back from the newest recorded DayCount, inclusive; 0 keeps every day.
constexpr SpanButton kSpans[] = {
    {"SpanMonth", "30にち", GrowthSpan::Month, 30},
    {"SpanYear", "1ねん", GrowthSpan::Year, 365},
    {"SpanAll", "ぜんぶ", GrowthSpan::All, 0},
};

}  // namespace

TSeichouKiroku::TSeichouKiroku(Game& g) : Form("TSeichouKiroku", "せいちょうきろく", 266, 253), g_(g) {
  EscapeCloses = true;
  AddPicture("Image1", 0, 0, 266, 253, "NikkiBack");
  AddLabel("Label1", 40, 12, "せいちょうきろく").FontSize = 16;
  // One left edge per kValues row, in the same order.
  const int legendLefts[] = {32, 78, 124, 170, 208};
  for (size_t i = 0; i < std::size(kValues); ++i) {
    auto& l = AddLabel(kValues[i].label, legendLefts[i], 36, kValues[i].name);
    l.FontSize = 10;
    l.FontColor = kValues[i].color;
  }
  Component chart;
  chart.Name = "Chart";
  chart.kind = Kind::Chart;
  // Values 0..100 from the page's line at 190 up to the one at 62: every other
  // ruled line is a quarter.
  chart.Left = 30, chart.Top = 58, chart.Width = 228, chart.Height = 146;
  Add(std::move(chart));
  auto& empty = AddLabel("Empty", 30, 120, "まだきろくがありません");
  empty.Width = 228;
  empty.align = Align::Center;
  empty.Visible = false;
  auto& unit = AddLabel("Label2", 226, 208, "にちめ");
  unit.FontSize = 9;
  // Around the rocket at the foot of the page.
  const int spanLefts[] = {22, 108, 152}, spanWidths[] = {46, 42, 42};
  for (size_t i = 0; i < std::size(kSpans); ++i)
    AddButton(kSpans[i].name, spanLefts[i], 230, spanWidths[i], 20, kSpans[i].caption);
  AddButton("SpeedButton3", 196, 230, 56, 20, "とじる");
}

void TSeichouKiroku::FormShow() {
  g_.CenterOnMain(*this);
  ShowSpan(span_);
}

void TSeichouKiroku::ShowSpan(GrowthSpan span) {
  span_ = span;
  const GrowthDays& days = g_.Growth;
  // In long long: a span reaching back past the lowest day count must not wrap.
  long long from = LLONG_MIN;
  for (const SpanButton& b : kSpans) {
    SetChecked(b.name, b.span == span);
    // Worked example: with the newest DayCount 100 and the 30-day span, from is 71, so days
    // 71..100 are kept.
    if (b.span == span && b.days > 0 && !days.empty()) from = static_cast<long long>(days.back().DayCount) - b.days + 1;
  }
  chart_.days.clear();
  // The lines are rebuilt on each call, one per value with its colour. Their values stay parallel
  // to chart_.days.
  chart_.lines.assign(std::size(kValues), ChartLine{});
  for (size_t i = 0; i < std::size(kValues); ++i) chart_.lines[i].color = kValues[i].color;
  for (const GrowthDay& d : days) {
    if (d.DayCount < from) continue;
    chart_.days.push_back(d.DayCount);
    for (size_t i = 0; i < std::size(kValues); ++i) chart_.lines[i].values.push_back(d.*kValues[i].field);
  }
  // What the lines show, in words: the latest day's values.
  std::string latest = "まだきろくがありません";
  if (!days.empty()) {
    latest = std::to_string(days.back().DayCount) + "にちめ";
    for (const Value& v : kValues) latest += std::string(" ") + v.name + " " + std::to_string(days.back().*v.field);
  }
  // The caption gives the newest day's values in words, whatever span is chosen.
  SetCaption("Chart", latest);
  // The empty notice and the にちめ unit depend on the days kept for the span, not on the whole
  // record.
  SetVisible("Empty", chart_.days.empty());
  SetVisible("Label2", !chart_.days.empty());
  Redraw("Chart");
}

const ChartData* TSeichouKiroku::ChartFor(const std::string& component) const {
  return component == "Chart" ? &chart_ : nullptr;
}

void TSeichouKiroku::Click(const std::string& component) {
  if (component == "SpeedButton3") {
    g_.PlaySe(kSeBeep);
    g_.CloseForm(*this);
    return;
  }
  // A span button just redraws for its span. ShowSpan also moves the check mark.
  for (const SpanButton& b : kSpans)
    if (component == b.name) ShowSpan(b.span);
}

void TSeichouKiroku::FormClose() {
  if (g_.pet.AlwaysOnTop) g_.ApplyTopMost();
}

void KirokuMenuClick(Game& g) { g.ShowForm(*g.seichouKiroku); }

}  // namespace mofu
