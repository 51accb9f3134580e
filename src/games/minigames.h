#pragma once
// The three game windows opened from the care bar. Each applies its outcome
// once, when it closes.
namespace mofu {

class Game;

void OpenStudy(Game& g);    // べんきょう: the quiz window
void OpenCards(Game& g);    // あそぶ: the card game
void OpenRunning(Game& g);  // うんどう: the running game

}  // namespace mofu
