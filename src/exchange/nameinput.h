#pragma once
// The name entry shown once for a new pet; the name becomes the user password.
#include "core/form.h"

namespace mofu {

class Game;

class TNameInput : public Form {
 public:
  explicit TNameInput(Game& g);
  void Click(const std::string& component) override;
  void EditChanged(const std::string& component, const std::string& text) override;
  bool CloseQuery() override;
  void FormShow() override;

 private:
  bool NameAcceptable();
  void AcceptName();
  Game& g_;
};

}  // namespace mofu
