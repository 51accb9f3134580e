#pragma once
// The 500 ms tick that runs the pet's day by the clock.
namespace mofu {

class Game;
struct Pet;

void Timer1Timer(Game& g);

// The start-up steps at the head of every tick; false ends the tick.
bool StartupSteps(Game& g);

// The picture the pet shows now (flips nothing; the caller owns AnimPhase).
// nullptr when nothing is drawn.
const char* PetPicture(const Pet& p);

// Closes whichever mini-game window is open, without accounting.
void CloseOpenMiniGame(Game& g);

// Home from the prank day's outing, on which Jinnin played him: the pet tells
// of Jinnin (つぎへ shows), and the program has its name and bars back.
void JinninWentHome(Game& g);

}  // namespace mofu
