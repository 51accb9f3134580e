#include "tools/savetext.h"

#include <cstdarg>
#include <cstdio>

#include "core/sjis.h"
#include "state/namecode.h"
#include "tools/terminal_text.h"

namespace mofu {
namespace {

constexpr int kDiaryFullCode = 68;

void Append(std::string& s, const char* fmt, ...) {
  char buf[256];
  va_list ap;
  va_start(ap, fmt);
  std::vsnprintf(buf, sizeof buf, fmt, ap);
  va_end(ap);
  s += buf;
}

// A friend's slot: his Shift_JIS name up to its NUL and the check value that
// addresses passwords to him.
std::string SlotText(const FriendPassword& slot) {
  std::string sjis;
  for (size_t i = 0; i < 32 && slot[i]; ++i) sjis.push_back(static_cast<char>(slot[i]));
  if (sjis.empty()) return "(empty)";
  const auto name = FromSjis(sjis);
  return (name ? TerminalText(*name) : "(not Shift_JIS)") + " (check " + std::to_string(slot[63]) + ")";
}

// The おかえり result a trip left untold, as the start tells it.
std::string UntoldTripText(int32_t word) {
  if (word == 0) return "(none)";
  const auto untold = UnpackUntoldTrip(word);
  if (!untold) return "(not a trip's result)";
  static const char* const kResults[] = {"lost", "won", "equal"};
  return "(item " + std::to_string(untold->ItemCode) + ", " + kResults[untold->Result] + ")";
}

}  // namespace

std::string DiaryText(const std::array<uint8_t, kDiaryBytes>& log, int length) {
  static const char* kWeek[7] = {"日", "月", "火", "水", "木", "金", "土"};
  std::string s;
  Append(s, "\n[diary] %d bytes used%s\n", length, length == kDiaryClosed ? " (closed)" : "");
  if (length < 0 || length > kDiaryBytes) length = kDiaryBytes;
  for (int i = 0; i + 2 < length; i += 3) {
    uint8_t a = log[i], b = log[i + 1], c = log[i + 2];
    if (a & 0x80) {
      int year = ((a >> 4) & 7) + 1998;
      Append(s, "  %d(+8n)-%02d-%02d (%s)%s\n", year, (a & 0x0F) + 1, b, kWeek[(c >> 4) % 7],
             (c & 0x0F) ? " rain" : "");
    } else {
      Append(s, "      %02d:%02d  event %d\n", a, b, c);
      // The full mark closes the log; the bytes after it were never written.
      if (c == kDiaryFullCode) break;
    }
  }
  return s;
}

SaveText DescribeSaveFile(const std::filesystem::path& path) {
  const FileRead f = ReadFile(path);
  if (f.Status == FileStatus::Read) return DescribeSave(f.Bytes);
  SaveText t;
  t.Error = "cannot be read (" + WhyNotRead(f) + ")";
  return t;
}

SaveText DescribeSave(const std::vector<uint8_t>& bytes) {
  SaveText t;
  if (bytes.size() != static_cast<size_t>(kSaveBytes)) {
    // The reader stops one byte past the right size, so a long file only says "longer".
    if (bytes.size() > static_cast<size_t>(kSaveBytes))
      Append(t.Error, "is longer than %d bytes; a save file has exactly %d", kSaveBytes, kSaveBytes);
    else
      Append(t.Error, "is %zu bytes; a save file has exactly %d", bytes.size(), kSaveBytes);
    return t;
  }
  Decoded d = DecodeSave(bytes);
  if (d.Status == DecodeStatus::NoPet) {
    t.Error = "holds no pet (validity flag is not 1)";
    return t;
  }
  const SaveContents& c = d.Contents;
  auto name = FromSjis(DecodeNameBytes(c.NameCode));
  std::string& s = t.Out;
  s += "[header]\n";
  Append(s, "  name      %s\n", name ? TerminalText(*name).c_str() : "(not Shift_JIS)");
  Append(s, "  password  %s\n", NameCodeText(c.NameCode).c_str());
  for (int i = 0; i < 3; ++i) Append(s, "  slot %d    %s\n", i + 1, SlotText(c.Slots[i]).c_str());
  s += "\n[record]\n";
  for (int n = 0; n < kFieldWords; ++n) Append(s, "  %3d %-22s %d\n", n, kWordNames[n], c.Words[n]);
  const int32_t untold = c.Words[kUntoldTripWord];
  Append(s, "  %3d %-22s %d %s\n", kUntoldTripWord, "UntoldTrip", untold, UntoldTripText(untold).c_str());
  // No field uses the words up to the format mark: listed one by one only
  // when they are not the zero the program writes.
  bool unusedZero = true;
  for (int n = kUntoldTripWord + 1; n < 252; ++n) {
    if (c.Words[n] == 0) continue;
    unusedZero = false;
    Append(s, "  %3d %-22s %d\n", n, "(unused)", c.Words[n]);
  }
  if (unusedZero) Append(s, "  %d..251 %-17s all 0\n", kUntoldTripWord + 1, "(unused)");
  Append(s, "  252 %-22s %d\n  253 %-22s 0x%08X\n  254 %-22s %d\n  255 %-22s %d\n", "FormatMark", c.Words[252],
         "Checksum", static_cast<uint32_t>(c.Words[253]), "WindowLeft", c.Words[254], "WindowTop", c.Words[255]);
  s += DiaryText(c.Diary, c.Words[85]);
  if (d.Status == DecodeStatus::DataError)
    t.Error = NameCheckOk(c.NameCode) ? "fails the data check (record checksum does not match)"
                                      : "fails the data check (name check letter does not match)";
  return t;
}

}  // namespace mofu
