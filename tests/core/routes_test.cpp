// The subsystems' tables together: every code and every component is
// answered by one route at most, and clicks name real components.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "fake_platform.h"
#include "program/program.h"

namespace mofu {
namespace {

TEST(Routes, NoTwoRoutesShareACodeOrAComponent) {
  FakePlatform fp;
  Program g{fp};
  std::map<int, int> codes;
  std::map<std::string, int> clicks, mouseDowns;
  for (const Routes* r : g.routes) {
    for (const MessageRoute& m : r->messages) {
      ASSERT_LE(m.first, m.last);
      for (int c = m.first; c <= m.last; ++c) codes[c] += 1;
    }
    for (const ClickRoute& c : r->clicks) clicks[std::string(c.component)] += 1;
    for (const MouseRoute& m : r->mouseDowns) mouseDowns[std::string(m.component)] += 1;
  }
  for (auto [code, n] : codes) EXPECT_EQ(n, 1) << "code " << code;
  for (const auto& [name, n] : clicks) {
    EXPECT_EQ(n, 1) << name;
    EXPECT_TRUE(g.form1->Has(name)) << name;
  }
  for (const auto& [name, n] : mouseDowns) {
    EXPECT_EQ(n, 1) << name;
    EXPECT_TRUE(g.form1->Has(name)) << name;
  }
}

TEST(Routes, SharedGroupsReachTheirOwners) {
  FakePlatform fp;
  Program g{fp};
  // Group 3 says hunger and greetings, while 34..37 belong to the castle
  // departure and 59 to the departure too.
  struct Case {
    int code;
    bool answered;
  } cases[] = {{30, true}, {33, true},  {34, true},  {37, true},   {38, true},  {59, true},
               {29, true}, {159, true}, {169, true}, {210, false}, {649, true}, {650, false}};
  for (const Case& c : cases) EXPECT_EQ(FindMessage(g, c.code) != nullptr, c.answered) << c.code;
  const MessageRoute* greeting = FindMessage(g, 38);
  const MessageRoute* departure = FindMessage(g, 35);
  ASSERT_TRUE(greeting && departure);
  EXPECT_NE(greeting->group, departure->group);
  EXPECT_EQ(FindMessage(g, 59)->group, departure->group);
}

}  // namespace
}  // namespace mofu
