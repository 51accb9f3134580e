/*
 * Builds the main window and hands its events to the Program it was built for. The window holds
 * the pet picture, three 0–100 bars, the flower, clock and item pictures, the menus, the tray's
 * pop-up menu and a timer. Clicks and mouse-downs are looked up by component name in the route
 * tables, so a new component needs a route entry to do anything. A close first asks
 * Program::MainCloseQuery and, once allowed, quits the platform. Each Timer1 tick runs the
 * simulation step, then keeps the growth file, then refreshes the glance.
 */
#include "program/tform1.h"

#include "program/program.h"
#include "program/settings.h"
#include "sim/calendar.h"
#include "sim/growth.h"
#include "sim/tick.h"
#include "talk/glance.h"
#include "talk/speech.h"
#include "world/trip.h"

namespace mofu {

TForm1::TForm1(Program& g) : Form("TForm1", "モフっぴ", 312, 170), g_(g) {
  MinimizeBox = true;

  // Image1 is shown first with the ImageMofuH1 picture.
  AddPicture("Image1", 8, 8, 64, 64, "ImageMofuH1");
  // パラゴン's star flies off over the picture at the end of the battle.
  AddPicture("HosiB", 12, 32, 13, 10, "HosiB").Visible = false;

  AddLabel("Label1", 96, 10, "なかよし");
  AddLabel("Label2", 98, 32, "スタミナ");
  AddLabel("Label7", 96, 56, "かしこさ");
  const char* bars[] = {"ProgressBar1", "ProgressBar2", "ProgressBar3"};
  const int barTops[] = {8, 32, 56};
  const char* barNames[] = {"Label1", "Label2", "Label7"};
  // The three arrays run in parallel: index i gives the bar, its top and the label that names it,
  // e.g. ProgressBar2 at top 32 is labelled by Label2 (スタミナ).
  for (int i = 0; i < 3; ++i)
    AddBar(bars[i], Kind::ProgressBar, 144, barTops[i], 156, 14, 0, 100).LabelledBy = barNames[i];

  // Every flower picture shares one spot and starts hidden; ShowFlower shows at most one of them.
  for (const char* f : kFlowerPictures) AddPicture(f, 60, 54, 12, 12, f).Visible = false;
  auto& fumin = AddPicture("Fumin", 72, 62, 13, 10, "Fumin");
  fumin.Visible = false;
  fumin.Hint = "不眠症";

  // Both numbers keep their right edge, beside what follows them.
  auto& allDay = AddLabel("AllDay", 2, 85, "1");
  allDay.Width = 24;
  allDay.align = Align::Right;
  // Read as "1にちめ" and "10：20", not word by word.
  allDay.ReadOn = {"Label6"};
  AddLabel("Label6", 26, 87, "にちめ");
  auto& hour = AddLabel("Label4", 63, 85, "0");
  hour.Width = 17;
  hour.align = Align::Right;
  hour.ReadOn = {"Label5", "Label8", "AmPm"};
  AddLabel("Label5", 80, 86, "：");
  AddLabel("Label8", 88, 85, "00");
  AddLabel("AmPm", 92, 100, "AM").Visible = false;

  BuildCareBar(*this);

  AddPicture("ImageItem", 112, 96, 65, 17, "ImageItem");
  AddPicture("Image2", 176, 96, 65, 17, "ImageItem");
  struct ItemPic {
    const char* name;
    int left;
    const char* hint;
  };
  const ItemPic items[] = {
      {"ImageItem1", 112, "「スコープ」\nパラゴン城に行く時の\nモフッタくんの様子を\n見ることができます"},
      {"ImageItem2", 128, "「パラゴン城マップ」\nモフッタくんがパラゴン城で\n必要とするマップです"},
      {"ImageItem3", 144, "「スタディー君」\n勉強のときに\n答えが３択になります"},
      {"ImageItem4", 160, "「すいしょう」\n秘密の水晶です\nパラゴンと関係がある\nのかもしれません"},
      {"ImageHare", 176, "あしたの天気は\n「はれ」です"},
      {"ImageAme", 176, "あしたの天気は\n「あめ」です"},
      {"ItemFriend", 192, "「ともだちにっき」\nクリックすると今日誰が\nやってくるかわかります"},
      {"ItemMofuman", 208, "「モフッタにっき」\nモフッタくんの\n日記帳です"},
      {"ItemGold", 224, "「くんしょう」\nパラゴンを倒した勲章です\nクリックすると・・・"},
  };
  // Every item button sits in the row at top 96, 16 by 16, hidden until the pet owns the item;
  // ImageHare and ImageAme share left 176, and ShowForecast shows at most one of them.
  for (const auto& it : items) {
    auto& c = AddPictureButton(it.name, it.left, 96, 16, 16, it.name, it.hint);
    c.Visible = false;
  }

  AddLabel("GohanName", 241, 98, "(ふりかけ)");

  BuildSpeechArea(*this);

  // The comparison panel lies below the speech area and stays hidden until it is filled.
  AddPanel("KurabePanel", 0, 128, 305, 41).Visible = false;
  BuildKurabePanel(*this);

  // Menus.
  AddMenu("FoodMenu", "たべもの");
  const char* foods[] = {"ふりかけごはん", "スパゲティ", "まぐろのおさしみ", "ハンバーグ",
                         "サラダ",         "みそしる",   "チョコレート",     "パイナップル"};
  // The eight foods become Mmenu1 to Mmenu8, all checkable, with Mmenu1 (ふりかけごはん) checked at
  // start.
  for (int i = 0; i < 8; ++i) AddMenuItem("Mmenu" + std::to_string(i + 1), "FoodMenu", foods[i]).Checkable = true;
  SetChecked("Mmenu1", true);

  AddMenu("SettingMenu", "せってい");
  AddMenuItem("BgmCheck", "SettingMenu", "BGMを鳴らす");
  AddMenuItem("SeCheck", "SettingMenu", "効果音を鳴らす");
  AddMenuItem("Cnf1", "SettingMenu", "１２時間時計にする");
  AddMenuItem("Cnf2", "SettingMenu", "常に手前に表示");
  // Cnf3 stays hidden but is still checkable and still routed to Cnf3Click.
  AddMenuItem("Cnf3", "SettingMenu", "起動時ﾀｲﾑｼﾐｭｰﾚｰﾄをしない").Visible = false;
  AddSeparator("SettingMenu");
  AddMenuItem("OshiraseCheck", "SettingMenu", "おしらせを表示");
  // Mut reaches each item again so the check marks can be turned on after the items are built.
  for (const char* item : {"BgmCheck", "SeCheck", "Cnf1", "Cnf2", "Cnf3", "OshiraseCheck"}) Mut(item).Checkable = true;

  AddMenu("FriendMenu", "ともだち");
  AddMenuItem("AddressMenu", "FriendMenu", "アドレス帳");
  AddMenuItem("PassMenu", "FriendMenu", "パスワードを表示").Visible = false;
  AddMenuItem("OmukaeMenu", "FriendMenu", "ともだちをおむかえ");

  AddMenu("OtherMenu", "そのた");
  AddMenuItem("K1", "OtherMenu", "ﾕｰｻﾞｰ情報");
  AddMenuItem("HelpMenu", "OtherMenu", "ﾍﾙﾌﾟ");
  AddMenuItem("VersionMenu", "OtherMenu", "ﾊﾞｰｼﾞｮﾝ情報");
  // N5 is hidden here; N5Click still answers it through the click routes.
  AddMenuItem("N5", "OtherMenu", "おたのしみ").Visible = false;
  AddMenuItem("KirokuMenu", "OtherMenu", "せいちょうきろく");
  AddSeparator("OtherMenu");
  AddMenuItem("AutostartMenu", "OtherMenu", "ログイン時に起動する").Checkable = true;
  const char* sizes[] = {"表示サイズ：１倍", "表示サイズ：２倍", "表示サイズ：３倍"};
  // The names SizeMenu1 to SizeMenu3 must match both the click routes and ShowDesktopSettings,
  // which checks the item whose number equals the desktop's size.
  for (int n = 1; n <= 3; ++n) AddMenuItem("SizeMenu" + std::to_string(n), "OtherMenu", sizes[n - 1]).Checkable = true;
  AddSeparator("OtherMenu");
  AddMenuItem("OwariMenu", "OtherMenu", "おやすみ");

  // The tray's pop-up menu (also the window's own right-click menu when
  // the desktop has no tray).
  AddMenuItem("Exit", "", "よぶ");
  AddSeparator("");
  AddMenuItem("N3", "", "おやすみ");

  // TimerFired reacts only to this name, so any other timer added here would be ignored.
  AddTimer("Timer1", 500);
}

void TForm1::Click(const std::string& component) {
  // A component with no route does nothing.
  if (const ClickRoute* r = FindClick(g_, component)) r->handler(g_);
}

void TForm1::MouseDown(const std::string& component, MouseButton button) {
  if (const MouseRoute* r = FindMouseDown(g_, component)) r->handler(g_, button);
}

void TForm1::FormShow() {
  // Placed before the desktop gave it a frame: now the whole of it is known.
  g_.PlaceOnScreen(*this, Left(), Top());
}

// A false answer keeps the window open.
bool TForm1::CloseQuery() { return g_.MainCloseQuery(); }

// Closing the main window ends the whole program.
void TForm1::FormClose() { g_.plat.Quit(); }

void TForm1::TimerFired(const std::string& timer) {
  if (timer != "Timer1") return;
  Timer1Timer(g_);
  // The days the tick began are on disk before any save that holds them.
  KeepGrowthFile(g_);
  ShowGlance(g_);
}

// MinimizeBox is on, so minimizing sends the pet to the tray.
void TForm1::Minimized() { MinimizeToTray(g_); }

}  // namespace mofu
