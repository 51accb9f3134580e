#pragma once
// Values a hand-edited or damaged save can hold but the program never writes,
// brought back to where the pet's life can go on from them.
namespace mofu {

struct Pet;

// Applied to every loaded record. Values the program writes pass unchanged.
void KeepInRange(Pet &p);

// The end of the diary's records, found by walking the log.
int DiaryEnd(const Pet &p);

}  // namespace mofu
