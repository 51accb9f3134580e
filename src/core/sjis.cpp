/*
 * Converts text between UTF-8 and code page 932 through iconv, giving nullopt when the converter
 * cannot be opened or any character fails.
 */
#include "core/sjis.h"

#include <iconv.h>

#include <cerrno>

namespace mofu {
namespace {

std::optional<std::string> Convert(const char* to, const char* from, std::string_view in) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  // Four bytes per input byte plus slack; E2BIG doubles it and keeps what was written, so a 3-byte
  // input starts with 28 bytes.
  std::string out(in.size() * 4 + 16, '\0');
  char* ip = const_cast<char*>(in.data());
  size_t il = in.size();
  char* op = out.data();
  size_t ol = out.size();
  bool ok = true;
  while (il > 0) {
    size_t r = iconv(cd, &ip, &il, &op, &ol);
    if (r != static_cast<size_t>(-1)) {
      // A positive count means irreversible conversions, treated as failure.
      ok = (r == 0);
      break;
    }
    if (errno == E2BIG) {
      size_t used = out.size() - ol;
      out.resize(out.size() * 2);
      op = out.data() + used;
      ol = out.size() - used;
      continue;
    }
    ok = false;
    break;
  }
  // Flushes pending shift state into the output.
  if (ok && iconv(cd, nullptr, nullptr, &op, &ol) == static_cast<size_t>(-1)) ok = false;
  iconv_close(cd);
  if (!ok) return std::nullopt;
  // Trims to the bytes written; empty input gives an empty string.
  out.resize(out.size() - ol);
  return out;
}

}  // namespace

std::optional<std::string> ToSjis(std::string_view utf8) { return Convert("CP932", "UTF-8", utf8); }
std::optional<std::string> FromSjis(std::string_view sjis) { return Convert("UTF-8", "CP932", sjis); }

}  // namespace mofu
