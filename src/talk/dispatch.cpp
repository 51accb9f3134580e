// Message code -> the function that says it. A group (code / 10) normally
// has one function; a few groups are shared by subsystems, so routes are code
// ranges. Codes with no route say nothing.
#include "talk/groups.h"
#include "talk/talk.h"

namespace mofu {

namespace {

struct Route {
  int first, last;  // codes first..last
  MessageGroup fn;
};

constexpr Route kRoutes[] = {
    {170, 179, Group17},
};

}  // namespace

MessageGroup GroupFor(int code) {
  for (const Route& r : kRoutes)
    if (code >= r.first && code <= r.last) return r.fn;
  return nullptr;
}

}  // namespace mofu
