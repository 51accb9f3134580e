/*
 * Shows the user's name, user password and last save time in a small dialog. The constructor lays
 * it out, and FormShow fills it from the pet each time it opens. The copy button puts the password
 * text on the clipboard.
 */
#include "exchange/userwindow.h"

#include "core/game.h"
#include "state/namecode.h"

namespace mofu {

TUserWindow::TUserWindow(Game& g) : Form("TUserWindow", "ﾕｰｻﾞｰ情報", 340, 156), g_(g) {
  EscapeCloses = true;
  DefaultButton = "Button2";
  AddLabel("NameCaption", 8, 10, "名前");
  AddLabel("LabelUserName", 80, 10, "");
  AddLabel("PassCaption", 8, 36, "パスワード");
  AddEdit("Edit1", 80, 33, 252, 22, true).LabelledBy = "PassCaption";
  AddLabel("SaveCaption", 8, 66, "最後にセーブした時間");
  // The numeric labels share one row and are right-aligned, so numbers of different widths line up
  // against their unit captions.
  auto num = [this](const char* name, int left, int width) {
    auto& c = AddLabel(name, left, 86, "");
    c.Width = width;
    c.align = Align::Right;
  };
  num("LabelYear", 8, 30);
  AddLabel("YearCaption", 40, 86, "年");
  num("LabelMonth", 52, 16);
  AddLabel("MonthCaption", 70, 86, "月");
  num("LabelDay", 82, 16);
  AddLabel("DayCaption", 100, 86, "日");
  AddLabel("LabelDay2", 114, 86, "(？");
  AddLabel("WeekCaption", 134, 86, "曜日)");
  AddLabel("LabelAmPm", 172, 86, "午前").Visible = false;
  num("LabelHour", 196, 16);
  AddLabel("HourCaption", 214, 86, "時");
  num("LabelMin", 226, 16);
  AddLabel("MinCaption", 244, 86, "分");
  AddButton("Button1", 8, 118, 230, 26, "パスワードをクリップボードへコピー");
  AddButton("Button2", 252, 118, 80, 26, "OK");
}

void TUserWindow::FormShow() {
  const Pet& p = g_.pet;
  g_.CenterOnMain(*this);
  SetCaption("LabelUserName", p.UserName);
  SetCaption("Edit1", NameCodeText(p.NameCode));
  // The stored year counts from 1900 and the month from 0, as the additions show.
  SetCaption("LabelYear", std::to_string(p.SaveYear + 1900));
  SetCaption("LabelMonth", std::to_string(p.SaveMonth + 1));
  SetCaption("LabelDay", std::to_string(p.SaveDay));
  SetCaption("LabelMin", std::to_string(p.SaveMinute));
  static constexpr const char* kDays[7] = {"(日", "(月", "(火", "(水", "(木", "(金", "(土"};
  // A weekday outside 0..6 shows as '(？'.
  SetCaption("LabelDay2", p.SaveWeekday >= 0 && p.SaveWeekday <= 6 ? kDays[p.SaveWeekday] : "(？");
  SetVisible("LabelAmPm", p.Clock12 != 0);
  int hour = p.SaveHour;
  // In 12-hour mode, hours 12..23 drop by 12, so hour 13 shows as 午後1 and hour 12 as 午後0.
  if (p.Clock12) {
    SetCaption("LabelAmPm", p.SaveHour < 12 ? "午前" : "午後");
    if (hour >= 12 && hour <= 23) hour -= 12;
  }
  SetCaption("LabelHour", std::to_string(hour));
}

void TUserWindow::Click(const std::string& component) {
  if (component == "Button1") g_.plat.SetClipboard(Text("Edit1"));
  if (component == "Button2") g_.CloseForm(*this);
}

void TUserWindow::FormClose() {
  // Closing re-applies the always-on-top setting when it is turned on.
  if (g_.pet.AlwaysOnTop) g_.ApplyTopMost();
}

}  // namespace mofu
