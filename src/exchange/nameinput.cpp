/*
 * Asks for the user's name at first start and trims it, as it is typed, to what fits the name
 * field in Shift_JIS. OK and the close request both go through NameAcceptable, but only CloseQuery
 * accepts the name, so OK's CloseForm runs the checks again and then AcceptName, which stores the
 * name, opens the main window and saves.
 */
#include "exchange/nameinput.h"

#include "core/game.h"
#include "core/sjis.h"
#include "sim/tick.h"
#include "state/namecode.h"
#include "talk/talk.h"

namespace mofu {

namespace {

// Length in bytes of the longest prefix of whole UTF-8 characters whose
// Shift_JIS form fits in the name field.
std::string FitName(const std::string& text) {
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    // Length from the UTF-8 lead byte: 0xE3, as a kana starts, gives 3; a byte under 0xC0 gives 1.
    size_t len = 1;
    auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0xF0)
      len = 4;
    else if (c >= 0xE0)
      len = 3;
    else if (c >= 0xC0)
      len = 2;
    std::string next = out + text.substr(i, len);
    // The whole prefix is converted each time, so the count is of Shift_JIS bytes: a kana adds 2
    // here although it takes 3 in UTF-8.
    auto sjis = ToSjis(next);
    // Characters without a Shift_JIS form are kept so the user sees them
    // refused with a message instead of vanishing.
    size_t bytes = sjis ? sjis->size() : out.size() + 2;
    if (bytes > static_cast<size_t>(kMaxNameBytes)) break;
    out = std::move(next);
    i += len;
  }
  return out;
}

}  // namespace

TNameInput::TNameInput(Game& g) : Form("TNameInput", "なまえにゅうりょく", 300, 156), g_(g) {
  CloseBox = false;
  StaysOffTop = true;  // a first-start window
  AddLabel("Label1", 8, 8, "登録する名前を入力してください");
  AddLabel("Label2", 8, 26, "（半角文字で16文字、全角文字で 8文字までです）");
  AddEdit("Edit1", 8, 46, 200, 22).LabelledBy = "Label1";
  AddButton("Button1", 220, 45, 72, 24, "OK");
  DefaultButton = "Button1";
  AddLabel("Label3", 8, 76,
           "登録した名前はパスワードでも表示されます。\nこのパスワードは「ヘルプ」内の「個人情報」で\n"
           "いつでも参照することができます。\n\n（パスワードは「アドレス帳」で使用します）");
}

void TNameInput::FormShow() {
  g_.CenterOnScreen(*this);
  g_.plat.FocusForm(*this, "Edit1");
}

void TNameInput::EditChanged(const std::string& component, const std::string& text) {
  if (component != "Edit1") return;
  std::string fitted = FitName(text);
  // The base records the trimmed text in place of what was typed.
  Form::EditChanged(component, fitted);
}

bool TNameInput::NameAcceptable() {
  const std::string& name = Text("Edit1");
  if (name.empty()) {
    g_.Exclaim("名前を入力してください");
    g_.plat.FocusForm(*this, "Edit1");
    return false;
  }
  if (!ToSjis(name)) {
    g_.Exclaim("名前に使えない文字が入っています。\n絵文字や一部の記号は使えません。");
    g_.plat.FocusForm(*this, "Edit1");
    return false;
  }
  return true;
}

void TNameInput::Click(const std::string& component) {
  if (component == "Button1" && NameAcceptable()) g_.CloseForm(*this);
}

bool TNameInput::CloseQuery() {
  if (!NameAcceptable()) return false;
  AcceptName();
  return true;
}

void TNameInput::AcceptName() {
  Pet& p = g_.pet;
  // CloseQuery has checked just before that this text converts.
  std::string sjis = *ToSjis(Text("Edit1"));
  p.NameCode = MakeNameCode(sjis, [this] { return g_.plat.Rand(); });
  p.UserName = Text("Edit1");
  p.StartupState = kStartRunning;
  g_.ShowForm(*g_.form1);
  SayCode(g_, 170);
  // A tick runs at once, before the save.
  Timer1Timer(g_);
  g_.AutoSave();
}

}  // namespace mofu
