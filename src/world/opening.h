#pragma once
// The opening story told to a new pet's owner, page by page.
#include "core/form.h"

namespace mofu {

class Game;

class TEventWin : public Form {
 public:
  explicit TEventWin(Game& g);
  void FormShow() override;
  void FormClose() override;
  void Click(const std::string& component) override;
  void NextButtonClick();

  static constexpr int kPages = 16;

 private:
  void ShowPage();
  Game& g_;
  bool PageShown = false;
};

}  // namespace mofu
