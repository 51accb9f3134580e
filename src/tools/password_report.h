#pragma once
// What a password holds, field by field, for users debugging an exchange.
#include <string>
#include <string_view>

namespace mofu {

// Writes a report for every kind of password the text may be and passes the
// checks of, and returns 0; when it passes none, writes the password window's
// message for the kind its first letter names and returns 1.
int ReportPassword(std::string_view text, std::string& out);

}  // namespace mofu
