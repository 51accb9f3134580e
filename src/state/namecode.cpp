/*
 * Turns a Shift_JIS name into the letter code and back: each name byte becomes two letters from
 * byte 6 on, byte 0 holds the length, byte 2 a check letter over bytes 0, 1 and the name, and
 * bytes 3..5 are random filler outside the check.
 */
#include "state/namecode.h"

namespace mofu {
namespace {

uint8_t CheckSum(const NameCodeBytes& code) {
  unsigned s = code[0] + code[1];
  for (int i = 6; i <= 37; ++i) s += code[i];
  return static_cast<uint8_t>(s & 0xFF);
}

}  // namespace

NameCodeBytes MakeNameCode(std::string_view sjisName, const std::function<int()>& rand) {
  NameCodeBytes code{};
  size_t n = sjisName.size();
  if (n > kMaxNameBytes) n = kMaxNameBytes;
  for (size_t i = 0; i < n; ++i) {
    auto b = static_cast<uint8_t>(sjisName[i]);
    // Each nibble becomes a letter K..Z, so byte 0x82 gives "SM".
    code[6 + 2 * i] = static_cast<uint8_t>('K' + (b >> 4));
    code[7 + 2 * i] = static_cast<uint8_t>('K' + (b & 15));
  }
  code[0] = static_cast<uint8_t>('D' + n);
  code[1] = 'A';
  // Computed after bytes 0, 1 and the name, which the sum covers.
  code[2] = static_cast<uint8_t>('A' + (CheckSum(code) & 0x17));
  for (int i = 3; i <= 5; ++i) code[i] = static_cast<uint8_t>('A' + rand() % 20);
  return code;
}

bool NameCheckOk(const NameCodeBytes& code) { return (CheckSum(code) & 0x17) == code[2] - 65; }

std::string DecodeNameBytes(const NameCodeBytes& code) {
  // Byte 1 shifts the length and every byte; MakeNameCode writes 'A', a shift of zero, and a
  // length below zero reads an empty name.
  int k = code[1] - 65;
  auto length = static_cast<int8_t>(static_cast<uint8_t>(code[0] + k - 68));
  std::string out;
  // Only letters that fit in the 64-byte field can be read.
  for (int i = 0; i < length && 7 + 2 * i < kNameCodeBytes; ++i) {
    int c = code[6 + 2 * i], d = code[7 + 2 * i];
    out.push_back(static_cast<char>(((c - 75) * 16 + (d - 75) + 2 * k) & 0xFF));
  }
  return out;
}

std::string NameCodeText(const NameCodeBytes& code) {
  std::string out;
  for (uint8_t b : code) {
    if (b == 0) break;
    out.push_back(static_cast<char>(b));
  }
  return out;
}

}  // namespace mofu
