/*
 * Checks ReportPassword, which reads a password text into a report and returns 0 when it accepts
 * it or 1 when it refuses it. Passwords are built with MakeNameCode and NameCodeText, or
 * MakeVisitPasswordForTest, and fed to ReportPassword. Each report is then searched for the lines
 * it should hold. The tests cover every name length in full-width and half-width names, the
 * heading and refusal chosen by the first letter, and the escaping of control bytes in names.
 */
#include "tools/password_report.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/sjis.h"
#include "password_maker.h"
#include "state/namecode.h"

namespace mofu {
namespace {

// A Shift_JIS name of n bytes: full-width モ, then a half-width x when n is odd.
std::string WideName(int n) {
  std::string name;
  // ToSjis yields an optional-like value that is dereferenced, so each モ adds its two Shift_JIS
  // bytes.
  for (int i = 0; i < n / 2; ++i) name += *ToSjis("モ");
  if (n % 2) name += 'x';
  return name;
}

std::string NarrowName(int n) {
  std::string name;
  // Cycles a to z, so every byte is one half-width letter and n bytes make n letters.
  for (int i = 0; i < n; ++i) name += static_cast<char>('a' + i % 26);
  return name;
}

TEST(PasswordReport, EveryUserPasswordIsReadWhateverLetterItsLengthGives) {
  int draw = 0;
  for (auto* make : {WideName, NarrowName}) {
    // Every length from 1 to kMaxNameBytes is tried, so odd lengths end in a half-width letter
    // after full-width ones.
    for (int n = 1; n <= kMaxNameBytes; ++n) {
      const std::string name = make(n);
      // The draw counter is shared across all names, so the values 0..19 fall differently in each
      // password.
      const std::string text = NameCodeText(MakeNameCode(name, [&] { return draw++ % 20; }));
      std::string out;
      EXPECT_EQ(ReportPassword(text, out), 0) << text << "\n" << out;
      EXPECT_NE(out.find("user password\n"), std::string::npos) << text << "\n" << out;
      EXPECT_NE(out.find("  name               " + *FromSjis(name) + "\n"), std::string::npos) << text << "\n" << out;
      EXPECT_NE(out.find("  name length        " + std::to_string(n) + "\n"), std::string::npos) << out;
    }
  }
}

TEST(PasswordReport, ARefusalIsTheWindowsAnswerForTheKindItsLetterNames) {
  const std::string wrong = "パスワードが間違っています\nもう一度確認してみてください\n";
  struct Case {
    const char* text;
    int rc;
    std::string begins, ends;
  };
  // The first letter picks the kind: W and F get their own heading, and anything else is read as a
  // user password. The empty text gets only the refusal. Leading space and a trailing newline are
  // accepted, and changing one letter breaks the sum.
  const Case cases[] = {
      {"", 1, wrong, wrong},
      {"WADUDFMSTOAHWEMN", 1, "おかえり password (W)\n", "  sum                does not match\n" + wrong},
      {"WADUDFMSTOAHWEMM", 0, "おかえり password (W)\n", "  sum                matches\n"},
      {" FDESCAIGAEDNEQL\n", 0, "おでかけ password (F)\n", "  sum                matches\n"},
      {"FDETCAIGAEDNEQL", 1, "おでかけ password (F)\n", "  sum                does not match\n" + wrong},
      {"EADQL", 1, "user password\n" + wrong, wrong},
  };
  for (const Case& c : cases) {
    std::string out;
    EXPECT_EQ(ReportPassword(c.text, out), c.rc) << c.text;
    // rfind with position 0 tests only whether the report starts with the expected text.
    EXPECT_EQ(out.rfind(c.begins, 0), 0u) << c.text << "\n" << out;
    EXPECT_TRUE(out.size() >= c.ends.size() && out.compare(out.size() - c.ends.size(), c.ends.size(), c.ends) == 0)
        << c.text << "\n"
        << out;
  }
}

TEST(PasswordReport, ControlCharactersInANameArePrintedNotObeyed) {
  int draw = 0;
  auto next = [&] { return draw++ % 20; };
  const std::string name = "\x1B]0;x\x07\x7F";
  VisitRecord r;
  // The same name goes through a user password and a visit password, so both readers must escape
  // it.
  const std::string texts[] = {NameCodeText(MakeNameCode(name, next)), MakeVisitPasswordForTest(r, 3, name)};
  for (const std::string& text : texts) {
    std::string out;
    EXPECT_EQ(ReportPassword(text, out), 0) << out;
    EXPECT_NE(out.find("  name               \\x1B]0;x\\x07\\x7F\n"), std::string::npos) << out;
    EXPECT_NE(out.find("  name bytes         1B 5D 30 3B 78 07 7F (7)\n"), std::string::npos) << out;
    // Raw control bytes other than newline, and DEL, must not appear anywhere in the report.
    EXPECT_EQ(std::count_if(out.begin(), out.end(),
                            [](char ch) { return (ch >= 0 && ch < 0x20 && ch != '\n') || ch == 0x7F; }),
              0)
        << out;
  }
}

}  // namespace
}  // namespace mofu
