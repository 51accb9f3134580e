#pragma once
// The friend characters' visits. Not built yet: the tick calls these where
// the visits plug in.
namespace mofu {

class Game;

void StartVisit(Game& g, int friendNo);
// One step of a visit in progress (at home or while the pet is away).
void VisitStep(Game& g);
// Keeps the friend window beside the main window.
void PlaceFriendWindow(Game& g);

}  // namespace mofu
