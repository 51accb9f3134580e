// mofuppi-save: prints a save file as text, field by field, with the diary;
// with --password, what a password holds.
#include <cstdio>
#include <string>

#include "core/sjis.h"
#include "state/namecode.h"
#include "state/savefile.h"
#include "tools/password_report.h"

using namespace mofu;

namespace {

std::string Letters(const uint8_t* b, size_t n) {
  std::string s;
  for (size_t i = 0; i < n && b[i]; ++i) s.push_back(b[i] >= 32 && b[i] < 127 ? static_cast<char>(b[i]) : '?');
  return s;
}

void PrintDiary(const std::array<uint8_t, kDiaryBytes>& log, int length) {
  static const char* kWeek[7] = {"日", "月", "火", "水", "木", "金", "土"};
  std::printf("\n[diary] %d bytes used%s\n", length, length == kDiaryClosed ? " (closed)" : "");
  if (length < 0 || length > kDiaryBytes) length = kDiaryBytes;
  for (int i = 0; i + 2 < length; i += 3) {
    uint8_t a = log[i], b = log[i + 1], c = log[i + 2];
    if (a & 0x80) {
      int year = ((a >> 4) & 7) + 1998;
      std::printf("  %d(+8n)-%02d-%02d (%s)%s\n", year, (a & 0x0F) + 1, b, kWeek[(c >> 4) % 7],
                  (c & 0x0F) ? " rain" : "");
    } else {
      std::printf("      %02d:%02d  event %d\n", a, b, c);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--password") {
    std::string report;
    int rc = ReportPassword(argv[2], report);
    std::fputs(report.c_str(), rc == 0 ? stdout : stderr);
    return rc;
  }
  if (argc != 2) {
    std::fprintf(stderr, "usage: mofuppi-save FILE\n       mofuppi-save --password TEXT\n");
    return 2;
  }
  auto bytes = ReadBytes(argv[1]);
  if (!bytes) {
    std::fprintf(stderr, "mofuppi-save: cannot read %s\n", argv[1]);
    return 1;
  }
  if (bytes->size() != static_cast<size_t>(kSaveBytes))
    std::fprintf(stderr, "mofuppi-save: %s is %zu bytes, a save file has %d\n", argv[1], bytes->size(), kSaveBytes);
  Decoded d = DecodeSave(*bytes);
  if (d.Status == DecodeStatus::NoPet) {
    std::fprintf(stderr, "mofuppi-save: %s holds no pet (validity flag is not 1)\n", argv[1]);
    return 1;
  }
  if (d.Status == DecodeStatus::DataError && bytes->size() < static_cast<size_t>(kSaveBytes)) {
    std::fprintf(stderr, "mofuppi-save: %s is too short to hold a pet\n", argv[1]);
    return 1;
  }
  const SaveContents& c = d.Contents;
  auto name = FromSjis(DecodeNameBytes(c.NameCode));
  std::printf("[header]\n");
  std::printf("  name      %s\n", name ? name->c_str() : "(not Shift_JIS)");
  std::printf("  password  %s\n", NameCodeText(c.NameCode).c_str());
  for (int s = 0; s < 3; ++s) std::printf("  slot %d    %s\n", s + 1, Letters(c.Slots[s].data(), 64).c_str());
  std::printf("\n[record]\n");
  for (int n = 0; n < kFieldWords; ++n) std::printf("  %3d %-22s %d\n", n, kWordNames[n], c.Words[n]);
  std::printf("  252 %-22s %d\n  253 %-22s 0x%08X\n  254 %-22s %d\n  255 %-22s %d\n", "FormatMark", c.Words[252],
              "Checksum", static_cast<uint32_t>(c.Words[253]), "WindowLeft", c.Words[254], "WindowTop",
              c.Words[255]);
  PrintDiary(c.Diary, c.Words[85]);
  if (d.Status == DecodeStatus::DataError) {
    bool nameOk = NameCheckOk(c.NameCode);
    std::fprintf(stderr, "mofuppi-save: %s fails the data check (%s)\n", argv[1],
                 nameOk ? "record checksum does not match" : "name check letter does not match");
    return 1;
  }
  return 0;
}
