/*
 * Writes what a password holds as text, field by field. ReportPassword strips the blanks and tries
 * each kind whose letter matches the text's first character; the user kind is always tried. Each
 * Report function reads its kind, writes a heading, and then either the fields or the password
 * window's message. A report that reads but fails its sum keeps its listing, adds the Wrong
 * message and counts as refused. Passing reports are joined with blank lines; when none passes,
 * the first refusal is written instead.
 */
#include "tools/password_report.h"

#include <cstdio>

#include "core/sjis.h"
#include "exchange/passwords.h"
#include "tools/terminal_text.h"

namespace mofu {
namespace {

// Indexed by the low six bits of a category word.
constexpr const char* kCategoryNames[kCategories] = {"なかよし", "スタミナ", "かしこさ", "パワー", "アイテム",
                                                     "のりこみ", "みちのり", "トランプ", "？？？", "お花"};
constexpr const char* kItemCodes[4] = {"none", "モフスコープ", "すいしょう", "お天気パラソル"};
constexpr const char* kResults[3] = {"lost", "won", "equal"};

struct Report {
  std::string& out;
  // The field is padded to 18 columns after two spaces, and the value follows on the same line.
  void Line(const char* field, const std::string& value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "  %-18s ", field);
    out += buf;
    out += value;
    out += '\n';
  }
  void Num(const char* field, long v) { Line(field, std::to_string(v)); }
  // The decoded name is shown escaped, then its raw bytes with their count. Bytes 0x41 0x42 give
  // "41 42 (2)".
  void Name(const std::string& sjis) {
    auto utf8 = FromSjis(sjis);
    Line("name", utf8 ? TerminalText(*utf8) : "(not Shift_JIS)");
    std::string hex;
    char buf[4];
    for (unsigned char b : sjis) {
      std::snprintf(buf, sizeof buf, "%s%02X", hex.empty() ? "" : " ", b);
      hex += buf;
    }
    Line("name bytes", hex + " (" + std::to_string(sjis.size()) + ")");
  }
  // Bits 0..5 choose the category and bit 0x40 marks an item. For example, word 0x43 (67) gives "3
  // パワー, item asked for".
  void Category(int word) {
    int c = word & 0x3F;
    Line("comparison", std::to_string(c) + (c < kCategories ? std::string(" ") + kCategoryNames[c] : "") +
                           ((word & 0x40) ? ", item asked for" : ""));
    Num("category word", word);
  }
  void Items(int32_t items) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "0x%02X", static_cast<unsigned>(items) & 0xFF);
    Line("items", buf);
  }
  void Check(const char* field, bool ok) { Line(field, ok ? "matches" : "does not match"); }
};

// It returns false so that a caller can end with return Refuse(...).
bool Refuse(std::string& out, Verdict v) {
  out += VerdictMessage(v);
  out += '\n';
  return false;
}

// The heading is written before the verdict is checked, so a refusal carries the kind's name.
bool ReportOuting(const std::string& text, std::string& out) {
  Report r{out};
  OutingFields f;
  Verdict v = ReadOutingPassword(text, f);
  out += "おでかけ password (F)\n";
  if (v != Verdict::Ok) return Refuse(out, v);
  r.Category(f.CategoryWord);
  r.Num("value", f.CategoryValue);
  r.Items(f.Items);
  r.Num("recipient check", f.RecipientCheck);
  r.Line("shift letter", std::string(1, static_cast<char>(f.ShiftLetter)));
  r.Name(f.Name);
  r.Num("mismatch", f.Mismatch);
  r.Num("trip count", f.TripCount);
  r.Check("sum", f.SumOk);
  // A failed sum keeps the listing above the message, and the kind counts as refused.
  return f.SumOk || Refuse(out, Verdict::Wrong);
}

