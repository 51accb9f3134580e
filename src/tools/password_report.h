#pragma once
// What a password holds, field by field, for users debugging an exchange.
#include <string>
#include <string_view>

namespace mofu {

// Writes the report (or the password window's message) to out; returns 0 when
// the password would be taken, 1 when the window would refuse it.
int ReportPassword(std::string_view text, std::string& out);

}  // namespace mofu
