// Meals: the ごはん button, the thank-you lines and complaints, and the full
// refusals.
#include "talk/meals.h"

#include "core/game.h"
#include "talk/speech.h"
#include "talk/talk.h"

namespace mofu {

namespace {

// Lies outside the named ParamKind values and marks the food whose raise goes to a parameter drawn
// at random.
constexpr auto kRandomRaise = static_cast<ParamKind>(-1);  // パイナップル: the parameter is drawn

struct Food {
  int amount;      // Fullness +
  // The SameFoodCount at which the complaint replaces the thanks: 3 means the third of the same
  // meal in a row.
  int complain;    // the meal in a row that draws the complaint
  ParamKind kind;  // of the raise, or kRandomRaise
  int raise;
  // Added to Weight, which is then held in 0..100.
  int weight;
  // When true, the raise is given before the weight change instead of after; only chocolate sets
  // it.
  bool weightAfterRaise;
  int diary;
  const char* thanks[3];
  const char* complaint;
};

// Indexed by the masked FoodChoice, in menu order.
constexpr Food kFoods[8] = {
    {14,
     3,
     kParamStamina,
     2,
     +1,
     false,
     37,
     {"ごはんはふりかけにかぎるよね。\nごちそうさま。", "かつおふりかけはおいしいよね。\nごちそうさま。",
      "ふりかけってシンプルだけどおいしいよね。\nごちそうさま。"},
     "ふりかけごはんばかりじゃあきちゃうよ。\nムー。"},
    {14,
     3,
     kParamStamina,
     3,
     +1,
     false,
     38,
     {"スペゲティっておいしいね。\nごちそうさま。", "ぼくスパゲティミートソース大好き。\nごちそうさま。",
      "スパゲティってシンプルだけどおいしいよね。\nごちそうさま。"},
     "あれ？またスパゲティ？\nムー。"},
    {10,
     2,
     kParamKashikosa,
     2,
     0,
     false,
     39,
     {"まぐろのおさしみっておいしいね。\nごちそうさま。", "ぼくはおさしみにわさびはつけないんだよ。\nごちそうさま。",
      "おさしみなんてリッチだなあ。\nごちそうさま。"},
     "またおさしみ？\nムー。"},
    {15,
     3,
     kParamPower,
     3,
     +2,
     false,
     40,
     {"ハンバーグっておいしいね。\nごちそうさま。", "ハンバーグにはケチャップだね。\nごちそうさま。",
      "ハンバーグは手作りがおいしいよね。\nごちそうさま。"},
     "今日もハンバーグなの？\nムー。"},
    {8,
     2,
     kParamKashikosa,
     2,
     -1,
     false,
     41,
     {"サラダってヘルシーだよね。\nごちそうさま。", "野菜はからだにいいよね。\nごちそうさま。",
      "今日はベジタリアンだね。\nごちそうさま。"},
     "またサラダ？たまには違うものが食べたいよ。\nムー。"},
    {8,
     2,
     kParamKashikosa,
     2,
     0,
     false,
     42,
     {"これで頭がよくなる…かな？\nごちそうさま。", "ぼくはわかめのおみそしるが好きで～す。\nごちそうさま。",
      "ぼくは白みそも赤みそも好きで～す。\nごちそうさま。"},
     "おみそしるばかりじゃ\nお腹いっぱいになんないよ～。ムー。"},
    {8,
     2,
     kParamPower,
     2,
     +3,
     true,
     43,
     {"甘いものって疲れが取れるね。\nごちそうさま。", "ぼくはホワイトチョコも好きで～す。\nごちそうさま。",
      "チョコレートっておいしいよね。\nごちそうさま。"},
     "チョコレートばかりじゃ太っちゃうよ。\nムー。"},
    {10,
     3,
     kRandomRaise,
     2,
     +2,
     false,
     44,
     {"やった～！パインだ～！\nごちそうさま！！！", "パイン大好き！\nごちそうさま！！！",
      "パインってほんとにおいしいよね。\nごちそうさま！！！"},
     "たまにはご飯が食べたいよ。\nムー。"},
};

// The pineapple's parameter: rand() % 3 = 0 cleverness, 1 power, 2 stamina.
constexpr ParamKind kPineKinds[3] = {kParamKashikosa, kParamPower, kParamStamina};

void Raise(Game& g, const Food& food) {
  // The pineapple draws its parameter each time Raise runs, so two raises can land on different
  // parameters.
  ParamKind kind = food.kind == kRandomRaise ? kPineKinds[g.Rand(3)] : food.kind;
  ChangeParam(g, kind, food.raise);
}

void Full(Game& g) {
  Pet& p = g.pet;
  // Checked in order, insomnia first, then low friendship, then how full he is; the first match
  // speaks.
  if (p.Insomnia != 0) {
    Say(g, "おなかいっぱいです…");
  } else if (p.Nakayoshi < 10) {
    Say(g, "おなかいっぱいだよー。\nさっき食べたばかりじゃんか。まったく！");
    ChangeParam(g, kParamNakayoshi, -2);
    p.Expression = kFaceAngry;
  } else if (p.Fullness < 28) {
    Say(g, "おなかいっぱいでーす。");
  } else {
    Say(g, "そんなに食べられないよ－、もう。");
    ChangeParam(g, kParamNakayoshi, -2);
    p.Expression = kFaceAngry;
  }
}

void Eat(Game& g) {
  Pet& p = g.pet;
  // The same & 7 as the menu, so the food eaten matches the label shown.
  const int f = p.FoodChoice & 7;
  const Food& food = kFoods[f];
  const int k = g.Rand(3);
  // A new food restarts the streak at 0, and the increment below makes it 1.
  if (f != p.LastFood) {
    p.SameFoodCount = 0;
    p.LastFood = f;
  }
  p.SameFoodCount += 1;
  g.PushDiary(food.diary);
  p.Fullness += food.amount;

  // For example, with ふりかけ's complain of 3, the third ふりかけ in a row, and every one after it, draws
  // the complaint.
  const bool bored = p.SameFoodCount >= food.complain;
  if (bored) {
    Say(g, food.complaint);
    p.Expression = kFaceAngry;
    // The bored meal's first raise is given here, next to the friendship loss.
    Raise(g, food);
    ChangeParam(g, kParamNakayoshi, -3);
  } else {
    p.Expression = kFaceHappy;
    Say(g, food.thanks[k]);
  }

  // A bored meal raises its parameter a second time, except the pineapple,
  // whose one random raise has already been given.
  if (bored && food.kind == kRandomRaise) {
    // A bored pineapple gets only its weight here, with no second raise.
    p.Weight += food.weight;
  } else if (food.weightAfterRaise) {
    Raise(g, food);
    p.Weight += food.weight;
  } else {
    p.Weight += food.weight;
    Raise(g, food);
  }

  // Fullness is capped only after the meal is added, so 25 + 14 ends at 30.
  if (p.Fullness >= 30) p.Fullness = 30;
  if (p.Weight > 100) p.Weight = 100;
  if (p.Weight < 0) p.Weight = 0;
}

}  // namespace

bool MiniGameOpen(const Game& g) { return g.pet.StudyOpen || g.pet.CardsOpen || g.pet.ExerciseOpen; }

void GohanButtonClick(Game& g) {
  Pet& p = g.pet;
  // Any press resets the ignore count, even one that is then dropped.
  p.IgnoreCount = 0;
  // Clicks are dropped during a mini-game or while つぎへ is waiting.
  if (MiniGameOpen(g) || NextShowing(g)) return;
  g.PlaySe(kSeBeep);
  p.QuestionOpen = false;
  HideAnswers(g);
  // With insomnia he eats only below 10, otherwise below 20; Fullness 15 eats normally but is
  // refused with insomnia.
  const int threshold = p.Insomnia != 0 ? 10 : 20;
  // MealGroup sends 41 to Eat and 40 to Full.
  SayCode(g, p.Fullness < threshold ? 41 : 40);
}

void MealGroup(Game& g, int code) {
  if (code == 40) Full(g);
  if (code == 41) Eat(g);
}

}  // namespace mofu