bool ReportReturn(const std::string& text, std::string& out) {
  Report r{out};
  ReturnFields f;
  Verdict v = ReadReturnPassword(text, f);
  out += "おかえり password (W)\n";
  if (v != Verdict::Ok) return Refuse(out, v);
  r.Line("shift letter", std::string(1, static_cast<char>(f.ShiftLetter)));
  r.Num("mismatch", f.Mismatch);
  r.Line("item", std::to_string(f.ItemCode) + " " + kItemCodes[f.ItemCode]);
  r.Category(f.CategoryWord);
  r.Line("result",
         std::to_string(f.Result) + (f.Result >= 0 && f.Result <= 2 ? std::string(" ") + kResults[f.Result] : ""));
  r.Line("present", f.Present ? "yes" : "no");
  r.Check("sum", f.SumOk);
  return f.SumOk || Refuse(out, Verdict::Wrong);
}

bool ReportVisit(const std::string& text, std::string& out) {
  Report r{out};
  VisitFields f;
  Verdict v = ReadVisitPassword(text, f);
  out += "visit password (R)\n";
  if (v != Verdict::Ok) return Refuse(out, v);
  const VisitRecord& rec = f.Record;
  r.Num("Nakayoshi", rec.Nakayoshi);
  r.Num("Stamina", rec.Stamina);
  r.Num("Kashikosa", rec.Kashikosa);
  r.Num("Power", rec.Power);
  r.Num("trip count", rec.TripCount);
  r.Items(rec.Items);
  r.Num("recipient check", f.RecipientCheck);
  r.Category(rec.CategoryWord);
  r.Line("shift letter", std::string(1, static_cast<char>(rec.ShiftLetter)));
  r.Num("mismatch", rec.Mismatch);
  r.Num("JourneyCount", rec.JourneyCount);
  r.Num("FarthestStage", rec.FarthestStage);
  r.Num("card matches", rec.CardMatches);
  r.Num("Weight", rec.Weight);
  r.Num("BloomDays", rec.BloomDays);
  r.Num("overall score", rec.Score);
  r.Name(rec.Name);
  r.Check("sum", f.SumOk);
  return f.SumOk || Refuse(out, Verdict::Wrong);
}

bool ReportUser(const std::string& text, std::string& out) {
  Report r{out};
  UserPasswordFields f;
  Verdict v = ReadUserPassword(text, f);
  out += "user password\n";
  if (v != Verdict::Ok) return Refuse(out, v);
  r.Num("name length", f.NameLength);
  r.Num("shift", f.Shift);
  r.Num("check value", f.Check);
  r.Name(f.Name);
  // The user kind has no sum check; once it is read, it passes.
  return true;
}

// A first letter does not tell the kind: a user password begins with "D" +
// the name's length, so a 2-byte name gives "F" and a 14-byte one "R".
struct Kind {
  char letter;  // 0: a user password may begin with any letter
  bool (*report)(const std::string& text, std::string& out);
};
// The lettered kinds come first, so when all fail, the refusal kept is the one for the kind named
// by the first letter.
constexpr Kind kKinds[] = {{'F', ReportOuting}, {'W', ReportReturn}, {'R', ReportVisit}, {0, ReportUser}};

}  // namespace

// Text that is empty after stripping gets the Wrong message and 1.
int ReportPassword(std::string_view raw, std::string& out) {
  const std::string text = StripBlanks(raw);
  if (text.empty()) {
    Refuse(out, Verdict::Wrong);
    return 1;
  }
  std::string refusal;
  int taken = 0;
  for (const Kind& k : kKinds) {
    if (k.letter != 0 && k.letter != text[0]) continue;
    std::string one;
    if (k.report(text, one)) {
      // A blank line separates two passing reports.
      if (taken++ > 0) out += '\n';
      out += one;
    } else if (refusal.empty()) {
      refusal = one;  // the window's answer for the kind its first letter names
    }
  }
  if (taken > 0) return 0;
  // Only the first refusal is written, and only when no kind passed.
  out += refusal;
  return 1;
}

}  // namespace mofu
