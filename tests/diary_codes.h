#pragma once
// The diary's event codes in order, day headers skipped.
#include <vector>

#include "state/pet.h"

namespace mofu {

inline std::vector<int> DiaryCodes(const Pet& p) {
  std::vector<int> codes;
  for (int i = 0; i + 2 < p.DiaryLength; i += 3)
    if (!(p.DiaryLog[i] & 0x80)) codes.push_back(p.DiaryLog[i + 2]);
  return codes;
}

}  // namespace mofu
