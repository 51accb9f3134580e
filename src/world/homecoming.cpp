// Group 16: the pet back early from the journey, with his excuse and what it cost.
#include <iterator>

#include "core/game.h"
#include "talk/speech.h"
#include "talk/talk.h"
#include "world/journey.h"

namespace mofu {

namespace {

// One row per early-return reason: the pet's excuse, the parameter it costs, by how much (always
// negative here), and the diary entry that records it.
struct Homecoming {
  const char* line;
  ParamKind kind;
  int amount;
  int diary;
};

// By failure reason 1..10 (codes 160..169).
constexpr Homecoming kHomecomings[] = {
    {"…ただいま。雨でロケットの調子が\n悪かったから帰ってきちゃいました。", kParamStamina, -10, 14},
    {"…ただいま。行っても行っても海ばっかりで\n疲れて帰ってきちゃいました。", kParamStamina, -10, 14},
    {"…ただいま。体が重くて思うように\n動けないんで帰ってきちゃいました。", kParamPower, -5, 48},
    {"…ただいま。洞窟で迷っちゃったんで\n帰ってきちゃいました。", kParamKashikosa, -10, 16},
    {"…ただいま。パラゴン城の入り口の扉が\n重くて開かないんで帰ってきちゃいました。", kParamStamina, -10, 16},
    {"…ただいま。パラゴン城の入り口の扉が\n見つからなくて帰ってきちゃいました。", kParamPower, -5, 16},
    {"…ただいま。パラゴン城の中で迷ったんで\n帰ってきちゃいました。マップがほしいなあ。", kParamKashikosa, -10, 18},
    {"…ただいま。パラゴン城の中で迷ったんで\n帰ってきちゃいました。", kParamKashikosa, -10, 18},
    {"…ただいま。パラゴンにパーフェクト負けです。\nとてもかなわないよ～。", kParamPower, -10, 20},
    {"…ただいま。パラゴンにおしくも\n負けちゃいました。もうすこしだったのに～。", kParamPower, -10, 20},
};

}  // namespace

void HomecomingGroup(Game& g, int code) {
  // Codes 160..169 map to rows 0..9; anything outside that range does nothing. For example, code
  // 163 takes row 3: かしこさ drops by 10 and diary entry 16 is pushed.
  const int n = code - 160;
  if (n < 0 || n >= static_cast<int>(std::size(kHomecomings))) return;
  const Homecoming& h = kHomecomings[n];
  ShowNext(g);
  Say(g, h.line);
  // The cost and the diary entry come after the line is said, so the excuse shows before the
  // parameter change.
  ChangeParam(g, h.kind, h.amount);
  g.PushDiary(h.diary);
}

}  // namespace mofu
