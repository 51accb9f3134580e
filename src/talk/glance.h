#pragma once
// The pet at a glance: where he is and what he needs, in one or two short
// lines, for the tray icon's tip and the tip on his picture. Read from the
// record alone, and never a number the game keeps to itself.
#include <string>

namespace mofu {

class Game;
struct Pet;

// Writes the lines into out, reusing its room.
void Glance(const Pet& p, std::string& out);
std::string Glance(const Pet& p);
// Puts the lines on his picture and the tray icon, when they changed.
void ShowGlance(Game& g);

}  // namespace mofu
