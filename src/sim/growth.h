#pragma once
// The growth record beside the save: a line for every day the pet begins.
namespace mofu {

class Game;

// The day just begun goes into the record (in memory; cheap in the catch-up).
void NoteGrowth(Game& g);
// Writes the record when it has days not yet on disk and the pet is running,
// and draws them on the chart when it is open. A file that cannot be written
// is tried again with the next day.
void KeepGrowthFile(Game& g);
// The record of the pet just loaded, or of a new pet (empty).
void LoadGrowth(Game& g);
void ForgetGrowth(Game& g);

}  // namespace mofu
