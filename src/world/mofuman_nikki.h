#pragma once
// にっき: the pet's own diary, one day per page.
#include <vector>

#include "core/form.h"

namespace mofu {

class Game;

class TMofumanNikki : public Form {
 public:
  explicit TMofumanNikki(Game& g);
  void FormShow() override;
  void FormClose() override;
  void Click(const std::string& component) override;
  void ValueChanged(const std::string& component, int value) override;

  int Days() const { return static_cast<int>(days_.size()); }

 private:
  // Reads the log again; `jump` turns to the newest day.
  void Render(bool jump);
  Game& g_;
  std::vector<int> days_;
  std::vector<int> years_;
};

// A click on the diary item.
void ItemMofumanClick(Game& g);

}  // namespace mofu
