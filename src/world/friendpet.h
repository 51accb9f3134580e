#pragma once
// Another user's pet, come through a password: its arrival, its ten-second
// steps and the whole conversation it holds with ours.
namespace mofu {

class Game;

// Called once the password window has taken a visiting pet's password;
// `seen`: the user let him in at the pet and is sent no note of it.
void FriendPetArrives(Game& g, bool seen = false);
// The tick's step while the visiting pet is here.
void FriendPetStep(Game& g);
// Message codes 800..854.
void FriendPetGroup(Game& g, int code);
// Pose 0 the plain picture, 1 the displeased one.
void SetGuestPose(Game& g, int pose);

}  // namespace mofu
