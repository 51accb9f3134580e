// code / 10 -> the group that says it.
#include "talk/groups.h"
#include "talk/talk.h"

namespace mofu {

namespace {

struct Route {
  int first, last;  // groups first..last share one function
  MessageGroup fn;
};

constexpr Route kRoutes[] = {
    {17, 17, Group17},
};

}  // namespace

MessageGroup GroupFor(int group) {
  for (const Route& r : kRoutes)
    if (group >= r.first && group <= r.last) return r.fn;
  return nullptr;
}

}  // namespace mofu
