#pragma once
// Letting the user know, through the desktop, when the pet wants him and his
// window is not the one in front.
#include <string_view>

namespace mofu {

class Game;

// `said` is what the pet says now, all of it the note. Nothing while
// the user is at one of the pet's windows, while the pet sleeps, during the
// start or the replay, with the setting off, or within a minute of the last.
void LetKnow(Game& g, std::string_view said);

}  // namespace mofu
