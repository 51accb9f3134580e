/*
 * Builds a visit password that starts with 'R' as 64 letters, with each record field spread as
 * nibbles over fixed letter pairs, then adds the name two letters per byte and writes the checksum
 * pair last.
 */
#pragma once
// Builds full visit passwords ("R"), which the program accepts but never
// makes, so tests and fuzz seeds can feed it valid ones.
#include <string>

#include "exchange/passwords.h"

namespace mofu {

inline std::string MakeVisitPasswordForTest(const VisitRecord& r, int recipientCheck, std::string_view sjisName,
                                            int shift = 0) {
  std::string t(64, 'A');
  // Puts the low nibble on lo and the signed high nibble on hi: 0x25 gives lo+5 and hi+2, while a
  // byte of 0x80 or more lands below hi.
  auto byte = [&](int pos, int v, int lo, int hi) {
    t[pos] = static_cast<char>(lo + (v & 15));
    t[pos + 1] = static_cast<char>(hi + (static_cast<int8_t>(static_cast<uint8_t>(v & 0xFF)) >> 4));
  };
  t[0] = 'R';
  byte(1, r.Nakayoshi, 'J', 'B');
  byte(3, r.Stamina, 'F', 'A');
  byte(5, r.Kashikosa, 'C', 'G');
  byte(7, r.Power, 'D', 'E');
  byte(9, r.TripCount, 'B', 'D');
  byte(11, r.Items, 'A', 'I');
  t[15] = static_cast<char>('D' + (recipientCheck & 15));
  t[16] = static_cast<char>('B' + ((recipientCheck >> 4) & 15));
  t[17] = static_cast<char>('D' + (r.CategoryWord & 15));
  t[18] = static_cast<char>('E' + ((r.CategoryWord >> 4) & 15));
  t[19] = static_cast<char>('A' + shift);
  // The length letter is lowered by shift, as each name byte is lowered by 2*shift.
  t[20] = static_cast<char>('D' + static_cast<int>(sjisName.size()) - shift);
  t[22] = static_cast<char>('D' + (r.Mismatch & 15));
  byte(23, r.JourneyCount, 'C', 'A');
  t[25] = static_cast<char>('F' + (r.FarthestStage & 15));
  byte(26, r.CardMatches, 'F', 'G');
  byte(28, r.Weight, 'F', 'G');
  byte(30, r.BloomDays, 'H', 'A');
  for (unsigned char b : sjisName) {
    int v = (b - 2 * shift) & 0xFF;
    t.push_back(static_cast<char>('K' + (v >> 4)));
    t.push_back(static_cast<char>('K' + (v & 15)));
  }
  // Summed last, with 13 and 14 still 'A', so the check covers the name letters too.
  auto sum = VisitSumLetters(t);
  t[13] = sum.first;
  t[14] = sum.second;
  return t;
}

}  // namespace mofu
