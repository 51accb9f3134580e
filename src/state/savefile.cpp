/*
 * Turns a pet, its friend passwords and the window position into the fixed-size save image and
 * back, and moves such images to and from disk. EncodeSave lays out a marker byte, the name code
 * and three 64-byte password slots, then the record words as little-endian integers from
 * kHeaderBytes on, and the diary after them. DecodeSave reads the same layout and accepts it only
 * when the size, marker, name check and checksum all agree; ApplyRecord then copies the words into
 * a Pet. Reads go through ReadFile, which opens only regular files, and writes go through
 * WriteAtomically, with WriteSaveFile keeping the last valid save as a backup before replacing it.
 */
#include "state/savefile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "state/growth.h"

namespace mofu {
namespace {

// Little-endian: the low byte goes first, so 0x01020304 is stored as 04 03 02 01. The caller keeps
// at + 4 within out.
void PutWord(std::vector<uint8_t>& out, size_t at, int32_t v) {
  auto u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(u >> (8 * i));
}

// The inverse of PutWord. The bytes are rebuilt as unsigned and only then cast, so a top byte of
// 0x80 or more gives a negative word.
int32_t GetWord(const std::vector<uint8_t>& in, size_t at) {
  uint32_t u = 0;
  for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(in[at + i]) << (8 * i);
  return static_cast<int32_t>(u);
}

constexpr size_t kSlotOffsets[3] = {64, 128, 196};

}  // namespace

// An out-of-range item becomes 0, and any result other than 1 or 0 becomes 2. Bit 8 marks the word
// as set, so item 2 won packs to 0x100 | 0x20 | 1 = 0x121 and is never the 0 that means none.
int32_t PackUntoldTrip(int itemCode, int result) {
  const int item = itemCode >= 0 && itemCode <= 3 ? itemCode : 0;
  const int told = result == 1 || result == 0 ? result : 2;
  return 0x100 | item << 4 | told;
}

// Rejects any word whose bits above the low byte are not exactly 0x100, which covers 0 and every
// negative word, as well as an item above 3 or a result above 2.
std::optional<UntoldTripResult> UnpackUntoldTrip(int32_t word) {
  const int item = (word >> 4) & 0xF, result = word & 0xF;
  if ((word & ~0xFF) != 0x100 || item > 3 || result > 2) return std::nullopt;
  return UntoldTripResult{item, result};
}

// Only words 0..251 are summed, wrapping modulo 2^32. Words 252..255, the checksum's own word 253
// among them, lie outside the sum, so the window position can change without changing the
// checksum.
uint32_t RecordChecksum(const std::array<int32_t, kRecordWords>& words) {
  uint32_t s = 0;
  for (int i = 0; i < 252; ++i) s += static_cast<uint32_t>(words[i]);
  return s ^ kChecksumKey;
}

std::vector<uint8_t> EncodeSave(const Pet& p, const FriendSlots& slots, WindowPos window) {
  std::vector<uint8_t> out(kSaveBytes, 0);
  // DecodeSave looks for this marker before anything else to see that a pet is there at all.
  out[0] = 1;
  for (int i = 0; i < 63; ++i) out[1 + i] = p.NameCode[i];
  for (int s = 0; s < 3; ++s) std::memcpy(&out[kSlotOffsets[s]], slots[s].data(), 64);

  std::array<int32_t, kRecordWords> words{};
  for (int n = 0; n < kFieldWords; ++n) words[n] = p.Word(n);
  // Always written as 0; ApplyRecord skips this word on load.
  words[18] = 0;
  words[kUntoldTripWord] = p.UntoldTrip;
  words[252] = 100;
  words[254] = window.Left;
  words[255] = window.Top;
  words[253] = static_cast<int32_t>(RecordChecksum(words));
  for (int n = 0; n < kRecordWords; ++n) PutWord(out, kHeaderBytes + 4 * n, words[n]);

  std::memcpy(&out[kHeaderBytes + kRecordWords * 4], p.DiaryLog.data(), kDiaryBytes);
  return out;
}

Decoded DecodeSave(const std::vector<uint8_t>& bytes) {
  // When the size is right and the marker is set, Contents is filled even if the result is
  // DataError.
  Decoded d;
  // A file of any other size is not one this program wrote: a short one would
  // leave part of the pet undefined, a long one holds something else.
  if (bytes.size() != static_cast<size_t>(kSaveBytes)) {
    d.Status = DecodeStatus::DataError;
    return d;
  }
  if (bytes[0] != 1) {
    d.Status = DecodeStatus::NoPet;
    return d;
  }
  SaveContents& c = d.Contents;
  for (int i = 0; i < 64; ++i) c.NameCode[i] = bytes[1 + i];
  for (int s = 0; s < 3; ++s) std::memcpy(c.Slots[s].data(), &bytes[kSlotOffsets[s]], 64);
  for (int n = 0; n < kRecordWords; ++n) c.Words[n] = GetWord(bytes, kHeaderBytes + 4 * n);
  std::memcpy(c.Diary.data(), &bytes[kHeaderBytes + kRecordWords * 4], kDiaryBytes);

  // Both checks must pass. If either fails, the file counts as damaged, but what was read stays in
  // Contents.
  bool ok = NameCheckOk(c.NameCode) && static_cast<uint32_t>(c.Words[253]) == RecordChecksum(c.Words);
  d.Status = ok ? DecodeStatus::Ok : DecodeStatus::DataError;
  return d;
}

void ApplyRecord(Pet& p, const SaveContents& c) {
  for (int n = 0; n < kFieldWords; ++n) {
    // Words 18 and 23 keep whatever the pet already holds.
    if (n == 18 || n == 23) continue;
    p.Word(n) = c.Words[n];
  }
  p.Visitor = 0;
  p.UntoldTrip = c.Words[kUntoldTripWord];
  // A single subtraction, so 25 becomes 1. A value of 48 or more would still be past 23
  // afterwards.
  if (p.BedHour > 23) p.BedHour -= 24;
  p.NameCode = c.NameCode;
  p.DiaryLog = c.Diary;
}

FileRead ReadFile(const std::filesystem::path& path, size_t limit) {
  FileRead r;
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    const int err = errno;
    // A missing path returns the default Missing status with no error number.
    if (err == ENOENT || err == ENOTDIR) return r;
    r.Status = FileStatus::Unreadable;
    r.Error = err;
    return r;
  }
  // Set before the checks below, so a failed fstat and a non-regular file both report NotAFile.
  r.Status = FileStatus::NotAFile;
  if (!S_ISREG(st.st_mode)) return r;
  // Non-blocking and checked again once open: something swapped in after the
  // look above still never makes the open or the read wait.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    const int err = errno;
    r.Status = err == ENOENT ? FileStatus::Missing : FileStatus::Unreadable;
    r.Error = err;
    return r;
  }
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return r;
  }
  // Reads into a buffer of limit bytes and trims it to what arrived. With the default limit, a
  // correct save gives kSaveBytes and any longer file gives kSaveBytes + 1, which DecodeSave
  // rejects by size.
  r.Bytes.resize(limit);
  size_t done = 0;
  while (done < limit) {
    ssize_t n = ::read(fd, r.Bytes.data() + done, limit - done);
    // An interrupted read is retried; a count of zero is the end of the file.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      r.Status = FileStatus::Unreadable;
      r.Error = errno;
      r.Bytes.clear();
      ::close(fd);
      return r;
    }
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  ::close(fd);
  r.Bytes.resize(done);
  r.Status = FileStatus::Read;
  return r;
}

