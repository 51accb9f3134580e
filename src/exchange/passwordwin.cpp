/*
 * Runs the password window in one of four modes that Open selects: registering a friend's user
 * password, showing the pet's おでかけ or おかえり password for copying, or entering a password from a
 * friend. FormShow sets up the controls for the mode, and Click routes the three buttons. Check
 * strips the text, passes it to CheckFriendPassword or CheckEntry, then acts on the verdict. The
 * member `record` keeps the visiting pet's data between openings: an accepted visit or outing
 * fills it, and the show-return mode builds its password from it.
 */
#include "exchange/passwordwin.h"

#include "core/game.h"
#include "core/sjis.h"
#include "exchange/adrbook.h"
#include "talk/talk.h"
#include "world/friendpet.h"
#include "world/friendwin.h"
#include "world/trip.h"

namespace mofu {

namespace {

constexpr const char* kShownNote = "このパスワードは「ともだち」内の\n「パスワード」でいつでも参照できます";
constexpr const char* kRegisterCaptions[3] = {"友達１を登録", "友達２を登録", "友達３を登録"};

}  // namespace

// FromSjis yields no value for bytes it cannot convert; those names show as '？'.
std::string ShownName(const std::string& sjis) {
  auto utf8 = FromSjis(sjis);
  return utf8 ? *utf8 : "？";
}

std::string CurrentFriendName(const Game& g) { return ShownName(SlotName(g.CurrentFriendPassword)); }

TInputPassWord::TInputPassWord(Game& g) : Form("TInputPassWord", "パスワード", 380, 136), g_(g) {
  AddLabel("Label1", 8, 8, "");
  AddEdit("Pass", 8, 30, 364, 22).LabelledBy = "Label1";
  auto& note = AddLabel("Label2", 8, 58, "");
  note.Visible = false;
  AddButton("Button1", 8, 102, 232, 26, "クリップボードからパスワードをコピー");
  AddButton("Button2", 248, 102, 60, 26, "OK");
  AddButton("Button3", 312, 102, 60, 26, "キャンセル");
  // Only the entry modes show it: a shown password is not confirmed by Enter.
  DefaultButton = "Button2";
  CancelButton = "Button3";
}

// `registered` is reset before the modal loop and set only by Register, so the result reflects
// this opening alone.
bool TInputPassWord::Open(int m, int s) {
  mode = m;
  slot = s;
  registered = false;
  g_.ShowModal(*this);
  return registered;
}

void TInputPassWord::FormShow() {
  bool shows = mode == kShowOuting || mode == kShowReturn;
  bool trip = g_.pet.FriendTrip > 0;
  Mut("Pass").ReadOnly = shows;
  SetVisible("Button2", !shows);
  SetCaption("Button1", shows ? "パスワードをクリップボードへコピー" : "クリップボードからパスワードをコピー");
  SetCaption("Button3", shows ? "OK" : "キャンセル");
  SetVisible("Label2", shows);
  switch (mode) {
    case kRegister:
      // A slot outside 0..2 borrows the first caption.
      SetFormCaption(kRegisterCaptions[slot >= 0 && slot <= 2 ? slot : 0]);
      SetCaption("Label1", "ともだちのユーザーパスワードを入力してください");
      SetCaption("Pass", "");
      break;
    case kShowOuting: {
      SetFormCaption("「おでかけ」パスワード出力");
      SetCaption("Label1", "このパスワードを" + CurrentFriendName(g_) + "さんに伝えてください");
      SetCaption("Pass", OwnOutingPassword(g_));
      note_ = kShownNote;
      break;
    }
    case kEnter:
      SetFormCaption(trip ? "「おかえり」パスワード入力" : "「おでかけ」パスワード入力");
      SetCaption("Label1", trip ? "「おかえり」用のパスワードを入力してください"
                                : "ともだちの「おでかけ」パスワードを入力してください");
      SetCaption("Pass", "");
      break;
    case kShowReturn:
      SetFormCaption("「おかえり」パスワード出力");
      SetCaption("Label1", "このパスワードを" + ShownName(record.Name) + "さんに伝えてください");
      SetCaption("Pass", MakeReturnPassword(record));
      break;
  }
  // Only the outing mode sets note_, so the return mode shows whatever note it last held.
  SetCaption("Label2", note_);
  if (mode == kRegister && g_.adrbook && g_.adrbook->Visible())
    g_.CenterOver(*this, *g_.adrbook);
  else
    g_.CenterOnMain(*this);
  g_.plat.FocusForm(*this, "Pass");
}

void TInputPassWord::FormClose() {
  if (g_.pet.AlwaysOnTop) g_.ApplyTopMost();
}

void TInputPassWord::EditChanged(const std::string& component, const std::string& text) {
  if (component != "Pass" || C("Pass").ReadOnly) return;
  // Input is held to 128 characters before the base form stores it.
  Form::EditChanged(component, FirstChars(text, kPassMaxChars));
}

void TInputPassWord::Click(const std::string& component) {
  bool shows = mode == kShowOuting || mode == kShowReturn;
  if (component == "Button1") {
    if (shows) {
      g_.plat.SetClipboard(Text("Pass"));
      return;
    }
    // A paste is checked at once, with no need to press OK.
    SetCaption("Pass", FirstChars(g_.plat.Clipboard(), kPassMaxChars));
    Check();
  } else if (component == "Button2") {
    if (!shows) Check();
  } else if (component == "Button3") {
    g_.CloseForm(*this);
  }
}

void TInputPassWord::Refuse(Verdict v) {
  // An Ok verdict has no message, so that case only puts focus back on the box.
  if (const char* msg = VerdictMessage(v)) g_.Exclaim(msg);
  g_.plat.FocusForm(*this, "Pass");
}

void TInputPassWord::Check() {
  // A paste often brings blanks and line breaks at its ends; they are no part of any password.
  std::string text = StripBlanks(Text("Pass"));
  if (mode == kRegister) {
    UserPasswordFields f;
    Verdict v = CheckFriendPassword(text, g_.pet.NameCode, g_.AddressSlots, slot, f);
    if (v != Verdict::Ok) return Refuse(v);
    Register(f);
    return;
  }
  // The show modes have nothing to check.
  if (mode != kEnter) return;
  Pet& p = g_.pet;
  bool trip = p.FriendTrip > 0;
  // During a trip the own outing password is passed along, so entering it calls the trip off.
  EntryResult e = CheckEntry(text, p.NameCode, trip, trip ? OwnOutingPassword(g_) : std::string(), record);
  if (e.verdict != Verdict::Ok) return Refuse(e.verdict);
  switch (e.kind) {
    case EntryKind::None:
      g_.plat.FocusForm(*this, "Pass");
      return;
    case EntryKind::CallOff:
      g_.CloseForm(*this);
      p.Whereabouts = kHome;
      SayCode(g_, 281);
      return;
    case EntryKind::Return:
      tripResult = e.ret;
      p.TripMismatch = e.ret.Mismatch;
      p.KurabeFlags = e.ret.CategoryWord;
      // A present is set waiting only for a pet that has not received one yet.
      if (p.PresentReceived == 0 && e.ret.Present) p.PresentWaiting = 1;
      // Kept with the pet until he has told it: the friend's password is used up.
      p.UntoldTrip = PackUntoldTrip(e.ret.ItemCode, e.ret.Result);
      g_.CloseForm(*this);
      SayCode(g_, 175);
      return;
    case EntryKind::Outing:
    case EntryKind::Visit: {
      record = e.record;
      // ItemCode is cleared, so a later おかえり password for this guest carries item 0.
      record.ItemCode = 0;
      // The user who let the guest in here sees him come.
      const bool seen = g_.UserIsHere();
      g_.CloseForm(*this);
      p.FriendArrival = 1;
      // The guest comes in by himself: his window leaves the keyboard where it was.
      DoneBy own(g_.plat, Initiative::Own);
      g_.ShowForm(*g_.friendWin);
      FriendPetArrives(g_, seen);
      return;
    }
  }
}

void TInputPassWord::Register(const UserPasswordFields& f) {
  // Guards the slot index, which comes from the caller of Open.
  if (slot < 0 || slot > 2) return;
  g_.AddressSlots[slot] = MakeFriendSlot(f);
  if (g_.adrbook) g_.adrbook->ShowSlotName(slot);
  registered = true;
  g_.CloseForm(*this);
}

}  // namespace mofu
