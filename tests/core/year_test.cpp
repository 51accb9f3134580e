// A few days of a random user's life, from the first start; the full year runs
// as its own program (mofuppi-year).
#include <gtest/gtest.h>

#include "random_user.h"

namespace mofu {
namespace {

TEST(RandomUserLife, AFewDaysFromTheFirstStartKeepEveryInvariant) {
  for (uint32_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    SaveFolder folder("life");
    RandomUser user(seed, folder.dir);
    user.At(2027, 12, 30, 9, 0);  // across a year's end
    user.Live(3);
    EXPECT_EQ(Joined(user.report.findings), "");
    // He really used the program: it was restarted and clicked, and the pet
    // lived on.
    EXPECT_GT(user.report.clicks, 100);
    EXPECT_GE(user.report.daysLived, 2);
  }
}

}  // namespace
}  // namespace mofu
