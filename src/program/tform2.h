/*
 * Declares the version window, which keeps its Game for its click, show and close handlers.
 */
#pragma once
// The version window.
#include "core/form.h"

namespace mofu {

class Game;

class TForm2 : public Form {
 public:
  explicit TForm2(Game& g);
  void Click(const std::string& component) override;
  void FormShow() override;
  void FormClose() override;

 private:
  Game& g_;
};

}  // namespace mofu
