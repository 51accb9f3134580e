#pragma once
// The care bar: play, study, exercise, work, the castle, waking the pet and
// the present.
namespace mofu {

class Game;

void AsobiButtonClick(Game& g);
void BenkyouButtonClick(Game& g);
void UndouButtonClick(Game& g);
void SigotoButtonClick(Game& g);
void ParagonButtonClick(Game& g);
void OkosuButtonClick(Game& g);
void PresentButtonClick(Game& g);

// Message groups of the care bar.
// 44..49 (limits, rain, the work notes) and 190..192 (sleepy refusals).
void CareReplyGroup(Game& g, int code);
void WokenGroup(Game& g, int code);    // 140..149: woken while asleep
void PresentGroup(Game& g, int code);  // 200..202

}  // namespace mofu
