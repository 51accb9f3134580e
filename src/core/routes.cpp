/*
 * Finds which subsystem answers a click, a mouse press or a message code by walking the route
 * tables the context holds, in order, and returning the first match; names match exactly, codes
 * any entry whose first..last holds them.
 */
#include "core/routes.h"

#include "core/game.h"

namespace mofu {

namespace {

template <class Route, class Key, class Matches>
const Route* Find(const Game& g, std::span<const Route> Routes::*table, Key key, Matches matches) {
  // A table earlier in g.routes wins over a later one with the same component or an overlapping
  // code range.
  for (const Routes* r : g.routes)
    for (const Route& route : r->*table)
      if (matches(route, key)) return &route;
  return nullptr;
}

}  // namespace

const ClickRoute* FindClick(const Game& g, std::string_view component) {
  return Find(g, &Routes::clicks, component, [](const ClickRoute& r, std::string_view c) { return r.component == c; });
}

const MouseRoute* FindMouseDown(const Game& g, std::string_view component) {
  return Find(g, &Routes::mouseDowns, component,
              [](const MouseRoute& r, std::string_view c) { return r.component == c; });
}

const MessageRoute* FindMessage(const Game& g, int code) {
  return Find(g, &Routes::messages, code, [](const MessageRoute& r, int c) { return c >= r.first && c <= r.last; });
}

}  // namespace mofu
