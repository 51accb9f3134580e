// Meals: what each food does, the complaints, the full refusals and the
// food label.
#include "talk/meals.h"

#include <vector>

#include "care_fixture.h"
#include "program/settings.h"
#include "talk/talk.h"

namespace mofu {
namespace {

// One row of the meal table: the food served, the state the pet is in before the press (last food,
// same-food streak, fullness, weight), the scripted draws, and everything expected afterwards. In
// every row the diary code is 37 plus the food, from furikake 0 giving 37 to pineapple 7 giving
// 44, whether he thanks or complains.
struct MealCase {
  const char* name;
  int food, lastFood, sameBefore, fullness, weight;
  std::vector<int> draws;  // thank-you line, then the pineapple's parameter
  const char* line;
  int fullnessAfter, sameAfter;
  // Changes from the starting 50 of Nakayoshi, Kashikosa, Stamina and Power, in that order. A
  // complaint still raises a parameter: "furikake third complains" has dN -3 but dS +4, and "bored
  // chocolate" has dP +4.
  int dN, dK, dS, dP, weightAfter;
  // Expected Expression: 1 in every thank-you row, 3 in every complaint row.
  int face;
  int diary;
};

// Parameters start at 50 and the flower is no bloom, so raises are exact.
const MealCase kMeals[] = {
    {"furikake first",
     0,
     -1,
     0,
     10,
     50,
     {0},
     "ごはんはふりかけにかぎるよね。\nごちそうさま。",
     24,
     1,
     0,
     0,
     2,
     0,
     51,
     1,
     37},
    {"furikake second is still fine",
     0,
     0,
     1,
     10,
     50,
     {2},
     "ふりかけってシンプルだけどおいしいよね。\nごちそうさま。",
     24,
     2,
     0,
     0,
     2,
     0,
     51,
     1,
     37},
    {"furikake third complains",
     0,
     0,
     2,
     10,
     50,
     {1},
     "ふりかけごはんばかりじゃあきちゃうよ。\nムー。",
     24,
     3,
     -3,
     0,
     4,
     0,
     51,
     3,
     37},
    {"furikake tenth complains too",
     0,
     0,
     9,
     10,
     50,
     {0},
     "ふりかけごはんばかりじゃあきちゃうよ。\nムー。",
     24,
     10,
     -3,
     0,
     4,
     0,
     51,
     3,
     37},
    {"spaghetti",
     1,
     0,
     5,
     0,
     50,
     {1},
     "ぼくスパゲティミートソース大好き。\nごちそうさま。",
     14,
     1,
     0,
     0,
     3,
     0,
     51,
     1,
     38},
    {"sashimi second complains", 2, 2, 1, 10, 50, {0}, "またおさしみ？\nムー。", 20, 2, -3, 4, 0, 0, 50, 3, 39},
    {"sashimi after another food",
     2,
     4,
     1,
     10,
     50,
     {0},
     "まぐろのおさしみっておいしいね。\nごちそうさま。",
     20,
     1,
     0,
     2,
     0,
     0,
     50,
     1,
     39},
    {"hamburger fills to 30, not 34",
     3,
     -1,
     0,
     19,
     50,
     {1},
     "ハンバーグにはケチャップだね。\nごちそうさま。",
     30,
     1,
     0,
     0,
     0,
     3,
     52,
     1,
     40},
    {"hamburger at weight 99",
     3,
     -1,
     0,
     0,
     99,
     {2},
     "ハンバーグは手作りがおいしいよね。\nごちそうさま。",
     15,
     1,
     0,
     0,
     0,
     3,
     100,
     1,
     40},
    {"bored salad",
     4,
     4,
     1,
     10,
     50,
     {0},
     "またサラダ？たまには違うものが食べたいよ。\nムー。",
     18,
     2,
     -3,
     4,
     0,
     0,
     49,
     3,
     41},
    {"salad at weight 0",
     4,
     -1,
     0,
     10,
     0,
     {1},
     "野菜はからだにいいよね。\nごちそうさま。",
     18,
     1,
     0,
     2,
     0,
     0,
     0,
     1,
     41},
    {"miso soup",
     5,
     -1,
     0,
     10,
     50,
     {2},
     "ぼくは白みそも赤みそも好きで～す。\nごちそうさま。",
     18,
     1,
     0,
     2,
     0,
     0,
     50,
     1,
     42},
    {"bored miso soup",
     5,
     5,
     1,
     10,
     50,
     {2},
     "おみそしるばかりじゃ\nお腹いっぱいになんないよ～。ムー。",
     18,
     2,
     -3,
     4,
     0,
     0,
     50,
     3,
     42},
    {"chocolate", 6, -1, 0, 10, 50, {0}, "甘いものって疲れが取れるね。\nごちそうさま。", 18, 1, 0, 0, 0, 2, 53, 1, 43},
    {"bored chocolate",
     6,
     6,
     1,
     10,
     50,
     {1},
     "チョコレートばかりじゃ太っちゃうよ。\nムー。",
     18,
     2,
     -3,
     0,
     0,
     4,
     53,
     3,
     43},
    {"pineapple raises cleverness",
     7,
     -1,
     0,
     10,
     50,
     {0, 0},
     "やった～！パインだ～！\nごちそうさま！！！",
     20,
     1,
     0,
     2,
     0,
     0,
     52,
     1,
     44},
    {"pineapple raises power",
     7,
     -1,
     0,
     10,
     50,
     {1, 1},
     "パイン大好き！\nごちそうさま！！！",
     20,
     1,
     0,
     0,
     0,
     2,
     52,
     1,
     44},
    {"pineapple raises stamina",
     7,
     -1,
     0,
     10,
     50,
     {2, 2},
     "パインってほんとにおいしいよね。\nごちそうさま！！！",
     20,
     1,
     0,
     0,
     2,
     0,
     52,
     1,
     44},
    // A bored pineapple gets its one random raise and no thank-you raise.
    {"bored pineapple", 7, 7, 2, 10, 50, {0, 1}, "たまにはご飯が食べたいよ。\nムー。", 20, 3, -3, 0, 0, 2, 52, 3, 44},
};

// CareTest supplies g, p, plat and the helpers Press, Said, Down and DiaryCodes; the parameter
// supplies one MealCase.
class MealTable : public CareTest, public ::testing::WithParamInterface<MealCase> {};

TEST_P(MealTable, ServesTheChosenFood) {
  const MealCase& c = GetParam();
  // The food is selected first and the pet's state is written after it, so the press sees exactly
  // the row's values.
  SelectFood(g, c.food);
  p.LastFood = c.lastFood;
  p.SameFoodCount = c.sameBefore;
  p.Fullness = c.fullness;
  p.Weight = c.weight;
  // The row's draws are queued in order; the final check that the queue is empty makes a row with
  // too many draws fail as well.
  plat.draws.assign(c.draws.begin(), c.draws.end());

  Press("GohanButton");

  // Example "hamburger fills to 30, not 34": fullness 19 rises to 30, not to 34, and weight goes
  // from 50 to 52.
  EXPECT_EQ(Said(), c.line);
  EXPECT_EQ(p.Fullness, c.fullnessAfter);
  EXPECT_EQ(p.LastFood, c.food);
  EXPECT_EQ(p.SameFoodCount, c.sameAfter);
  EXPECT_EQ(p.Nakayoshi, 50 + c.dN);
  EXPECT_EQ(p.Kashikosa, 50 + c.dK);
  EXPECT_EQ(p.Stamina, 50 + c.dS);
  EXPECT_EQ(p.Power, 50 + c.dP);
  EXPECT_EQ(p.Weight, c.weightAfter);
  EXPECT_EQ(p.Expression, c.face);
  // Each meal adds exactly one diary code, both when he thanks and when he complains.
  EXPECT_EQ(DiaryCodes(), std::vector<int>{c.diary});
  // The drop notice shows only in rows where なかよし falls; every complaint row has dN -3.
  EXPECT_EQ(Down(), c.dN < 0 ? "なかよしがさがった！" : "");
  EXPECT_TRUE(plat.draws.empty()) << "every scripted draw is used";
}

// Test names may hold only letters, digits and underscores, so every other character becomes '_',
// e.g. "hamburger fills to 30, not 34" becomes "hamburger_fills_to_30__not_34". The unsigned char
// cast keeps isalnum defined for bytes above 127.
INSTANTIATE_TEST_SUITE_P(Foods, MealTable, ::testing::ValuesIn(kMeals), [](const auto& info) {
  std::string n = info.param.name;
  for (char& ch : n)
    if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return n;
});

TEST_F(CareTest, StreakCountsOnlyTheSameFoodInARow) {
  // さしみ, サラダ, さしみ: no complaint; a second さしみ at once: complaint.
  for (int food : {2, 4, 2}) {
    SelectFood(g, food);
    // Fullness is cleared before each meal so that none of them runs into a full refusal, which
    // begins at 20 when insomnia is 0.
    p.Fullness = 0;
    Draws({0});  // the thank-you line
    Press("GohanButton");
    // Expression 1 shows each of these three meals was eaten with thanks: サラダ between the two さしみ
    // breaks the streak.
    EXPECT_EQ(p.Expression, 1);
  }
  // This さしみ comes straight after the third meal, a さしみ, so the streak now counts two in a row.
  p.Fullness = 0;
  Draws({0});
  Press("GohanButton");
  EXPECT_EQ(Said(), "またおさしみ？\nムー。");
}

// One refusal threshold: insomnia, なかよし and fullness before the press, the expected line, and the
// change in なかよし.
struct FullCase {
  int insomnia, nakayoshi, fullness;
  const char* line;  // nullptr: he eats
  int dN;
};

// Without insomnia, 19 still eats, 20 to 27 refuse politely and 28 refuses with なかよし -2. With なかよし
// 9 the scolding line and -2 come already at 20, while 10 is polite. With insomnia 1 he refuses
// from fullness 10 on, politely and without a drop, even at なかよし 5 and fullness 29.
const FullCase kFull[] = {
    {0, 50, 19, nullptr, 0},
    {0, 50, 20, "おなかいっぱいでーす。", 0},
    {0, 50, 27, "おなかいっぱいでーす。", 0},
    {0, 50, 28, "そんなに食べられないよ－、もう。", -2},
    {0, 9, 20, "おなかいっぱいだよー。\nさっき食べたばかりじゃんか。まったく！", -2},
    {0, 9, 30, "おなかいっぱいだよー。\nさっき食べたばかりじゃんか。まったく！", -2},
    {0, 10, 20, "おなかいっぱいでーす。", 0},
    {1, 50, 9, nullptr, 0},
    {1, 50, 10, "おなかいっぱいです…", 0},
    {1, 5, 29, "おなかいっぱいです…", 0},
};

class FullTable : public CareTest, public ::testing::WithParamInterface<FullCase> {};

TEST_P(FullTable, RefusesWhenFull) {
  const FullCase& c = GetParam();
  p.Insomnia = c.insomnia;
  p.Nakayoshi = c.nakayoshi;
  p.Fullness = c.fullness;
  if (!c.line) Draws({1});  // he eats: the thank-you line; a refusal draws nothing
  Press("GohanButton");
  if (!c.line) {
    // Only a rise is checked here, because how much fullness he gains depends on the food.
    EXPECT_GT(p.Fullness, c.fullness);
    EXPECT_EQ(p.Expression, 1);
    return;
  }
  EXPECT_EQ(Said(), c.line);
  EXPECT_EQ(p.Fullness, c.fullness);
  EXPECT_EQ(p.Nakayoshi, c.nakayoshi + c.dN);
  // Expression is 3 when なかよし drops and 0 for a polite refusal.
  EXPECT_EQ(p.Expression, c.dN < 0 ? 3 : 0);
  // A refusal writes nothing to the diary.
  EXPECT_EQ(p.DiaryLength, 0);
}

// No name generator is given, so these cases are named by their index.
INSTANTIATE_TEST_SUITE_P(Thresholds, FullTable, ::testing::ValuesIn(kFull));

TEST_F(CareTest, MealDropsAnOpenQuestion) {
  // An open question is set up first, with two ignores already counted.
  Ask(g, "ねえねえ。\n最近ゲームやってる？", 60, 71, 79);
  p.IgnoreCount = 2;
  Draws({0});  // the first thank-you line
  Press("GohanButton");
  // The meal closes the question, hides both answer checks and resets the ignore count from 2 to
  // 0, then answers with the same furikake line that the first row of kMeals gets from draw 0.
  EXPECT_FALSE(p.QuestionOpen);
  EXPECT_FALSE(f.IsVisible("YesCheck"));
  EXPECT_FALSE(f.IsVisible("NoCheck"));
  EXPECT_EQ(p.IgnoreCount, 0);
  EXPECT_EQ(Said(), "ごはんはふりかけにかぎるよね。\nごちそうさま。");
}

// One click on the food label: the food shown before, the mouse button, and the food and label
// text expected after.
struct LabelCase {
  int from;
  MouseButton button;
  int to;
  const char* label;
};

TEST_F(CareTest, FoodLabelWrapsBothWays) {
  // Left steps forward and right steps back through the 8 foods, wrapping at both ends: 7 goes to
  // 0 and 0 goes to 7.
  const LabelCase cases[] = {
      {7, MouseButton::Left, 0, "(ふりかけ)"},
      {0, MouseButton::Right, 7, "(パイン)"},
      {3, MouseButton::Left, 4, "(サラダ)"},
      {3, MouseButton::Right, 2, "(おさしみ)"},
  };
  for (const LabelCase& c : cases) {
    SelectFood(g, c.from);
    f.MouseDown("GohanName", c.button);
    EXPECT_EQ(p.FoodChoice, c.to);
    EXPECT_EQ(f.Text("GohanName"), c.label);
    // Menu items Mmenu1 to Mmenu8 follow the choice: only item to+1 is checked.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(f.C("Mmenu" + std::to_string(i + 1)).Checked, i == c.to);
  }
  // What the label shows is what the button serves.
  SelectFood(g, 0);
  // A right click from furikake lands on パイン, which needs two draws: the thank-you line and the
  // pineapple's parameter.
  f.MouseDown("GohanName", MouseButton::Right);
  Draws({0, 0});  // the thank-you line, the pineapple's parameter
  Press("GohanButton");
  EXPECT_EQ(p.LastFood, 7);
}

}  // namespace
}  // namespace mofu
