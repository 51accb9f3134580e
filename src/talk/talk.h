#pragma once
// The talk engine: every line the pet says goes through a message code.
#include <string_view>

#include "talk/speech.h"

namespace mofu {

class Game;

// What ChangeParam raises or lowers.
enum ParamKind : int {
  kParamNakayoshi = 0,
  kParamStamina = 1,
  kParamKashikosa = 2,
  kParamPower = 3,
  kParamStaminaPower = 4,    // Stamina by the amount, Power by one
  kParamAll = 5,             // raising only: Stamina, Power and Kashikosa by three
  kParamKashikosaPower = 6,  // raising only: Power and Kashikosa by one
};

// Says MessageCode, or lets the chooser pick a remark when it is 0.
void Talk(Game& g);
// MessageCode = code, then Talk.
void SayCode(Game& g, int code);
// Asks a yes/no question; the answer (or silence) says one of the codes.
void Ask(Game& g, std::string_view text, int yesCode, int noCode, int silentCode);
// Asks with only はい shown.
void AskYesOnly(Game& g, std::string_view text, int yesCode, int noCode, int silentCode);
// Raises (amount >= 0) or lowers a parameter and shows the notice.
void ChangeParam(Game& g, ParamKind kind, int amount);
// A remark of its own: `draw` = rand() % kRemarkDraws picks idle chatter (0..10,
// code 1) or one of six ranges of remarks and questions, drawn within.
constexpr int kRemarkDraws = 17;
int RemarkForDraw(Game& g, int draw);

// The idle step, once per tick.
void TalkTick(Game& g);

// The answer buttons and つぎへ.
void YesCheckClick(Game& g);
void NoCheckClick(Game& g);
void MesNextButtonClick(Game& g);

}  // namespace mofu
