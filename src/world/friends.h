#pragma once
// The six friend characters: who they are and the lines that do not depend
// on their stories.
namespace mofu {

struct Friend {
  const char* name;
  int arrivalDiary;
  // Home visit: the friend introduces himself, the pet greets by day / night.
  const char* arrival;
  const char* greetDay;
  const char* greetNight;
  // The pet is asleep: the friend gives up at once.
  const char* asleep;
  // Away visit: nobody home (by day / night), eight waiting lines, farewell.
  const char* awayDay;
  const char* awayNight;
  const char* waiting[8];
  const char* farewell;
};

// Friend numbers 1..6; nullptr for any other number.
const Friend* FriendNo(int n);

}  // namespace mofu
