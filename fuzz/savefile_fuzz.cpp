// The save-file loader, fed any bytes. Odd first bytes get a valid check
// letter and record checksum, so the fuzzer reaches the loaded pet, not only
// the data-check refusal.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <unistd.h>
#include <vector>

#include "core/game.h"
#include "program/program.h"
#include "exchange/passwords.h"
#include "fake_platform.h"
#include "state/savefile.h"

using namespace mofu;

namespace {

void Resign(std::vector<uint8_t>& b) {
  if (b.size() < static_cast<size_t>(kSaveBytes)) return;
  NameCodeBytes code;
  std::memcpy(code.data(), &b[1], 64);
  unsigned s = code[0] + code[1];
  for (int i = 6; i <= 37; ++i) s += code[i];
  b[3] = static_cast<uint8_t>('A' + (s & 0x17));
  std::array<int32_t, kRecordWords> words{};
  std::memcpy(words.data(), &b[kHeaderBytes], kRecordWords * 4);
  uint32_t sum = RecordChecksum(words);
  std::memcpy(&b[kHeaderBytes + 253 * 4], &sum, 4);
}

// A folder of the run's own, gone when the run ends: memory-backed where
// that can be written (the loader syncs every file it writes), else in the
// temporary folder.
struct ScratchFolder {
  std::filesystem::path path;
  ScratchFolder() {
    std::error_code ec;
    std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
    if (ec) temp = "/tmp";
    for (const std::filesystem::path& base : {std::filesystem::path("/dev/shm"), temp}) {
      std::string name = (base / ("mofu-fuzz-save-" + std::to_string(::getpid()) + "-XXXXXX")).string();
      if (::mkdtemp(name.data())) {
        path = name;
        return;
      }
    }
    std::perror("mofu-fuzz-save: no folder to write the save in");
    std::exit(1);
  }
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Made first, so that it is removed after the program that writes in it.
  static const ScratchFolder scratch;
  const std::filesystem::path& dir = scratch.path;
  std::vector<uint8_t> bytes(data, data + size);
  if (!bytes.empty() && (bytes[0] & 0x80)) {
    bytes[0] = 1;
    Resign(bytes);
  }
  Decoded d = DecodeSave(bytes);
  if (d.Status == DecodeStatus::Ok) {
    Pet p;
    ApplyRecord(p, d.Contents);
    std::vector<uint8_t> again = EncodeSave(p, d.Contents.Slots, {});
    if (DecodeSave(again).Status != DecodeStatus::Ok) __builtin_trap();
    for (int s = 1; s <= 3; ++s) MakeOutingPassword(p, p.NameCode, d.Contents.Slots[s - 1], s);
    for (const auto& slot : d.Contents.Slots) SlotName(slot);
  }
  // The whole loader, as the program runs it at start.
  std::filesystem::remove(dir / kBackupName);
  WriteAtomically(dir / kSaveName, bytes);
  static FakePlatform fp;
  fp.defaultDraw = 0;  // the catch-up draws as it lives the days; any fixed draw will do
  static Program g(fp, dir);
  fp.boxes.clear();
  g.LoadPetFile();
  g.EncodeCurrent();
  return 0;
}
