#pragma once
// What the talk answers to: the speech area and care bar, the food menu, and
// the message codes of its groups.
#include "core/routes.h"

namespace mofu {

extern const Routes kSpeechRoutes;
extern const Routes kTalkRoutes;

}  // namespace mofu
