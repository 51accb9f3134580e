// mofuppi-save: prints a save file as text, field by field, with the diary;
// with --password, what a password holds.
#include <cstdio>
#include <string>

#include "state/savefile.h"
#include "tools/password_report.h"
#include "tools/savetext.h"

using namespace mofu;

namespace {

// Printed to stdout with the help, or to stderr after wrong arguments.
const char kUsage[] = "usage: mofuppi-save FILE\n"
                      "       mofuppi-save --password TEXT\n";

const char kHelp[] = "Prints a モフっぴ save file as text: the user's name and password, the friends\n"
                     "of the address book, every field of the pet's record (the untold trip and\n"
                     "the unused words too) and the diary.\n"
                     "With --password, prints what a password holds, for every kind it may be.\n"
                     "\n"
                     "  --password TEXT  decode a password instead of a file\n"
                     "  --help           show this help and exit\n"
                     "  --version        show the version and exit\n"
                     "\n"
                     "Exit status: 0 for a good save or a password the program would take,\n"
                     "1 otherwise, 2 for wrong arguments.\n";

}  // namespace

// Only the exact forms are accepted: one argument, or --password with one text. Anything else
// exits with 2.
int main(int argc, char** argv) {
  // With no arguments, first is empty, which falls to the usage error.
  const std::string first = argc > 1 ? argv[1] : "";
  if (argc == 2 && first == "--help") {
    std::fputs(kUsage, stdout);
    std::fputs(kHelp, stdout);
    return 0;
  }
  if (argc == 2 && first == "--version") {
    std::puts("mofuppi-save " MOFUPPI_VERSION);
    return 0;
  }
  // The report goes to stdout when some kind passes, and otherwise to stderr with the refusal and
  // exit status 1.
  if (argc == 3 && first == "--password") {
    std::string report;
    int rc = ReportPassword(argv[2], report);
    std::fputs(report.c_str(), rc == 0 ? stdout : stderr);
    return rc;
  }
  // A file whose name begins with "-" is named ./-name.
  if (argc != 2 || first.empty() || first[0] == '-') {
    // Exit status 2 means wrong arguments, as the help says.
    std::fputs(kUsage, stderr);
    return 2;
  }
  // The listing is printed even when Error is set, since a save that fails the data check is still
  // listed in full.
  SaveText t = DescribeSaveFile(argv[1]);
  std::fputs(t.Out.c_str(), stdout);
  if (!t.Error.empty()) {
    std::fprintf(stderr, "mofuppi-save: %s %s\n", argv[1], t.Error.c_str());
    return 1;
  }
  return 0;
}