std::string WhyNotRead(const FileRead& r) {
  switch (r.Status) {
    case FileStatus::Read:
      return {};
    case FileStatus::Missing:
      return "ファイルが見つかりません";
    case FileStatus::NotAFile:
      // A folder, a FIFO or a device: never opened.
      return "ふつうのファイルではありません";
    case FileStatus::Unreadable:
      break;
  }
  switch (r.Error) {
    case EACCES:
    case EPERM:
      return "このユーザーには読みこむ権限がありません";
    case EIO:
      return "ディスクから読みこめませんでした";
    case ELOOP:
      return "シンボリックリンクが循環しています";
    default:
      return std::strerror(r.Error);
  }
}

std::optional<std::vector<uint8_t>> ReadBytes(const std::filesystem::path& path, size_t limit) {
  FileRead r = ReadFile(path, limit);
  if (r.Status != FileStatus::Read) return std::nullopt;
  return std::move(r.Bytes);
}

bool WriteAtomically(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  // What this user may not read may be another user's pet: it stays as it is.
  if (ReadFile(path, 0).Status == FileStatus::Unreadable) return false;
  std::filesystem::path tmp = path;
  tmp += ".tmp";
  // A new file every time: whatever a killed write or anyone else left under
  // the temporary name (a FIFO, a link to another file) is neither waited on
  // nor written through.
  if (::unlink(tmp.c_str()) != 0 && errno != ENOENT) return false;
  // O_EXCL makes the open fail rather than reuse anything that appeared under the name after the
  // unlink.
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) {
      ::close(fd);
      ::unlink(tmp.c_str());
      return false;
    }
    done += static_cast<size_t>(w);
  }
  // The data reaches the disk before the rename points the target name at it. Any failure removes
  // the temporary and leaves the target untouched.
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    ::unlink(tmp.c_str());
    return false;
  }
  if (std::rename(tmp.c_str(), path.c_str()) != 0) {
    ::unlink(tmp.c_str());
    return false;
  }
  return true;
}

void RemoveStaleTemporaries(const std::filesystem::path& dir) {
  for (const char* name : {kSaveName, kBackupName, kDamagedName, kGrowthName}) {
    const auto tmp = dir / (std::string(name) + ".tmp");
    std::error_code ec;
    // symlink_status looks at a link itself, so a link is removed rather than followed, while a
    // directory under the name is left alone. The error_code overloads report into ec instead of
    // throwing.
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(tmp, ec))) std::filesystem::remove(tmp, ec);
  }
}

bool WriteSaveFile(const std::filesystem::path& dir, const std::vector<uint8_t>& bytes) {
  const auto main = dir / kSaveName;
  // Keep the last file that passed the checks as the backup; a damaged one is
  // worth nothing there.
  if (auto old = ReadBytes(main); old && DecodeSave(*old).Status == DecodeStatus::Ok && *old != bytes)
    WriteAtomically(dir / kBackupName, *old);
  // The backup's own result is not checked: the save is written whether or not the backup
  // succeeded.
  return WriteAtomically(main, bytes);
}

}  // namespace mofu
