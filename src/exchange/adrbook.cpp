/*
 * Runs the three-slot address book: a slot is registered through the password window, erased after
 * a yes, or used to start a visit. A slot counts as registered while its trip counter in the pet
 * is non-zero; registering sets it to 1 and clears the mismatch counter, erasing sets it to 0 and
 * empties the saved password slot. Each change is kept at once through AutoSave.
 */
#include "exchange/adrbook.h"

#include "core/game.h"
#include "exchange/passwordwin.h"
#include "talk/talk.h"
#include "world/trip.h"

namespace mofu {

namespace {

constexpr const char* kEmptySlot = "登録されていません";
constexpr const char* kPanelCaptions[3] = {"Ｎｏ．１", "Ｎｏ．２", "Ｎｏ．３"};

// Component names by slot: N("Panel", 0) is "Panel1".
std::string N(const char* stem, int slot) { return stem + std::to_string(slot + 1); }

}  // namespace

int32_t& SlotTrips(Game& g, int slot) {
  // slot must be 0..2; no check is made.
  int32_t* trips[3] = {&g.pet.SlotTrips1, &g.pet.SlotTrips2, &g.pet.SlotTrips3};
  return *trips[slot];
}

int32_t& SlotMismatch(Game& g, int slot) {
  int32_t* seeds[3] = {&g.pet.SlotMismatch1, &g.pet.SlotMismatch2, &g.pet.SlotMismatch3};
  return *seeds[slot];
}

TAdrbook::TAdrbook(Game& g) : Form("TAdrbook", "アドレス帳", 300, 206), g_(g) {
  EscapeCloses = true;
  for (int s = 0; s < 3; ++s) {
    // Panels are stacked 56 pixels apart, so slot 2 starts at top 120.
    std::string panel = N("Panel", s);
    // Named by its number, so that its buttons are told apart by a screen reader.
    AddPanel(panel, 8, 8 + 56 * s, 284, 50, 0xFFFFFF).LabelledBy = N("No", s);
    AddLabel(N("No", s), 6, 4, kPanelCaptions[s], panel);
    AddLabel(N("FName", s), 6, 26, kEmptySlot, panel);
    AddPictureButton(N("TourokuButton", s), 176, 9, 32, 32, "TourokuButton", "ともだちをとうろく", panel);
    AddPictureButton(N("ElaseButton", s), 212, 9, 32, 32, "ElaseButton", "とうろくをけす", panel).Visible = false;
    AddPictureButton(N("AsobiButton", s), 248, 9, 32, 32, "AdrAsobiButton", "あそびにいく", panel).Visible = false;
  }
  AddButton("Button1", 212, 176, 80, 24, "とじる");
}

void TAdrbook::ShowSlotName(int slot) {
  std::string name = SlotName(g_.AddressSlots[slot]);
  SetCaption(N("FName", slot), name.empty() ? kEmptySlot : ShownName(name));
}

void TAdrbook::SetRegistered(int slot, bool registered) {
  SetVisible(N("TourokuButton", slot), !registered);
  SetVisible(N("ElaseButton", slot), registered);
  SetVisible(N("AsobiButton", slot), registered);
}

void TAdrbook::FormShow() {
  g_.CenterOnMain(*this);
  for (int s = 0; s < 3; ++s) {
    // Slots with zero trips keep the unregistered layout the constructor made.
    if (SlotTrips(g_, s) == 0) continue;
    SetRegistered(s, true);
    ShowSlotName(s);
  }
}

void TAdrbook::FormClose() {
  if (g_.pet.AlwaysOnTop) g_.ApplyTopMost();
}

void TAdrbook::Click(const std::string& component) {
  if (component == "Button1") {
    g_.CloseForm(*this);
    return;
  }
  for (int s = 0; s < 3; ++s) {
    if (component == N("TourokuButton", s)) Register(s);
    if (component == N("ElaseButton", s)) Erase(s);
    if (component == N("AsobiButton", s)) Visit(s);
  }
}

void TAdrbook::Register(int slot) {
  g_.AddressCurrent = slot;
  // AddressCurrent is set first; when the password window reports no registration, the slot stays
  // as it was.
  if (!g_.passWord->Open(TInputPassWord::kRegister, slot)) return;
  SlotTrips(g_, slot) = 1;
  SlotMismatch(g_, slot) = 0;
  SetRegistered(slot, true);
  g_.AutoSave();
}

void TAdrbook::Erase(int slot) {
  std::string name = ShownName(SlotName(g_.AddressSlots[slot]));
  if (!g_.AskYesNo("「" + name + "」を削除します\nよろしいですか？")) return;
  SlotTrips(g_, slot) = 0;
  g_.AddressSlots[slot] = {};
  SetCaption(N("FName", slot), kEmptySlot);
  SetRegistered(slot, false);
  g_.AutoSave();
}

void TAdrbook::Visit(int slot) {
  Pet& p = g_.pet;
  g_.AddressCurrent = slot;
  if (p.Whereabouts == kAsleep) return g_.Exclaim("モフッタくんが寝ているため\n実行できません");
  if (p.Whereabouts != kHome) return g_.Exclaim("モフッタくんがいないため\n実行できません");
  if (p.AtWork) return g_.Exclaim("モフッタくんが家に入っているため\n実行できません");
  if (p.Visitor != 0) return g_.Exclaim(kGuestHere);
  g_.CurrentFriendPassword = g_.AddressSlots[slot];
  // The checks above run in the order asleep, away, in the house, visitor, and the first that
  // holds is the message shown. Past them the slot's password becomes the current friend, the pet
  // says 88 if a trip was already made today or 260 otherwise, and the book closes.
  SayCode(g_, p.TripToday ? 88 : 260);
  g_.CloseForm(*this);
}

}  // namespace mofu
