// Group 8: where the pet is when he cannot answer, and three grumbles.
#include <string>

#include "core/game.h"
#include "core/sjis.h"
#include "talk/groups.h"
#include "talk/talk.h"
#include "world/groups.h"
#include "world/journey.h"

namespace mofu {

namespace {

constexpr const char* kOut = "　　　　　―――　外出中　―――";

// The address-book entry the pet is visiting: its first 32 bytes hold the
// friend's Shift_JIS name.
std::string FriendName(const Game& g) {
  const auto& slot = g.CurrentFriendPassword;
  std::string sjis;
  for (int i = 0; i < 32 && slot[i] != 0; ++i) sjis += static_cast<char>(slot[i]);
  auto name = FromSjis(sjis);
  return name ? *name : std::string();
}

bool ValidHour(int h) { return h >= 0 && h <= 23; }

struct Grumble {
  int code;
  const char* line;
  int nakayoshi;
};

constexpr Grumble kGrumbles[] = {
    {85, "ム～。そんなにトランプばかり\nやってたらつかれちゃうよ！", -1},
    {86, "ム～。\n眠いからそんなに話せないよ！", -2},
    {88, "ム～。そんなに遊びにばかりいったら\nつかれちゃうよ。", -2},
};

}  // namespace

void Group8(Game& g, int code) {
  Pet& p = g.pet;
  switch (code) {
    case 80:
      // A day without an outing has no return hour to tell.
      if (ValidHour(p.BackHour))
        Say(g, std::string(kOut) + "\n―　もどるのは" + HourNames[p.BackHour] + "時ぐらいになりそうです　―");
      else
        Say(g, kOut);
      return;
    case 81: {
      std::string text = "       ―――　おやすみなさい　―――";
      if (ValidHour(p.WakeHour))
        text += std::string("\n―――　") + (p.Hour <= 10 ? "きょうは" : "あしたは") + HourNames[p.WakeHour] +
                "時すぎにおきます　―――";
      Say(g, text);
      return;
    }
    case 82:
      Say(g, "―――　コロとさんぽに行ってます　―――");
      return;
    case 83:
      Say(g, "おなかがすいてその気になれないです。");
      return;
    case 84:
      // With the scope the journey's own report takes this place.
      if ((p.Items & kItemScope) && p.AtWork == 0)
        JourneyReport(g);
      else
        Say(g, "　　　　　―――　外出中　―――\n―――　パラゴン城へ向かってます　―――");
      return;
    case 87:
      Say(g, std::string(kOut) + "\n- " + FriendName(g) + "さんのところに行ってます -");
      return;
    case 89:
      Say(g, "　　　　―――　でかけてるぞ　―――\nいつ戻ってくるかは考えろ  by ジンニン");
      return;
    default:
      break;
  }
  for (const Grumble& gr : kGrumbles) {
    if (gr.code != code) continue;
    Say(g, gr.line);
    p.Expression = kFaceAngry;
    ChangeParam(g, kParamNakayoshi, gr.nakayoshi);
  }
}

}  // namespace mofu
