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
constexpr const char* kOldBackupName = "Mofuppi.sav.old";          // an old pet's backup, kept from a new pet
constexpr const char* kUnreadableName = "Mofuppi.sav.unreadable";  // a save this user may not read, kept aside

// Words past the fields that this program fills only while they matter: older
// builds read them as the zero they always wrote and write zero back.
constexpr int kUntoldTripWord = 114;

// The item (0..3) and the comparison's result (1 won, 0 lost, else equal) of
// a trip whose result is not told yet; 0 is none.
int32_t PackUntoldTrip(int itemCode, int result);
struct UntoldTripResult {
  int ItemCode = 0, Result = 0;
};
std::optional<UntoldTripResult> UnpackUntoldTrip(int32_t word);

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

// What reading a file found. Only a regular file is opened, and without
// waiting: a FIFO, a device or a folder in its place is reported, never read.
enum class FileStatus { Read, Missing, NotAFile, Unreadable };
struct FileRead {
  FileStatus Status = FileStatus::Missing;
  std::vector<uint8_t> Bytes;
  int Error = 0;  // errno, when Unreadable
};

// File helpers. Reads stop one byte past a save file's size: enough to tell
// a wrong size, and a huge file is never pulled into memory.
// Writes go to a temporary file that is flushed and renamed over the target,
// so a crash never leaves a half-written save; a target this user may not
// read is never replaced.
FileRead ReadFile(const std::filesystem::path& path, size_t limit = kSaveBytes + 1);
// Why a file was not read, in the words the program's boxes use.
std::string WhyNotRead(const FileRead& r);
std::optional<std::vector<uint8_t>> ReadBytes(const std::filesystem::path& path, size_t limit = kSaveBytes + 1);
bool WriteAtomically(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

// The temporary files a write killed half-way leaves beside the save (and
// beside the growth record).
void RemoveStaleTemporaries(const std::filesystem::path& dir);

// Writes the save in dir, keeping the previous good file as the backup.
bool WriteSaveFile(const std::filesystem::path& dir, const std::vector<uint8_t>& bytes);

}  // namespace mofu
