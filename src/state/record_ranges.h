#pragma once
// Values a hand-edited or damaged save can hold but the program never writes,
// brought back to where the pet's life can go on from them.
namespace mofu {

struct Pet;

// The most days a pet can have lived: five digits, more than two hundred and
// seventy years, which no pet reaches. The new day stops counting there.
constexpr int kLongestLife = 99999;
// The most card matches a life can hold, a hundred a day.
constexpr int kMostMatches = 100 * kLongestLife;

// Applied to every loaded record. Values the program writes pass unchanged.
void KeepInRange(Pet &p);

// The end of the diary's records, found by walking the log.
int DiaryEnd(const Pet &p);

}  // namespace mofu
