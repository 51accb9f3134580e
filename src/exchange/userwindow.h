#pragma once
// ﾕｰｻﾞｰ情報: the name, the user password and the last save time.
#include "core/form.h"

namespace mofu {

class Game;

class TUserWindow : public Form {
 public:
  explicit TUserWindow(Game& g);
  void Click(const std::string& component) override;
  void FormShow() override;
  void FormClose() override;

 private:
  Game& g_;
};

}  // namespace mofu
