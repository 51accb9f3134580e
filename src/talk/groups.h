#pragma once
// Message groups: each receives the full code and says its line.
namespace mofu {

class Game;

// Hours as the pet says them, in full-width digits (index = hour).
inline constexpr const char* HourNames[24] = {"０",   "１",   "２",   "３",   "４",   "５",   "６",   "７",
                                              "８",   "９",   "１０", "１１", "１２", "１３", "１４", "１５",
                                              "１６", "１７", "１８", "１９", "２０", "２１", "２２", "２３"};

// The chatter table: 0..79 and 90..99 ordinary, 80..82 tired, 83..89 empty.
extern const char* const ChatterTable[100];

void Group0(Game& g, int code);     // idle chatter
void Group1(Game& g, int code);     // weather, visitors, holidays, the flower
void Group2(Game& g, int code);     // money, study, castle, weight, cards, walk, power
void Group3(Game& g, int code);     // hunger 30..32, greetings 38 and 39
void Watering(Game& g, int code);   // 68, 69: the flower watered or not
void Group18(Game& g, int code);    // sleepy talk
void Listening(Game& g, int code);  // 194..199: are you listening, the big pineapple

}  // namespace mofu
