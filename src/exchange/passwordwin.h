#pragma once
// パスワード: shows a password for copying or takes one for checking. The
// opener picks the mode.
#include <string>

#include "core/form.h"
#include "exchange/passwords.h"

namespace mofu {

class Game;

class TInputPassWord : public Form {
 public:
  enum Mode { kRegister = 0, kShowOuting = 1, kEnter = 2, kShowReturn = 3 };

  explicit TInputPassWord(Game& g);
  void FormShow() override;
  void FormClose() override;
  void Click(const std::string& component) override;
  void EditChanged(const std::string& component, const std::string& text) override;

  // Shows the window modally in a mode; for kRegister, `slot` is 0..2.
  // Returns true when a friend was registered.
  bool Open(int mode, int slot = 0);

  int mode = kRegister;
  int slot = 0;
  bool registered = false;
  // The visiting pet's data, kept for the whole run.
  VisitRecord record;
  // Set by a return password: what the trip brought back.
  ReturnFields tripResult;

 private:
  void Check();
  void Refuse(Verdict v);
  void Register(const UserPasswordFields& f);
  void Enter();
  Game& g_;
  std::string note_;  // the note under a shown password keeps its last text
};

// The friend names as the windows show them (UTF-8).
std::string ShownName(const std::string& sjis);
std::string CurrentFriendName(const Game& g);

}  // namespace mofu
