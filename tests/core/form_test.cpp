// A wrong component or timer name is a fault of ours: under test it ends the
// test at once instead of passing unseen.
#include <gtest/gtest.h>

#include <stdexcept>

#include "fake_platform.h"
#include "program/program.h"

namespace mofu {
namespace {

// Every form from Forms() must throw std::logic_error for an unknown label, visibility query or
// timer name, while a real label on form1 does not.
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

TEST(Form, WhatAScreenReaderCallsAComponent) {
  Form f("TTest", "test", 100, 100);
  f.AddPictureButton("Item", 0, 0, 16, 16, "Item", "「スコープ」\nようすを\n見ることができます");
  f.AddButton("Ok", 0, 0, 60, 24, "OK");
  // ReadOn makes Hour speak the visible labels named after it, so the hidden AmPm adds nothing
  // until it is shown.
  f.AddLabel("Hour", 0, 0, "9").ReadOn = {"Colon", "Minute", "AmPm"};
  f.AddLabel("Colon", 0, 0, "：");
  f.AddLabel("Minute", 0, 0, "05");
  f.AddLabel("AmPm", 0, 0, "PM").Visible = false;
  f.AddLabel("Caption", 0, 0, "パスワード");
  f.AddEdit("Edit", 0, 0, 100, 22).LabelledBy = "Caption";
  // A LabelledBy target lends its whole spoken name: the bar takes Hour's "9：05", not just its own
  // caption.
  f.AddBar("Bar", Kind::ScrollBar, 0, 0, 100, 16, 0, 4).LabelledBy = "Hour";
  struct Case {
    const char* component;
    const char* said;
    bool alone;
  };
  // alone is false for labels read as part of another; the picture button speaks its hint with the
  // line breaks dropped.
  const Case cases[] = {
      {"Item", "「スコープ」ようすを見ることができます", true},
      {"Ok", "OK", true},
      {"Hour", "9：05", true},
      {"Colon", "：", false},
      {"Minute", "05", false},
      {"Edit", "パスワード", true},
      {"Bar", "9：05", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.component);
    EXPECT_EQ(f.SpokenName(f.C(c.component)), c.said);
    EXPECT_EQ(f.ReadWithAnother(c.component), !c.alone);
  }
  f.Show("AmPm");
  EXPECT_EQ(f.SpokenName(f.C("Hour")), "9：05PM");
}

}  // namespace
}  // namespace mofu
