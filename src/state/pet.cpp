/*
 * Indexes the record's field words through a pointer-to-member table built from the same list that
 * declares them, so word n is always the n-th field.
 */
#include "state/pet.h"

#include <stdexcept>

namespace mofu {

namespace {
using Member = int32_t Pet::*;
#define MOFU_MEMBER(name) &Pet::name,
constexpr Member kMembers[] = {MOFU_PET_WORDS(MOFU_MEMBER)};
#undef MOFU_MEMBER
static_assert(std::size(kMembers) == kFieldWords, "the record holds 114 field words");
}  // namespace

#define MOFU_NAME(name) #name,
const std::array<const char*, kFieldWords> kWordNames = {MOFU_PET_WORDS(MOFU_NAME)};
#undef MOFU_NAME

int32_t& Pet::Word(int n) {
  if (n < 0 || n >= kFieldWords) throw std::out_of_range("pet word");
  return this->*kMembers[n];
}

// Goes through the checked overload, so a bad index throws here too.
int32_t Pet::Word(int n) const { return const_cast<Pet*>(this)->Word(n); }

}  // namespace mofu
