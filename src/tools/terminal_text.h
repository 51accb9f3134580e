#pragma once
// Names come from other users' passwords and may hold any byte: shown on a
// terminal, a control character would be obeyed rather than printed.
#include <cstdio>
#include <string>
#include <string_view>

namespace mofu {

// Text with its control characters written as \xNN, so that a terminal shows
// the text and nothing else. (Shift_JIS decodes to no C1 control.)
inline std::string TerminalText(std::string_view text) {
  std::string out;
  for (char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", b);
      out += buf;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace mofu
