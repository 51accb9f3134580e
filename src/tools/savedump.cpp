// mofuppi-save: prints a save file as text, field by field, with the diary;
// with --password, what a password holds.
#include <cstdio>
#include <string>

#include "state/savefile.h"
#include "tools/password_report.h"
#include "tools/savetext.h"

using namespace mofu;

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
  SaveText t = DescribeSave(*bytes);
  std::fputs(t.Out.c_str(), stdout);
  if (!t.Error.empty()) {
    std::fprintf(stderr, "mofuppi-save: %s %s\n", argv[1], t.Error.c_str());
    return 1;
  }
  return 0;
}
