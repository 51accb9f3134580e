#pragma once
// The pet's trip to a friend's computer: asking, the comparison panel, the
// おでかけ password, coming home with the おかえり password, or calling it off.
#include <string>

namespace mofu {

class Game;
class Form;

// The comparison panel's ten buttons, in the main window.
void BuildKurabePanel(Form& f);
void KurabeButtonClick(Game& g, int category);

// The おでかけ password of the trip under way.
std::string OwnOutingPassword(const Game& g);

// Message codes 260..269 and 280..283.
void TripGroup(Game& g, int code);
// 175 (home, how it went) and 176 (what he brought or how the comparison went).
void TripHome(Game& g, int code);

// Refusal while a friend or a friend's pet is visiting.
inline constexpr const char* kGuestHere = "ともだちが来ているため\n実行できません";

// The friends menu "ともだち".
void AddressMenuClick(Game& g);
void PassMenuClick(Game& g);
void OmukaeMenuClick(Game& g);
// The menu in its away state or its home state.
void ShowTripMenus(Game& g, bool away);

}  // namespace mofu
