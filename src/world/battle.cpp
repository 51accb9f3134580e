// The battle at パラゴン城, line by line with つぎへ, and the victory.
#include <string>

#include "core/game.h"
#include "state/diary.h"
#include "talk/heads_up.h"
#include "talk/speech.h"
#include "talk/talk.h"
#include "world/journey.h"

namespace mofu {

namespace {

constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kWindowText = 0;

enum class Ink { Keep, Red, Normal };
enum class Star { None, Place, Move, Hide };

struct BattleLine {
  const char* text = nullptr;     // nullptr keeps the line before; "{name}" is the user's name
  const char* picture = nullptr;  // drawn into the pet's picture
  Ink ink = Ink::Keep;
  Star star = Star::None;
};

constexpr int kLines = 14;

// The first time: パラゴン himself, red while he speaks.
constexpr BattleLine kFirstBattle[kLines] = {
    {"パラゴン！\nこの星を破壊なんかさせない！", "ImagePara5B"},
    {"フハハハハ！\nおまえのようなチビに何ができる？", nullptr, Ink::Red},
    {"ならば わが力を見せてやろう！\nくらえ、ほのおのいき～！！", "ParaEnd1"},
    {"へっちゃらだよ！\nすいしょうのバリアーがあるもん！", nullptr, Ink::Normal},
    {"な、なにぃ！？\nわがほのおがきかないだと！？", nullptr, Ink::Red},
    {"ぐ、ぐぬぬぬ…\nあたまがクラクラする…", "ParaEnd2"},
    {"グオオオオオ～～ッ！！！", "ParaEnd3"},
    {"おのれ、こしゃくなチビめ…\nおぼえておれ～！\n"},
    {"つぎはこうはいかんぞ～～！！\n"},
    {nullptr, "ImageYoruA", Ink::Keep, Star::Place},
    {nullptr, nullptr, Ink::Keep, Star::Move},
    {nullptr, nullptr, Ink::Keep, Star::Move},
    {"やったよ！\nパラゴンが逃げていったよ！", "ParaEnd4", Ink::Normal, Star::Hide},
    {"さあ家へ帰ろう！\n{name}、喜ぶぞ～。"},
};

// Later times: the castle is empty, but someone is sitting on the throne.
constexpr BattleLine kLaterBattle[kLines] = {
    {"パラゴンはいないけど…\nあれ？", "ImageParaNin"},
    {"あっ！ジンニン君だ！\nこんなところで何してるの？"},
    {"ジンニン「フッフッフ。パラゴンなら\n          オレさまが追いはらってやったのさ。」"},
    {"えっ？パラゴンをやっつけたのは\nぼくだよ！"},
    {"ジンニン「細かいことは気にするな。\n          ぜ～んぶオレさまのおかげだ。」"},
    {"なんだかへんだなあ…"},
    {"ジンニン「さてと、オレさまは\n          いそがしいんだ。」"},
    {"ちょっと待ってよ、ジンニン君！"},
    {"ジンニン「じゃあな～！\n          あばよ～っ！」"},
    {"あっ、行っちゃった…"},
    {"もう！ジンニン君ってば、\nいつもこうなんだから！"},
    {"？？？", "ParaEnd4"},
    {"でも、ジンニン君はどうして\nこんなところにいたんだろう？"},
    {"よくわかんないけど、家に帰ろうっと。"},
};

constexpr int kStarLeft = 12, kStarTop = 32;
constexpr int kStarStepX = 16, kStarStepY = -8;

// A save taken during the first battle marks its line with this added.
constexpr int kFirstBattleMark = 100;

// The first battle is against パラゴン himself; a battle resumed from a save
// says which it was, since that save holds the medal already.
bool FirstBattle(const Pet& p) { return p.BattleLine != 0 ? p.BattleLine > kFirstBattleMark : !(p.Items & kItemMedal); }

std::string WithName(std::string text, const std::string& name) {
  const std::string mark = "{name}";
  if (auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), name);
  return text;
}

}  // namespace

void BattleStep(Game& g) {
  Pet& p = g.pet;
  Form& f = *g.form1;
  if (p.Paused < 1 || p.Paused > kLines) return;
  if (p.Paused == 1) {
    p.AtWork = 0;
    ClearCareBar(g);
    ShowNext(g);
  }
  const BattleLine& line = (FirstBattle(p) ? kFirstBattle : kLaterBattle)[p.Paused - 1];
  if (line.ink == Ink::Red) SetSpeechInk(g, kRed);
  if (line.ink == Ink::Normal) SetSpeechInk(g, kWindowText);
  switch (line.star) {
    case Star::Place:
      f.MoveComponent("HosiB", kStarLeft, kStarTop);
      f.Show("HosiB");
      break;
    case Star::Move: {
      const Component& star = f.C("HosiB");
      f.MoveComponent("HosiB", star.Left + kStarStepX, star.Top + kStarStepY);
      break;
    }
    case Star::Hide:
      f.Hide("HosiB");
      break;
    case Star::None:
      break;
  }
  if (line.picture) f.SetPicture("Image1", line.picture);
  if (!line.text) return;
  const std::string said = WithName(line.text, p.UserName);
  Say(g, said);
  if (p.Paused == 1) LetKnow(g, said);
}

void SettleBattleForSave(Pet& kept) {
  if (kept.Paused < 1 || kept.Paused > kLines) return;
  const bool first = FirstBattle(kept);
  // Once the battle has begun it is won: whatever ends the program before
  // the last line, the file keeps the victory, also for builds that know
  // nothing of the line.
  if (first && kept.BattleLine == 0) {
    kept.Cleared = 1;
    kept.Items |= kItemMedal;
    PushDiary(kept, 28);
  }
  kept.BattleLine = (first ? kFirstBattleMark : 0) + kept.Paused;
}

bool ResumeBattle(Game& g) {
  Pet& p = g.pet;
  const int line = p.BattleLine > kFirstBattleMark ? p.BattleLine - kFirstBattleMark : p.BattleLine;
  // Only a pet home from the last stage can be in the battle; a line kept
  // past it (an older build carries the word through) is forgotten.
  if (line < 1 || line > kLines || p.Journey != 0 || p.JourneyStage != 6) {
    p.BattleLine = 0;
    return false;
  }
  // The lines before his set the picture, the ink and the star as they were.
  for (int n = 1; n <= line; ++n) {
    p.Paused = n;
    BattleStep(g);
  }
  return true;
}

void Victory(Game& g) {
  Pet& p = g.pet;
  Form& f = *g.form1;
  const bool first = p.BattleLine != 0 ? p.BattleLine > kFirstBattleMark : !p.Cleared;
  // A first battle resumed from a save has its diary line there already.
  const bool kept = p.BattleLine > kFirstBattleMark && p.Cleared && (p.Items & kItemMedal);
  p.BattleLine = 0;
  if (!first) {
    Say(g, "ただいま！\nやっぱりパラゴンはいなかったよ。");
    p.Expression = kFaceHappy;
    return;
  }
  p.Cleared = 1;
  f.Show("Cnf3");
  Say(g, p.UserName + "！パラゴンに勝ったよ！\n今まで本当にありがとう！！！");
  ShowNotice(g, Notice::Up, "「くんしょう」をてにいれた！");
  p.Items |= kItemMedal;
  f.Show("ItemGold");
  if (!kept) g.PushDiary(28);
  f.Show("N5");
  p.Expression = kFaceHappy;
  g.PlaySe(kSeParamUp);
}

}  // namespace mofu
