#pragma once
// The journey to パラゴン城: the departure, five stage tests, the way home
// after a failure, the battle and the victory.
namespace mofu {

class Game;
struct Pet;

// One step of the journey, from the tick and, minute by minute, from the catch-up.
void JourneyTick(Game& g);
// The scope's line for the stage ahead.
void JourneyReport(Game& g);
// The stage picture, drawn over the pet's while the scope watches.
void DrawJourney(Game& g);
// Schedules the next stage test 3 h 30 min to 3 h 58 min from now.
void ScheduleStage(Game& g);
// The reason a stage test gives (0 passed, 1..10 a failure, 11 the battle);
// also raises FarthestStage.
int StageTest(Pet& p, int stage);

// Shows battle line Paused; つぎへ advances it.
void BattleStep(Game& g);
// A save taken during the battle keeps the battle won: the victory's lasting
// part (Cleared, the medal, its diary line) and the line to go on from.
void SettleBattleForSave(Pet& kept);
// A pet saved during the battle goes on from the line he was at; false when
// none was under way.
bool ResumeBattle(Game& g);

// Message groups.
void DepartureGroup(Game& g, int code);   // 59 and 34..37: asking to leave
void HomecomingGroup(Game& g, int code);  // 160..169: back early, with the excuse
void Victory(Game& g);                    // 179

}  // namespace mofu
