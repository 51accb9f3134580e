#pragma once
// A save file as text, for the inspector: every field, the header and the
// diary day by day.
#include <cstdint>
#include <string>
#include <vector>

#include "state/savefile.h"

namespace mofu {

struct SaveText {
  std::string Out;    // the listing
  std::string Error;  // why the file is not a good save; empty when it is
};

SaveText DescribeSave(const std::vector<uint8_t>& bytes);

// The diary log as text; it ends at the log's length or at the entry that
// marks it full, whichever comes first.
std::string DiaryText(const std::array<uint8_t, kDiaryBytes>& log, int length);

}  // namespace mofu
