// A wrong component or timer name is a fault of ours: under test it ends the
// test at once instead of passing unseen.
#include <gtest/gtest.h>

#include <stdexcept>

#include "fake_platform.h"
#include "program/program.h"

namespace mofu {
namespace {

TEST(Form, AWrongNameFailsTheTest) {
  FakePlatform fp;
  Program g{fp};
  for (Form* f : g.Forms()) {
    SCOPED_TRACE(f->Name());
    EXPECT_THROW(f->SetCaption("NoSuchLabel", "x"), std::logic_error);
    EXPECT_THROW((void)f->IsVisible("NoSuchLabel"), std::logic_error);
    EXPECT_THROW(f->SetTimer("NoSuchTimer", true), std::logic_error);
  }
  EXPECT_NO_THROW(g.form1->SetCaption("Label3", "x"));
}

}  // namespace
}  // namespace mofu
