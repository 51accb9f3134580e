#pragma once
// The talk engine: every line the pet says goes through a message code.
#include <string_view>

namespace mofu {

class Game;

// Says MessageCode, or lets the chooser pick a remark when it is 0.
void Talk(Game& g);
// MessageCode = code, then Talk.
void SayCode(Game& g, int code);
// Puts a line into the speech label.
void Say(Game& g, std::string_view text);
// Asks a yes/no question; the answer (or silence) says one of the codes.
void Ask(Game& g, std::string_view text, int yesCode, int noCode, int silentCode);
// Asks with only はい shown.
void AskYesOnly(Game& g, std::string_view text, int yesCode, int noCode, int silentCode);
// Raises (amount >= 0) or lowers a parameter and shows the notice.
void ChangeParam(Game& g, int kind, int amount);
// The idle step, once per tick.
void TalkTick(Game& g);

// A message group: receives the full code.
using MessageGroup = void (*)(Game&, int code);
// The function that says this code, or nullptr when nothing is said.
MessageGroup GroupFor(int code);

}  // namespace mofu
