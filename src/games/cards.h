#pragma once
// あそぶ: twenty-one against the pet, first to two deals wins the match.
#include <array>

#include "core/form.h"

namespace mofu {

class Game;

struct Card {
  int suit = 0;  // 0..3
  int rank = 0;  // 0 = ace .. 12 = king
};

struct Hand {
  std::array<Card, 5> cards{};
  int count = 0;
  int total = 0;
};

// A hand's total: ranks count rank + 1 up to 10; one ace counts 11 when that
// does not pass 21.
int HandTotal(const Hand& h);

class TTranp : public Form {
 public:
  explicit TTranp(Game& g);

  void FormShow() override;
  void FormClose() override;
  void Click(const std::string& component) override;
  void TimerFired(const std::string& timer) override;

  // Step states of the match.
  static constexpr int kUserFirst = 10;  // 10..14: the user's k-th card
  static constexpr int kWaiting = 100;   // added while waiting for the buttons
  static constexpr int kTie = 240;
  static constexpr int kPetWinsDeal = 250;
  static constexpr int kUserWinsDeal = 255;
  static constexpr int kCompare = 256;

  int State() const { return state_; }
  int PetDeals() const { return petDeals_; }
  int UserDeals() const { return userDeals_; }
  const Hand& PetHand() const { return pet_; }
  const Hand& UserHand() const { return user_; }

 private:
  void Step();
  void ResetDeal();
  void Deal(Hand& h);
  void PetCard(int k);
  void UserCard(int k);
  void RevealPetHand();
  void ShowCard(const char* prefix, int k, const Card& c);
  void Compare();
  void Account();

  Game& g_;
  std::array<bool, 52> used_{};
  Hand pet_, user_;
  int state_ = 0;
  int petDeals_ = 0, userDeals_ = 0;
  bool petOver_ = false;
  int picture_ = 0, drawn_ = 0;
  int countdown_ = 0;
  bool closed_ = true;
};

}  // namespace mofu
