// Where the main window appears: centred as a whole, and a saved place that
// is off the screen brought back so that the whole window shows.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <set>
#include <string>

#include "fake_platform.h"
#include "life_harness.h"
#include "program/program.h"
#include "state/namecode.h"
#include "state/savefile.h"
#include "world/friendwin.h"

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

Rect FrameOf(FakePlatform& fp, Form& f) {
  const Size s = fp.FrameSize(f);
  return {f.Left(), f.Top(), s.width, s.height};
}

bool Within(const Rect& r, const Rect& room) {
  return r.left >= room.left && r.top >= room.top && r.left + r.width <= room.left + room.width &&
         r.top + r.height <= room.top + room.height;
}

// How far the middle of a window lies from the middle of another, twice over
// (no halves): x, y.
std::pair<int, int> MiddleOff(const Rect& a, const Rect& b) {
  return {(2 * a.left + a.width) - (2 * b.left + b.width), (2 * a.top + a.height) - (2 * b.top + b.height)};
}

// Every window that opens over the pet, as the user opens it.
std::vector<Form*> OpenedOverThePet(Program& g) {
  const std::set<std::string> names{"TForm2", "TUserWindow", "TAdrbook", "TInputPassWord", "TStudy",
                                    "TTranp", "TRunRun",     "TEnding",  "TFNikki",        "TMofumanNikki"};
  std::vector<Form*> over;
  for (Form* f : g.Forms())
    if (names.count(f->Name())) over.push_back(f);
  EXPECT_EQ(over.size(), names.size());
  return over;
}

TEST(WindowPlaces, WindowsOverThePetAreCentredOnHimAsDrawnAndWhollyOnHisScreen) {
  // A screen of 1280 x 800, and a second one on its right.
  const Rect mainScreen{0, 0, 1280, 800}, second{1280, 0, 1920, 1080};
  struct Case {
    const char* what;
    int left, top;
  } places[] = {
      {"in the middle", 400, 200},        {"where a 3x pet opens", 101, 120},
      {"in the top-left corner", 0, 0},   {"in the bottom-right corner", 1280 - 312, 800 - 212},
      {"partly off the left", -200, 300}, {"on the second screen", 1700, 300},
  };
  for (int scale : {1, 2, 3})
    for (const Case& c : places) {
      FakePlatform fp;
      fp.screens = {mainScreen, second};
      fp.displaySize = scale;
      Program g(fp, "/nonexistent-mofu-folder");
      fp.DrawingAlways(0, [&] { g.InitNewPet(); });
      g.pet.StartupState = 2;
      g.form1->SetPosition(c.left, c.top);
      const Rect pet = FrameOf(fp, *g.form1);
      // The screen he is on: the one under his middle.
      const Rect screen = pet.left + pet.width / 2 >= 1280 ? second : mainScreen;
      for (Form* f : OpenedOverThePet(g)) {
        SCOPED_TRACE(std::to_string(scale) + "x, the pet " + c.what + ", " + f->Name());
        fp.DrawingAlways(0, [&] { g.ShowForm(*f); });
        const Rect own = FrameOf(fp, *f);
        EXPECT_TRUE(Within(own, screen)) << own.left << "," << own.top << " " << own.width << "x" << own.height;
        // Centred on him, unless the screen's edge is in the way: then it
        // touches that edge, on the side the pet's middle is.
        const auto [dx, dy] = MiddleOff(own, pet);
        if (std::abs(dx) > 1) {
          EXPECT_EQ(own.left, dx > 0 ? screen.left : screen.left + screen.width - own.width);
        }
        if (std::abs(dy) > 1) {
          EXPECT_EQ(own.top, dy > 0 ? screen.top : screen.top + screen.height - own.height);
        }
        g.CloseForm(*f);
      }
    }
}

TEST(WindowPlaces, TheFriendWindowStaysBesideThePetAtEveryDisplaySize) {
  // The pet's window with its frame: 312 x 212 at 1x, 624 x 402 at 2x, 936 x
  // 592 at 3x; the friend window's: 192 x 142, 384 x 262, 576 x 382.
  struct Case {
    int scale;
    bool wide;  // 1920 x 1080 instead of 1024 x 768
    int left, top;
    int friendLeft, friendTop;
  } cases[] = {
      {1, false, 202, 10, 0, 10},                                      // room on the left, 10 between them
      {1, false, 201, 10, 201, 222},                                   // too close to the edge, upper half: just below
      {1, false, 0, 383, 0, 595},     {1, false, 0, 384, 0, 242},      // lower half: just above
      {1, false, 150, 700, 150, 558}, {1, false, 700, 700, 498, 626},  // on the left, pulled up onto the screen
      {2, false, 404, 10, 0, 10},     {2, false, 403, 10, 403, 412},  {2, false, 0, 384, 0, 122},
      {2, false, 400, 500, 400, 238}, {2, false, 0, 370, 0, 108},      // below runs off the screen: above
      {3, true, 606, 0, 0, 0},        {3, true, 100, 300, 1066, 300},  // no room left, below or above: on his right
      {3, false, 88, 0, 88, 386},                                      // no room anywhere: over him, on the screen
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.scale) + "x at " + std::to_string(c.left) + "," + std::to_string(c.top));
    FakePlatform fp;
    if (c.wide) fp.screens = {{0, 0, 1920, 1080}};
    fp.displaySize = c.scale;
    Program g(fp, "/nonexistent-mofu-folder");
    g.form1->SetPosition(c.left, c.top);
    PlaceFriendWindow(g);
    EXPECT_EQ(g.friendWin->Left(), c.friendLeft);
    EXPECT_EQ(g.friendWin->Top(), c.friendTop);
  }
}

}  // namespace
}  // namespace mofu
