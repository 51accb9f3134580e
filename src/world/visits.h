#pragma once
// The friend characters' visits: when they come, what they say, and how a
// visit ends.
namespace mofu {

class Game;
struct Pet;

// TodayVisitor from the rotation; friend 6 stands in at two places once all
// the others have been.
void DrawNextVisitor(Game& g);

// The friend arrives at the pet's room, or finds nobody home.
void StartVisit(Game& g, int friendNo);
// One step of a visit in progress (at home or while the pet is away).
void VisitStep(Game& g);
void VisitStepHome(Game& g);
void VisitStepAway(Game& g);

// A departure or return ends a visit without a word: the friend slips away.
void FriendSlipsAway(Game& g);

// The script code a home visit of the present friend says next.
int HomeScriptCode(Game& g);

// Message groups: the home scripts (590..649) and the waiting friend
// (90..139, 150..159).
void HomeVisitGroup(Game& g, int code);
void AwayVisitGroup(Game& g, int code);

}  // namespace mofu
