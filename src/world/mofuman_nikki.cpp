#include "world/mofuman_nikki.h"

#include "core/game.h"
#include "world/diary_pages.h"

namespace mofu {

TMofumanNikki::TMofumanNikki(Game& g) : Form("TMofumanNikki", "にっき", 266, 253), g_(g) {
  EscapeCloses = true;
  AddPicture("Image1", 0, 0, 266, 253, "NikkiBack");
  AddLabel("Label1", 40, 12, "").FontSize = 16;
  // Small enough that a full day and its closing line fit on the page; the
  // page ends above the page number, whatever the day holds. The times make
  // a column: " 7:40" as wide as "12:12".
  auto& page = AddLabel("Label2", 32, 32, "");
  page.FontSize = 11;
  page.FixedPitch = true;
  page.Width = 230;
  page.Height = 190;
  AddLabel("Label3", 128, 224, "");
  // Named by the date of the page it shows.
  AddBar("NikkiBar", Kind::ScrollBar, 24, 236, 161, 14, 0, 0).LabelledBy = "Label1";
  AddButton("SpeedButton3", 196, 230, 56, 20, "とじる");
}

void TMofumanNikki::FormShow() {
  SetCaption("Label1", "");
  g_.CenterOnMain(*this);
  Render(true);
}

void TMofumanNikki::Render(bool jump) {
  const DiaryBytes& log = g_.pet.DiaryLog;
  days_ = DiaryDayStarts(log);
  years_ = DiaryYears(log, days_, g_.pet.Year);
  const int last = Days() - 1;
  SetVisible("NikkiBar", Days() > 1);
  // An empty log has no page to show (the bar would point before the first day).
  if (last < 0) {
    SetRange("NikkiBar", 0, 0);
    SetCaption("Label1", "");
    SetCaption("Label2", "");
    SetCaption("Label3", "");
    return;
  }
  SetRange("NikkiBar", 0, last);
  if (jump) SetValue("NikkiBar", last);
  int pos = C("NikkiBar").Value;
  if (pos < 0 || pos > last) pos = last;
  const int start = days_[pos];
  SetCaption("Label3", "-" + std::to_string(pos + 1) + "-");
  SetCaption("Label1", DiaryDateLine(log, start, years_[pos]));
  SetCaption("Label2", DiaryPageText(log, start));
}

void TMofumanNikki::ValueChanged(const std::string& component, int) {
  if (component == "NikkiBar") Render(false);
}

void TMofumanNikki::Click(const std::string& component) {
  if (component != "SpeedButton3") return;
  g_.PlaySe(kSeBeep);
  g_.CloseForm(*this);
}

void TMofumanNikki::FormClose() {
  if (g_.pet.AlwaysOnTop) g_.ApplyTopMost();
}

void ItemMofumanClick(Game& g) {
  g.PlaySe(kSeBeep);
  g.ShowForm(*g.mofumanNikki);
}

}  // namespace mofu
