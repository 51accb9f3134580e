#pragma once
// The friend window: whoever drops in stands here, between two views of the
// garden, and speaks in Fmsg.
#include <string_view>

#include "core/form.h"

namespace mofu {

class Game;

class TFriendWin : public Form {
 public:
  explicit TFriendWin(Game& g);
  void FormShow() override;
  void FormClose() override;

  // Draws the guest and the garden for the time of day.
  void DrawGuest();

 private:
  Game& g_;
};

// The guest's picture stem by friend number 1..6.
const char* FriendStem(int friendNo);

// Keeps the friend window beside the main window, on the same screen.
void PlaceFriendWindow(Game& g);

// The friend's words.
void FriendSays(Game& g, std::string_view text);

}  // namespace mofu
