#pragma once
// "Mofuppi.sav": a 1024-byte header, the 256-word record and the diary log,
// 9216 bytes in all.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "state/namecode.h"
#include "state/pet.h"

namespace mofu {

constexpr int kHeaderBytes = 1024;
constexpr int kSaveBytes = kHeaderBytes + kRecordWords * 4 + kDiaryBytes;
constexpr uint32_t kChecksumKey = 0x6B2D91C4;
constexpr const char* kSaveName = "Mofuppi.sav";
constexpr const char* kBackupName = "Mofuppi.sav.bak";
constexpr const char* kDamagedName = "Mofuppi.sav.damaged";
constexpr const char* kOldBackupName = "Mofuppi.sav.old";  // an old pet's backup, kept from a new pet

using FriendPassword = std::array<uint8_t, 64>;
using FriendSlots = std::array<FriendPassword, 3>;

struct WindowPos {
  int Left = 0, Top = 0;
};

// Everything a save file holds.
struct SaveContents {
  NameCodeBytes NameCode{};
  FriendSlots Slots{};
  std::array<int32_t, kRecordWords> Words{};
  std::array<uint8_t, kDiaryBytes> Diary{};
};

enum class DecodeStatus { NoPet, Ok, DataError };

struct Decoded {
  DecodeStatus Status = DecodeStatus::NoPet;
  SaveContents Contents;
};

uint32_t RecordChecksum(const std::array<int32_t, kRecordWords>& words);

// Pure codec over bytes.
std::vector<uint8_t> EncodeSave(const Pet& p, const FriendSlots& slots, WindowPos window);
Decoded DecodeSave(const std::vector<uint8_t>& bytes);

// Copies the record into the pet the way the loader does: word 18 ignored,
// Visitor left at 0, a bedtime past 23 brought back into the day.
void ApplyRecord(Pet& p, const SaveContents& c);

// File helpers. Reads stop one byte past a save file's size: enough to tell
// a wrong size, and a huge file (or a device) is never pulled into memory.
// Writes go to a temporary file that is flushed and renamed over the target,
// so a crash never leaves a half-written save.
std::optional<std::vector<uint8_t>> ReadBytes(const std::filesystem::path& path, size_t limit = kSaveBytes + 1);
bool WriteAtomically(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

// Writes the save in dir, keeping the previous good file as the backup.
bool WriteSaveFile(const std::filesystem::path& dir, const std::vector<uint8_t>& bytes);

}  // namespace mofu
