#pragma once
// Shift_JIS (Windows code page 932) is the byte form of names in save files
// and passwords.
#include <optional>
#include <string>
#include <string_view>

namespace mofu {

// UTF-8 -> CP932 bytes; nullopt when a character has no CP932 form.
std::optional<std::string> ToSjis(std::string_view utf8);
// CP932 bytes -> UTF-8; nullopt for invalid input.
std::optional<std::string> FromSjis(std::string_view sjis);

}  // namespace mofu
