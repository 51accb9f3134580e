#include "ui/fontwarmup.h"

#include <fontconfig/fontconfig.h>

namespace mofu {

// The library is thread-safe; Qt later finds the configuration loaded.
FontWarmUp::FontWarmUp() : thread_([] { FcInit(); }) {}

FontWarmUp::~FontWarmUp() { Wait(); }

void FontWarmUp::Wait() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace mofu
