#pragma once
// What a subsystem answers to, in tables beside its own code. The program
// hands every subsystem's tables to the context; nothing lists handlers
// centrally.
#include <span>
#include <string_view>

#include "core/form.h"

namespace mofu {

class Game;

// A click on a component or menu item of the main window.
struct ClickRoute {
  std::string_view component;
  void (*handler)(Game&);
};

// A mouse button pressed on a component of the main window.
struct MouseRoute {
  std::string_view component;
  void (*handler)(Game&, MouseButton);
};

// Message codes first..last are said by `group`, which receives the full code.
struct MessageRoute {
  int first, last;
  void (*group)(Game&, int code);
};

struct Routes {
  std::span<const ClickRoute> clicks;
  std::span<const MouseRoute> mouseDowns;
  std::span<const MessageRoute> messages;
};

// Lookups over the tables the context holds; nullptr when nobody answers.
const ClickRoute* FindClick(const Game& g, std::string_view component);
const MouseRoute* FindMouseDown(const Game& g, std::string_view component);
const MessageRoute* FindMessage(const Game& g, int code);

}  // namespace mofu
