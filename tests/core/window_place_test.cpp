// Where the main window appears: centred as a whole, and a saved place that
// is off the screen brought back so that the whole window shows.
#include <gtest/gtest.h>

#include <climits>

#include "fake_platform.h"
#include "life_harness.h"
#include "program/program.h"
#include "state/namecode.h"
#include "state/savefile.h"

namespace mofu {
namespace {

TEST(MainWindowPlace, ANewPetsWindowIsCentredWhole) {
  FakePlatform fp;  // 1024 x 768; the main window is 312 x 212 with its caption and menu bar
  Program g(fp, "/nonexistent-mofu-folder");
  EXPECT_EQ(g.form1->Left(), 1024 / 2 - 312 / 2);
  EXPECT_EQ(g.form1->Top(), 768 / 2 - 212 / 2);
}

TEST(MainWindowPlace, ASavedPlaceComesBackWholeOntoAScreenThatIsThere) {
  struct Case {
    const char* what;
    int savedLeft, savedTop;
    bool secondScreen;  // a second monitor right of the main one, 1280 x 1024
    int left, top;
  } cases[] = {
      {"on the screen", 100, 100, false, 100, 100},
      {"beyond the right edge", 5000, -20, false, 1024 - 312, -20},
      {"beyond the bottom", 100, 900, false, 100, 768 - 212},
      {"the buttons below the bottom", 100, 600, false, 100, 768 - 212},
      {"partly off the right", 900, 100, false, 1024 - 312, 100},
      {"partly off the left stays", -100, 100, false, -100, 100},
      {"on a monitor gone from the left", -2000, 100, false, 0, 100},
      {"on a monitor gone from above", 100, -1500, false, 100, 0},
      {"on a monitor gone from the right", 1500, 300, false, 1024 - 312, 300},
      {"on the second monitor, still there", 1500, 300, true, 1500, 300},
      {"below the second monitor's bottom", 1500, 1000, true, 1500, 1024 - 212},
      {"across both monitors stays", 900, 100, true, 900, 100},
      {"at the far corner of the numbers", INT_MAX, INT_MAX, false, 1024 - 312, 768 - 212},
      {"at the near corner of the numbers", INT_MIN, INT_MIN, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SaveFolder folder("window-place");
    FakePlatform fp;
    {
      Program seed(fp, folder.dir);
      fp.DrawingAlways(0, [&] { seed.InitNewPet(); });
      seed.pet.NameCode = MakeNameCode("a", [] { return 0; });
      ASSERT_TRUE(WriteSaveFile(folder.dir, EncodeSave(seed.pet, {}, {c.savedLeft, c.savedTop})));
    }
    if (c.secondScreen) fp.screens.push_back({1024, 0, 1280, 1024});
    Program g(fp, folder.dir);
    g.LoadPetFile();
    EXPECT_EQ(g.form1->Left(), c.left);
    EXPECT_EQ(g.form1->Top(), c.top);
  }
}

}  // namespace
}  // namespace mofu
