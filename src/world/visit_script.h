#pragma once
// The friends' lines as data: who says what, and what a line does.
#include <span>
#include <string>

namespace mofu {

class Game;
struct Pet;

struct ScriptLine {
  bool friendSpeaks;  // in the friend window, else the pet in the main window
  const char* text;   // the words, unless pick chooses them
  std::string (*pick)(const Pet&) = nullptr;
  void (*effect)(Game&) = nullptr;  // after the words are shown
};

struct Script {
  int code;
  std::span<const ScriptLine> lines;
};

// Home scripts of friends 1..3 and 4..6.
std::span<const Script> EarlyFriendScripts();
std::span<const Script> LateFriendScripts();

// A friend hands something over: the item's bit and picture, its line in the
// rising notice, the diary entry and the sound.
void HandOver(Game& g, int bit, const char* component, const char* line, int diary);

}  // namespace mofu
