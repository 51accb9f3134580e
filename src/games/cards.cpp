/*
 * Plays twenty-one against the pet, first to two deals, as a form whose timer drives a numbered
 * state machine held in state_. FormShow resets the match and the first deal. Each Timer1 tick
 * then counts countdown_ down from CardPace and calls Step, which deals the pet's cards (states
 * 1..5) and the user's (10..14) and settles ties, deal wins and comparisons (240..256). While the
 * user's turn waits, kWaiting is added to state_, the timer stops stepping, and only Click moves
 * the game on. Closing stops the timer, and once per showing Account turns the match into the
 * pet's counters, words and parameters.
 */
#include "games/cards.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/game.h"
#include "talk/speech.h"
#include "talk/talk.h"

namespace mofu {

namespace {

// Indexed by Card::suit 0..3; kSuitColors below holds the font colour for the suit at the same
// index.
constexpr const char* kSuits[4] = {"○", "△", "◇", "☆"};
// Indexed by Card::rank, from 0 for the ace to 12 for the king; ShowCard writes it into the card's
// lower label.
constexpr const char* kRanks[13] = {"Ａ", "２", "３", "４", "５", "６", "７", "８", "９", "10", "Ｊ", "Ｑ", "Ｋ"};
constexpr uint32_t kSuitColors[4] = {0xFF0000, 0x0000FF, 0x008000, 0x800080};
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;

// Indexed by picture_; TimerFired loads a picture only when picture_ differs from drawn_, the last
// one it set.
constexpr const char* kPetPictures[5] = {"TMofu1", "TMofu2", "TMofu3", "TMofu4", "TMofu5"};

// The pet's comment on a card that keeps it drawing, by rand() % 5.
struct Comment {
  const char* line;
  int picture;
};
// picture is an index into kPetPictures. kLowCard answers a drawn card of rank 0..8 and kHighCard
// one of rank 9..12, both only while the pet's total stays under 17.
constexpr Comment kLowCard[5] = {{"う～ん、イマイチだな～。", 0},
                                 {"ウワッ、こりゃひどいや。", 3},
                                 {"これじゃダメだ～。", 3},
                                 {"う～ん、なんとも…", 0},
                                 {"ＯＫ！", 2}};
constexpr Comment kHighCard[5] = {
    {"ＯＫ！", 2}, {"よし！いいのがきたよ！", 2}, {"これじゃダメだ～。", 3}, {"バッチリ！", 2}, {"まずまずかな。", 0}};
// Picked by Rand(3) when the pet's hand passes 21, which gives the deal to the user.
constexpr Comment kPetOver[3] = {
    {"ウワッ！オーバーだよ！", 1}, {"オーバーしたみたいです。", 3}, {"ム～。\nオーバーしたよ。", 1}};
// Said when the pet stands on 17 to 21 and the turn passes to the user.
constexpr const char* kPetStands[3] = {"僕はとりあえずこれでいいや。\n次は君のばんだよ。",
                                       "これでいいかな？\n次は君のばんだよ。",
                                       "僕はこれでＯＫです。\n次は君のばんだよ。"};
// Said when the user's hand passes 21; the deal goes to the pet without its hand being shown.
constexpr const char* kUserOver[3] = {"あ、オーバーしたよ。", "オーバーしたみたいだね。", "あれ？オーバー？"};

// Builds a component name from a prefix and a slot number, so Slot("MofuTrp", 3) gives "MofuTrp3".
std::string Slot(const char* prefix, int k) { return prefix + std::to_string(k); }

}  // namespace

// Counts each card as rank + 1 capped at 10, then adds 10 for an ace when the sum is 11 or less.
// Ace and six: 1 + 6 = 7, raised to 17. Ace, ace and nine: 11, raised to 21. Ace, six and five:
// 12, which stays 12.
int HandTotal(const Hand& h) {
  int sum = 0;
  bool ace = false;
  for (int i = 0; i < h.count; ++i) {
    sum += std::min(h.cards[i].rank + 1, 10);
    if (h.cards[i].rank == 0) ace = true;
  }
  if (ace && sum <= 11) sum += 10;
  return sum;
}

// Lays out two rows of five card slots, the pet's at top 8 and the user's at top 148, each at left
// 8 + (k - 1) * 40, so the fifth slot sits at 168. Each slot is a hidden panel holding a suit
// label and a rank label that start as ？. PetCard and UserCard show the panels as cards arrive.
TTranp::TTranp(Game& g) : Form("TTranp", "トランプ", 300, 202), g_(g) {
  EscapeCloses = true;
  for (int row = 0; row < 2; ++row) {
    const char* panel = row == 0 ? "MofuTrp" : "MyTrp";
    const char* suit = row == 0 ? "MofuTrpM" : "MyTrpM";
    const char* rank = row == 0 ? "MofuTrpS" : "MyTrpS";
    const int top = row == 0 ? 8 : 148;
    for (int k = 1; k <= 5; ++k) {
      AddPanel(Slot(panel, k), 8 + (k - 1) * 40, top, 34, 46, kWhite).Visible = false;
      Component& m = AddLabel(Slot(suit, k), 0, 6, "？", Slot(panel, k));
      m.ReadOn = {Slot(rank, k)};  // a card reads as its mark and number
      m.Width = 32;
      m.align = Align::Center;
      Component& s = AddLabel(Slot(rank, k), 0, 24, "？", Slot(panel, k));
      s.Width = 32;
      s.align = Align::Center;
      s.Bold = true;
    }
  }
  // Whose row is whose, with the totals and the deal-win stars beside it.
  AddLabel("Label1", 214, 10, "ぼく").ReadOn = {"MofuTen"};
  AddLabel("Label2", 214, 150, "きみ").ReadOn = {"MyTen"};
  for (auto [total, top] : {std::pair{"MofuTen", 28}, {"MyTen", 168}}) {
    Component& c = AddLabel(total, 214, top, "??");
    c.Bold = true;
    c.FontSize = 16;
  }
  // A star marks one deal won; the second win ends the match, so one star per side is enough.
  Component& ms = AddLabel("MofuStar", 256, 28, "★");
  ms.FontColor = 0xE0A000;
  ms.FontSize = 16;
  ms.Visible = false;
  Component& ys = AddLabel("MyStar", 256, 168, "★");
  ys.FontSize = 16;
  ys.FontColor = 0xE0A000;
  ys.Visible = false;

  AddPicture("TMofuAnime", 8, 62, 64, 64, "TMofu1");
  AddPanel("KaiwaPanel", 80, 62, 212, 44, kWhite);
  AddLabel("KaiwaBox", 4, 4, "", "KaiwaPanel").Live = true;
  // Hidden until UserCard leaves the user at 21 or less with fewer than five cards.
  AddButton("NextButton", 80, 112, 100, 26, "もう１まい").Visible = false;
  AddButton("StopButton", 188, 112, 104, 26, "これでしょうぶ").Visible = false;

  // Step runs only once every CardPace ticks of this timer.
  AddTimer("Timer1", 100);
}

// Arms a new match. closed_ = false lets TimerFired and Click act, CardsOpen = true marks the
// match for FormClose and for the main window's close check, and both deal counts return to zero.
void TTranp::FormShow() {
  Pet& p = g_.pet;
  closed_ = false;
  SetTimer("Timer1", true, 100);
  SetPicture("TMofuAnime", kPetPictures[0]);
  BlankNotices(g_);
  g_.CenterOnMain(*this);

  petDeals_ = userDeals_ = 0;
  // A pace below one tick (a damaged file) would never reach a step.
  if (p.CardPace < 1) p.CardPace = 20;
  countdown_ = p.CardPace;
  Hide("MofuStar");
  Hide("MyStar");
  picture_ = drawn_ = 0;
  petOver_ = false;
  p.CardsOpen = true;

  // CardBalance is negative for the pet's wins in a row and positive for the user's. Zero forces
  // the plain greeting; otherwise Rand(2) chooses between it and the streak line, so a balance of
  // -3 can report three wins in a row for the pet.
  int greeting = g_.Rand(2);
  if (p.CardBalance == 0) greeting = 0;
  std::string line;
  if (greeting == 0)
    line = "トランプをしましょう。\n先に２勝したほうが勝ちだよ。";
  else if (p.CardBalance == -1)
    line = "トランプをしましょう。\n前回は僕が勝ってます。";
  else if (p.CardBalance < -1)
    line = "トランプをしましょう。\n僕が " + std::to_string(-p.CardBalance) + "連勝中です。";
  else if (p.CardBalance == 1)
    line = "トランプをしましょう。\n前回は君が勝ったみたいです。";
  else
    line = "トランプをしましょう。\n君の " + std::to_string(p.CardBalance) + "連勝中みたいです。";
  SetCaption("KaiwaBox", line);

  // Leaves state_ at 0, so the first Step announces that the pet draws first.
  ResetDeal();
}

// Clears the deck and both hands and hides every card. The pet's suit labels go back to black
// because RevealPetHand coloured them. Callers that go straight on to dealing replace the 0 state
// with 1.
void TTranp::ResetDeal() {
  used_.fill(false);
  pet_ = Hand{};
  user_ = Hand{};
  state_ = 0;
  petOver_ = false;
  for (int k = 1; k <= 5; ++k) {
    Hide(Slot("MofuTrp", k));
    SetFontColor(Slot("MofuTrpM", k), kBlack);
    Hide(Slot("MyTrp", k));
  }
  SetCaption("MofuTen", "??");
  SetCaption("MyTen", "??");
  Hide("NextButton");
  Hide("StopButton");
}

// Draws a random suit and rank until it finds a card not yet used in this deal; used_ is indexed
// suit * 13 + rank, 0..51. A deal holds at most ten cards, so a free card always exists. Callers
// keep h.count below five, the size of cards.
void TTranp::Deal(Hand& h) {
  g_.PlaySe(kSeCards);
  Card c;
  do {
    c.suit = g_.Rand(4);
    c.rank = g_.Rand(13);
  } while (used_[c.suit * 13 + c.rank]);
  used_[c.suit * 13 + c.rank] = true;
  h.cards[h.count++] = c;
  h.total = HandTotal(h);
}

// prefix names a row such as MyTrp. Its M label gets the suit mark in the suit's colour and its S
// label gets the rank.
void TTranp::ShowCard(const char* prefix, int k, const Card& c) {
  const std::string side(prefix);
  SetCaption(Slot((side + "M").c_str(), k), kSuits[c.suit]);
  SetFontColor(Slot((side + "M").c_str(), k), kSuitColors[c.suit]);
  SetCaption(Slot((side + "S").c_str(), k), kRanks[c.rank]);
}

void TTranp::RevealPetHand() {
  SetCaption("MofuTen", std::to_string(pet_.total));
  for (int k = 1; k <= pet_.count; ++k) ShowCard("MofuTrp", k, pet_.cards[k - 1]);
}

// The picture follows picture_ on every tick, even while the user's turn waits.
void TTranp::TimerFired(const std::string& timer) {
  if (timer != "Timer1" || !g_.pet.CardsOpen || closed_) return;
  if (picture_ != drawn_) {
    SetPicture("TMofuAnime", kPetPictures[picture_]);
    drawn_ = picture_;
  }
  // The waiting states are 110..114. No countdown runs during them, so countdown_ keeps the value
  // the last Step set and only Click continues the game.
  if (state_ > kWaiting && state_ < 200) return;
  if (--countdown_ != 0) return;
  countdown_ = g_.pet.CardPace;
  Step();
}

// Each call makes one move and sets state_ for the next: 0 is the intro, then the pet's k-th card
// at 1..5, the user's card at 10..14, and the end states of a deal. On a second deal win it
// returns right after CloseForm, so nothing changes state_ after the close.
void TTranp::Step() {
  if (state_ == 0) {
    SetCaption("KaiwaBox", "じゃあ僕から引きます。");
    picture_ = 0;
    state_ = 1;
  } else if (state_ >= 1 && state_ <= 5) {
    PetCard(state_);
  } else if (state_ >= kUserFirst && state_ <= kUserFirst + 4) {
    // State 10 deals the user's first card and 14 the fifth.
    UserCard(state_ - (kUserFirst - 1));
  } else if (state_ == kTie) {
    // A tie counts for neither side and is dealt again, with the pet drawing first.
    ResetDeal();
    SetCaption("KaiwaBox", "それじゃ、いきます。");
    picture_ = 0;
    state_ = 1;
  } else if (state_ == kPetWinsDeal) {
    // The pet's second deal win ends the match; CloseForm leads to FormClose, which accounts it.
    if (++petDeals_ >= 2) {
      g_.CloseForm(*this);  // the match is over
      return;
    }
    ResetDeal();
    SetCaption("KaiwaBox", "この調子でがんばるぞ～。");
    Show("MofuStar");
    picture_ = 2;
    state_ = 1;
  } else if (state_ == kUserWinsDeal) {
    if (++userDeals_ >= 2) {
      g_.CloseForm(*this);
      return;
    }
    picture_ = 0;
    // petOver_ and user_.total are read before ResetDeal clears them: the remark depends on
    // whether the pet busted or the user reached 21.
    if (petOver_) {
      SetCaption("KaiwaBox", "今度はオーバーしないよう\n気をつけなくちゃ。");
    } else if (user_.total == 21) {
      SetCaption("KaiwaBox", "２１を引くなんて、インチキしてない？");
      picture_ = 4;
    } else {
      SetCaption("KaiwaBox", "なかなかやるね。\n今度は負けないよ。");
    }
    ResetDeal();
    state_ = 1;
    Show("MyStar");
  } else if (state_ == kCompare) {
    Compare();
  }
}

// Shows the k-th pet slot face down before dealing into it, so the user sees a card arrive but not
// its value. A total over 21 gives the deal to the user, 17 to 21 stands, and anything lower draws
// again. An ace and a six make 17 and stand; a three and an eight make 11 and draw.
void TTranp::PetCard(int k) {
  const std::string panel = Slot("MofuTrp", k);
  SetCaption(Slot("MofuTrpM", k), "？");
  SetFontColor(Slot("MofuTrpM", k), kBlack);
  SetCaption(Slot("MofuTrpS", k), "？");
  Show(panel);
  Deal(pet_);
  const int total = pet_.total;
  if (total > 21) {
    g_.PlaySe(kSeOver);
    const Comment& c = kPetOver[g_.Rand(3)];
    SetCaption("KaiwaBox", c.line);
    picture_ = c.picture;
    petOver_ = true;
    RevealPetHand();
    state_ = kUserWinsDeal;
  } else if (total >= 17) {
    picture_ = 0;
    SetCaption("KaiwaBox", kPetStands[g_.Rand(3)]);
    state_ = kUserFirst;
  } else {
    const int r = g_.Rand(5);
    // Ranks 9..12 are the ten to the king.
    const bool high = pet_.cards[k - 1].rank >= 9;
    const Comment& c = high ? kHighCard[r] : kLowCard[r];
    SetCaption("KaiwaBox", c.line);
    picture_ = c.picture;
    state_ += 1;
    // After five cards the pet's total is still under 17, but it can hold no more, so the user's
    // turn starts anyway.
    if (state_ == 6) {
      SetCaption("KaiwaBox", "次は君のばんだよ。");
      picture_ = 0;
      state_ = kUserFirst;
    }
  }
}

// Deals the user's k-th card face up. state_ is advanced first, so 10 becomes 11 for the next
// card. Five cards at 21 or less go straight to the comparison. Fewer leave the buttons up and add
// kWaiting, so 11 becomes 111. Over 21 gives the deal to the pet. The first card comes from the
// timer with no button press.
void TTranp::UserCard(int k) {
  Deal(user_);
  SetCaption("MyTen", std::to_string(user_.total));
  state_ += 1;
  ShowCard("MyTrp", k, user_.cards[k - 1]);
  Show(Slot("MyTrp", k));
  if (user_.total <= 21 && user_.count == 5) {
    SetCaption("KaiwaBox", "さあ、どうかな？");
    RevealPetHand();
    state_ = kCompare;
  } else if (user_.total <= 21) {
    SetCaption("KaiwaBox", "まだ引きますか？");
    Show("NextButton");
    Show("StopButton");
    state_ += kWaiting;
  } else {
    Hide("NextButton");
    Hide("StopButton");
    g_.PlaySe(kSeOver);
    SetCaption("KaiwaBox", kUserOver[g_.Rand(3)]);
    state_ = kPetWinsDeal;
  }
}

// Only reached with both hands at 21 or less, because a bust on either side skips it. Equal totals
// are a tie and are dealt again; otherwise the higher total wins, so pet 19 against user 18 goes
// to the pet.
void TTranp::Compare() {
  const int pt = pet_.total, ut = user_.total;
  std::string line = "僕が " + std::to_string(pt) + "できみが " + std::to_string(ut);
  if (ut == pt) {
    line += "。\nあれ？ひきわけだね。";
    picture_ = 0;
    state_ = kTie;
  } else if (ut < pt) {
    line += "。\n僕のかちだね。";
    picture_ = 2;
    state_ = kPetWinsDeal;
  } else {
    line += "。\nムー。君の勝ちだね。";
    picture_ = 1;
    state_ = kUserWinsDeal;
  }
  SetCaption("KaiwaBox", line);
}

void TTranp::Click(const std::string& component) {
  const bool waiting = state_ > kWaiting && state_ < 200;
  // Buttons only mean something while the user's turn waits for them.
  if (closed_ || !g_.pet.CardsOpen || !waiting || !IsVisible(component)) return;
  if (component == "NextButton") {
    Hide("NextButton");
    Hide("StopButton");
    state_ -= kWaiting;
    // state_ returns to 10 + k, and countdown_ = 1 makes the very next tick deal the card instead
    // of waiting a full pace.
    countdown_ = 1;
  } else if (component == "StopButton") {
    g_.PlaySe(kSeBeep);
    SetCaption("KaiwaBox", "さあ、どうかな？");
    Hide("NextButton");
    Hide("StopButton");
    // countdown_ still holds the value the last Step set, so with CardPace 20 the comparison comes
    // 20 ticks after Stop, once the pet's hand is on show.
    RevealPetHand();
    state_ = kCompare;
  }
}

// The timer stops on every close. The guard makes a second close, or one where CardsOpen was
// already cleared, account nothing. Otherwise CardsOpen is cleared, and Account runs only at home.
void TTranp::FormClose() {
  Pet& p = g_.pet;
  if (p.AlwaysOnTop) g_.ApplyTopMost();
  // A hidden window keeps no timer, whoever closed it.
  SetTimer("Timer1", false, 0);
  if (!p.CardsOpen || closed_) {
    closed_ = true;
    return;
  }
  closed_ = true;
  p.CardsOpen = false;
  // The simulation closes the window when the pet leaves or falls asleep.
  if (p.Whereabouts != kHome) return;
  Account();
}

// Either one side reached two deal wins or the match was closed early. A win moves CardBalance
// across zero: a user win from -3 gives 1 and from 2 gives 3; a pet win from 2 gives -1 and from
// -1 gives -2. Closing early resets the balance to 0 and costs 5 Nakayoshi.
void TTranp::Account() {
  Pet& p = g_.pet;
  if (userDeals_ >= 2 || petDeals_ >= 2) {
    if (userDeals_ >= 2) {
      p.CardBalance = std::max(p.CardBalance, 0) + 1;
      p.CardWins += 1;
      // A 2–1 win raises Kashikosa; a 2–0 win raises kParamKashikosaPower instead.
      if (petDeals_ == 1) {
        Say(g_, "ム～。これで君が通算 " + std::to_string(p.CardWins) + "勝で\n僕が通算 " +
                    std::to_string(p.CardLosses) + "勝だね。");
        ChangeParam(g_, kParamKashikosa, 1);
      } else {
        Say(g_, "ム～。\n１勝もできないなんてくやしいなぁ。");
        ChangeParam(g_, kParamKashikosaPower, 1);
      }
      p.Expression = kFaceAngry;
      g_.PushDiary(6);
    } else {
      p.CardBalance = std::min(p.CardBalance, 0) - 1;
      p.CardLosses += 1;
      Say(g_, "これで君は通算 " + std::to_string(p.CardWins) + "勝で\n僕は通算 " + std::to_string(p.CardLosses) +
                  "勝だね。");
      ChangeParam(g_, kParamNakayoshi, 1);
      p.Expression = kFaceHappyStill;
      g_.PushDiary(5);
    }
    // Only a finished match counts Insomnia down. When it reaches zero, a notice appears and Fumin
    // is hidden on the main window.
    if (p.Insomnia != 0) {
      p.Insomnia -= 1;
      if (p.Insomnia == 0) {
        ShowNotice(g_, Notice::Up, "不眠症がなおった！");
        g_.form1->Hide("Fumin");
        g_.PushDiary(65);
        g_.PlaySe(kSeParamUp);
      }
    }
  } else {
    Say(g_, "あっ！\nせっかく楽しんでたのにひどいよ！！！");
    p.CardBalance = 0;
    ChangeParam(g_, kParamNakayoshi, -5);
    p.Expression = kFaceAngry;
    g_.PushDiary(51);
  }
  p.IdleCountdown = 30;
}

}  // namespace mofu
