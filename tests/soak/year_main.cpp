// mofuppi-year: a year of life with a random user, for several fixed seeds.
// Usage: mofuppi-year [-v] [DAYS] [SEED...]   (-v: a line per stretch of life)
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "random_user.h"

int main(int argc, char **argv) {
  bool verbose = argc > 1 && std::string(argv[1]) == "-v";
  if (verbose) --argc, ++argv;
  int days = argc > 1 ? std::atoi(argv[1]) : 366;
  std::vector<uint32_t> seeds;
  for (int a = 2; a < argc; ++a) seeds.push_back(static_cast<uint32_t>(std::strtoul(argv[a], nullptr, 10)));
  if (seeds.empty()) seeds = {1, 2, 3, 4, 5};
  int failed = 0;
  for (uint32_t seed : seeds) {
    mofu::SaveFolder folder("year");
    mofu::RandomUser user(seed, folder.dir);
    if (verbose) user.trace = stdout;
    user.At(2027, 4, 1, 8, 0);  // through a year's end and a February 29
    user.Live(days);
    const auto &r = user.report;
    std::printf("seed %u: %lld steps, %lld clicks, %lld modal windows, %lld "
                "restarts, %lld kills, "
                "%lld refused closes, %lld friends' pets, %lld battles (%lld sessions ended in one), "
                "%lld journeys home on an eve, %lld morning callers, day %lld, %zu findings\n",
                seed, r.steps, r.clicks, r.modals, r.restarts, r.kills, r.closesRefused, r.friendPets, r.battles,
                r.sessionsEndedInBattle, r.journeysEndedOnAnEve, r.morningCallers, r.daysLived, r.findings.size());
    for (const auto &f : r.findings) std::printf("  %s\n", f.c_str());
    if (!r.findings.empty()) ++failed;
  }
  return failed == 0 ? 0 : 1;
}
