/*
 * Plays the sixteen-page opening story in its own window. Each kStory row gives a page's text plus
 * any changes to the three pictures, the star and the text colour. These changes add to what
 * earlier pages left, so the pages only look right when shown in order. The current page is kept
 * in the pet's OpeningPage, and StartupState marks the intro as running while the window is shown
 * and done once it closes. Each つぎへ click hides the button, advances the page and shows the next
 * one, or closes the window after the last page.
 */
#include "world/opening.h"

#include "core/game.h"

namespace mofu {

namespace {

constexpr uint32_t kRed = 0xFF0000;

struct Page {
  const char* text;
  // Picture changes: empty means unchanged.
  const char* open1;
  const char* open2;
  const char* open3;
  // Move is relative: each hosi 2 page shifts the star 18 left and 8 down. Pages 2 and 3 therefore
  // take it from (48,8) to (30,16) and then to (12,24).
  int hosi;    // 0 nothing, 1 show, 2 move, 3 hide
  int colour;  // 0 unchanged, 1 red, 2 normal
};

// The colour column turns the text red on the page where パラゴン first speaks and sets it back to 0
// three pages later.
constexpr Page kStory[TEventWin::kPages] = {
    {"…静かな夜のことでした。", "ImageYoruA", "MofuA", "ImageYoruB", 0, 0},
    {"夜空を見上げていたモフッタ君は\nなにかが光っているのに\n気がつきました。", "", "", "", 1, 0},
    {"「あれ？ながれ星じゃ\n　ないみたいだぞ・・・」", "", "", "", 2, 0},
    {"光はものすごい速さで\nリンゴ山のむこうへ\n落ちていきました。", "", "", "", 2, 0},
    {"ドッカーーン！！\nすごい音がして、あたりが\nまっ白に光りました。", "Baku", "Waa", "", 3, 0},
    {"「うわぁっ！！\n　な、なんだぁ！？」", "", "", "", 0, 0},
    {"「ガハハハハ！ついに\n　オレさまにぴったりの\n　星を見つけたぞ！」", "Kiki", "ParaA", "Kiki", 0, 1},
    {"「まずはこの星に住む\n　やつらを、みんな\n　やっつけてやる！」", "", "", "", 0, 0},
    {"「木も草もいらん！\n　ぜんぶ燃やして\n　しまえーっ！」", "", "ParaB", "", 0, 0},
    {"パラゴンは、この星の\nゆたかな自然を\nこわしはじめました。", "", "", "", 0, 2},
    {"そして、星のはずれにある\n古いお城を、自分の\nかくれがにしたのです。", "", "", "", 0, 0},
    {"このしらせは、モフッタ君と\n星のみんなのところにも\nとどきました。", "", "", "", 0, 0},
    {"「このままじゃ、この星が\n　めちゃくちゃに\n　なっちゃうよ！」", "ImageYoruA", "MofuC", "ImageYoruB", 0, 0},
    {"「よし！ボクが\n　パラゴンをやっつけて\n　やるぞ！」", "", "", "", 0, 0},
    {"でも、いまのモフッタ君では\nとてもかないません。\nもっと強くならなくては…。", "", "", "", 0, 0},
    {"―  さあ、あなたとモフッタ君の\n      物語の始まりです。", "", "", "", 0, 0},
};

}  // namespace

TEventWin::TEventWin(Game& g) : Form("TEventWin", "モフっぴオープニング", 193, 129), g_(g) {
  StaysOffTop = true;  // a first-start window
  AddPicture("Open1", 0, 0, 64, 64, "");
  AddPicture("Open2", 64, 0, 64, 64, "");
  AddPicture("Open3", 128, 0, 64, 64, "");
  auto& text = AddLabel("Label1", 0, 64, "");
  text.Width = 193;
  text.Height = 65;
  text.Live = true;
  AddPicture("Hosi", 48, 8, 13, 10, "Hosi").Visible = false;
  AddButton("NextButton", 136, 104, 57, 25, "つぎへ").Visible = false;
}

void TEventWin::FormShow() {
  g_.pet.StartupState = kStartIntro;
  g_.CenterOnScreen(*this);
  ShowPage();
}

void TEventWin::FormClose() { g_.pet.StartupState = kStartIntroDone; }

void TEventWin::Click(const std::string& component) {
  if (component == "NextButton") NextButtonClick();
}

void TEventWin::NextButtonClick() {
  int& page = g_.pet.OpeningPage;
  page += 1;
  PageShown = false;
  Hide("NextButton");
  // Going past the last page closes the window, and FormClose then marks the intro done.
  if (page >= kPages) {
    g_.CloseForm(*this);
    return;
  }
  ShowPage();
}

void TEventWin::ShowPage() {
  int page = g_.pet.OpeningPage;
  if (page < 0 || page >= kPages) return;
  // A page's changes are applied only once. A repeat ShowPage on the same page just brings back
  // the button, so the star's relative move is not doubled.
  if (!PageShown) {
    const Page& p = kStory[page];
    SetCaption("Label1", p.text);
    if (*p.open1) SetPicture("Open1", p.open1);
    if (*p.open2) SetPicture("Open2", p.open2);
    if (*p.open3) SetPicture("Open3", p.open3);
    const Component& hosi = C("Hosi");
    if (p.hosi == 1) Show("Hosi");
    if (p.hosi == 2) MoveComponent("Hosi", hosi.Left - 18, hosi.Top + 8);
    if (p.hosi == 3) Hide("Hosi");
    if (p.colour == 1) SetFontColor("Label1", kRed);
    if (p.colour == 2) SetFontColor("Label1", 0);
  }
  PageShown = true;
  Show("NextButton");
}

}  // namespace mofu
