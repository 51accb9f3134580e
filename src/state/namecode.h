#pragma once
// The user password: the owner's Shift_JIS name spelled in letters, with a
// check letter. Friends register it; the save file keeps it in its header.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "state/pet.h"

namespace mofu {

using NameCodeBytes = std::array<uint8_t, kNameCodeBytes>;

constexpr int kMaxNameBytes = 16;

// Builds the code for a Shift_JIS name of 1..16 bytes; rand supplies the three
// filler letters in order.
NameCodeBytes MakeNameCode(std::string_view sjisName, const std::function<int()>& rand);

// True when the check letter fits bytes 0, 1 and 6..37.
bool NameCheckOk(const NameCodeBytes& code);

// The Shift_JIS bytes of the name, decoded the way the loader does it.
std::string DecodeNameBytes(const NameCodeBytes& code);

// The code as the text users copy (up to the first zero byte).
std::string NameCodeText(const NameCodeBytes& code);

}  // namespace mofu
