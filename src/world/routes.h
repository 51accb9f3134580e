#pragma once
// What the world answers to: the items on the main window and its message codes.
#include "core/routes.h"

namespace mofu {

extern const Routes kWorldRoutes;

}  // namespace mofu
