/*
 * Runs the pet over 1 to 5 km in twenty timed steps and turns the outcome into stamina changes.
 * FormShow sets up the distance choice, and Start computes the run's energy and hides the
 * controls. Each Timer1 tick then calls Step, which drains energy by the distance, moves the
 * progress bar, changes the runner picture and the pet's line as energy falls, and switches course
 * pictures leg by leg. The run ends after kTicks steps or when energy drops below zero. FormClose
 * then stops the timer and, once per showing, Account judges the run by endedByItself_ and by the
 * energy left measured in unit_.
 */
#include "games/running.h"

#include <cstdlib>
#include <string>

#include "core/game.h"
#include "talk/talk.h"

namespace mofu {

namespace {

// One course picture per leg; legs_ picks the one shown.
constexpr const char* kCourses[5] = {"ImageC1", "ImageC2", "ImageC3", "ImageC4", "ImageC5"};
// Runner pictures by tiredness stage 0..3; only the one at stage_ is visible.
constexpr const char* kRunners[4] = {"ImageRR1", "ImageRR2", "ImageRR3", "ImageRR4"};

struct Point {
  int left, top;
};
// The runner's spot on the first course picture, used at construction and again at each Start.
constexpr Point kStartSpot = {64, 48};
// Where the runner stands on the next course picture after legs 1..4.
constexpr Point kLegSpots[4] = {{32, 80}, {40, 72}, {72, 80}, {64, 56}};

// What the pet says on the way, by tiredness.
constexpr const char* kLines[4][5] = {
    {"まだまだ楽勝だね", "まだまだよゆうだよ", "話しながらでも\nラクラクだね", "ラララ～♪\n歌いながらでもいけるよ",
     "まだまだいけそうだね"},
    {"まだまだいけそうだね", "マイペース\nマイペース", "これぐらいが\nちょうどいいかもね", "まだまだこれから～",
     "これぐらいなら\nぜんぜんへいきだよ"},
    {"もうそろそろ\nげんかいかな・・・", "つかれてきたよ～", "ハアハア・・・", "ゴールまだ～？", "ゴールがとおいよ～"},
    {"もうダメだ～", "もうげんかいだよ～", "もうムリだよ～", "ム～", "・・・"},
};

// Said when a run ends with energy below zero.
constexpr const char* kExhausted[3] = {"無理しすぎだよ！\nム～！", "ちゃんと考えてうんどうさせてよ！\nム～！",
                                       "つかれただけじゃんか！\nム～！"};

// expression is stored into Pet::Expression as it stands.
struct Finish {
  const char* line;
  int expression;
};
// Used when a run finishes with less than three units of energy left.
constexpr Finish kHardFinish[3] = {
    {"なんとか完走できたね。", 1}, {"ぎりぎりで完走だったね。", 1}, {"つかれたよ～\nでもなんとか完走したね。", 0}};

// Steps per run, and also the top of the DMeter progress bar.
constexpr int kTicks = 20;
// A step drains RunDistance + 1, so twenty steps cover RunDistance + 1 legs, one per km; at 5 km a
// leg ends every 4 steps.
constexpr int kLegLength = 20;

}  // namespace

// Stamina 25 and fullness 6 give 25 + 15 - 6 = 34. Food 2 turns that into 306 / 10 = 30, and food
// 4 or 5 into 272 / 10 = 27. A negative start of -7 with food 2 gives -63 / 10 = -6.
int RunEnergy(int stamina, int fullness, int foodChoice) {
  int energy = stamina + 15 - std::abs(fullness);
  // Integer products truncate toward zero, as the food factors need.
  if (foodChoice == 2)
    energy = energy * 9 / 10;  // まぐろのおさしみ
  else if (foodChoice == 4 || foodChoice == 5)
    energy = energy * 8 / 10;  // サラダ, みそしる
  return energy;
}

// Places the title picture, five stacked course pictures and four runner pictures at one spot, all
// hidden but the title, beside the dialogue, the distance chooser and the progress bar.
TRunRun::TRunRun(Game& g) : Form("TRunRun", "うんどう", 280, 140), g_(g) {
  EscapeCloses = true;
  AddPicture("Image1", 0, 0, 129, 129, "RunTitle");
  for (const char* c : kCourses) AddPicture(c, 0, 0, 129, 129, c).Visible = false;
  for (const char* r : kRunners) AddPicture(r, kStartSpot.left, kStartSpot.top, 25, 25, r).Visible = false;

  AddPanel("KaiwaPanel", 136, 4, 140, 44, 0xFFFFFF);
  AddLabel("RunKaiwa", 4, 4, "", "KaiwaPanel").Live = true;

  AddPanel("Label3", 136, 54, 140, 24);
  Component& distance = AddLabel("MKyori", 10, 5, "1", "Label3");
  distance.Bold = true;
  distance.ReadOn = {"Label2"};
  AddLabel("Label2", 24, 5, "kmにチャレンジ", "Label3");
  // Values 0..4 stand for 1..5 km; MKyori shows value + 1.
  AddBar("UnScr", Kind::ScrollBar, 136, 82, 140, 16, 0, 4).LabelledBy = "MKyori";
  AddButton("SpeedButton1", 136, 100, 140, 24, "スタート");

  AddBar("DMeter", Kind::ProgressBar, 136, 128, 140, 10, 0, kTicks);

  // Only Start switches this timer on.
  AddTimer("Timer1", 800);
}

// Resets the window to the chooser: the controls Start hid come back, the title replaces the
// course, and the saved RunDistance goes onto the scroll bar. ExerciseOpen = true and closed_ =
// false let Start run and mark the run for FormClose.
void TRunRun::FormShow() {
  Pet& p = g_.pet;
  g_.CenterOnMain(*this);
  endedByItself_ = false;
  closed_ = false;
  for (const char* c : {"Label3", "MKyori", "Label2", "SpeedButton1", "UnScr"}) Show(c);
  // A distance outside the scroll bar (a damaged file) falls back to 1 km.
  if (p.RunDistance < 0 || p.RunDistance > 4) p.RunDistance = 0;
  SetValue("UnScr", p.RunDistance);
  SetValue("DMeter", 0);
  Show("Image1");
  for (const char* c : kCourses) Hide(c);
  for (const char* r : kRunners) Hide(r);
  SetCaption("RunKaiwa", "きょうも\nがんばるぞ～");

  p.ExerciseOpen = true;
  // While running_ is false, ValueChanged stores each new distance; after Start it ignores them.
  running_ = false;
  SetCaption("MKyori", std::to_string(p.RunDistance + 1));
}

void TRunRun::ValueChanged(const std::string& component, int value) {
  // The distance is fixed once the pet has set off.
  if (component != "UnScr" || running_ || closed_) return;
  g_.pet.RunDistance = value;
  SetCaption("MKyori", std::to_string(value + 1));
}

void TRunRun::Click(const std::string& component) {
  if (component == "SpeedButton1") Start();
}

// Energy is computed before Fullness drops by 2 (not below 0), so the run's own cost does not
// lower its energy. unit_ is a tenth of the energy, so 34 gives 3; Step and Account measure
// tiredness in these units.
void TRunRun::Start() {
  Pet& p = g_.pet;
  // A second press (a double click) finds the run under way.
  if (running_ || closed_ || !p.ExerciseOpen) return;
  energy_ = RunEnergy(p.Stamina, p.Fullness, p.FoodChoice);
  g_.PlaySe(kSeBeep);
  unit_ = energy_ / 10;
  // The counters restart for each run; stage_ 0 matches the runner picture shown below.
  legProgress_ = legs_ = ticks_ = 0;
  running_ = true;

  Hide("Image1");
  Show(kCourses[0]);
  for (int i = 1; i < 5; ++i) Hide(kCourses[i]);
  for (const char* r : kRunners) MoveComponent(r, kStartSpot.left, kStartSpot.top);
  Show(kRunners[0]);
  for (int i = 1; i < 4; ++i) Hide(kRunners[i]);
  for (const char* c : {"SpeedButton1", "UnScr", "Label3", "MKyori", "Label2"}) Hide(c);
  stage_ = 0;

  p.Fullness -= 2;
  if (p.Fullness < 0) p.Fullness = 0;
  SetTimer("Timer1", true, 800);
}

void TRunRun::TimerFired(const std::string& timer) {
  if (timer == "Timer1") Step();
}

// Each step drains RunDistance + 1, so a whole run drains 20 × (RunDistance + 1). At 2 km that is
// 40: with 34 energy, step 17 leaves 0 and step 18 gives -2, which ends the run as exhausted.
void TRunRun::Step() {
  Pet& p = g_.pet;
  if (!running_ || closed_) return;
  const int drain = p.RunDistance + 1;
  halfBeat_ = !halfBeat_;
  SetValue("DMeter", C("DMeter").Value + 1);
  energy_ -= drain;

  // Every second step the stage follows energy: below 2 units it is 3, below 4 it is 2, below 7 it
  // is 1. With unit 3, energy 20 gives stage 1 and energy 5 gives stage 3. At 7 units or more the
  // stage stays as it is, and the line comes from pool 0.
  if (halfBeat_) {
    int stage = stage_, pool = 0;
    if (energy_ < 2 * unit_)
      stage = pool = 3;
    else if (energy_ < 4 * unit_)
      stage = pool = 2;
    else if (energy_ < 7 * unit_)
      stage = pool = 1;
    // Runner pictures are swapped only when the stage changes.
    if (stage != stage_) {
      stage_ = stage;
      for (int i = 0; i < 4; ++i) SetVisible(kRunners[i], i == stage_);
    }
    SetCaption("RunKaiwa", kLines[pool][g_.Rand(5)]);
  }

  legProgress_ += drain;
  // Each finished leg costs one Fullness and one Weight, neither going below zero, and moves the
  // runner onto the next course picture; legs after the fourth change no picture.
  if (legProgress_ >= kLegLength) {
    if (p.Fullness > 0) p.Fullness -= 1;
    if (p.Weight > 0) p.Weight -= 1;
    legProgress_ = 0;
    legs_ += 1;
    if (legs_ >= 1 && legs_ <= 4) {
      Hide(kCourses[legs_ - 1]);
      Show(kCourses[legs_]);
      for (const char* r : kRunners) MoveComponent(r, kLegSpots[legs_ - 1].left, kLegSpots[legs_ - 1].top);
    }
  }

  ticks_ += 1;
  // The step count is checked before energy, so on the twentieth step the form closes even if
  // energy is below zero; Account still reads that energy and treats the run as exhausted.
  if (ticks_ >= kTicks) {
    endedByItself_ = true;
    g_.CloseForm(*this);  // the run is over
    return;
  }
  if (energy_ < 0) {
    endedByItself_ = true;
    running_ = false;
    g_.CloseForm(*this);  // exhausted
  }
}

// The guard makes a close with ExerciseOpen already cleared, or a second close, account nothing.
void TRunRun::FormClose() {
  Pet& p = g_.pet;
  if (p.AlwaysOnTop) g_.ApplyTopMost();
  // Whoever closed the window, the run stops here: a hidden run must not go on
  // draining the pet.
  running_ = false;
  SetTimer("Timer1", false);
  if (!p.ExerciseOpen || closed_) {
    closed_ = true;
    return;
  }
  p.ExerciseOpen = false;
  closed_ = true;
  Account();
}

// A close the run did not make itself costs 2 Stamina. Otherwise energy below zero means
// exhaustion, and a finish is judged by what is left: under 3 units gives kParamStaminaPower +3,
// under 5 units +2, and more gives no gain. 34 energy over 1 km leaves 14, which is under 15 with
// unit 3, so it gives +2.
void TRunRun::Account() {
  Pet& p = g_.pet;
  if (!endedByItself_) {
    Say(g_, "あっ！\nせっかくうんどうしてたのに！");
    ChangeParam(g_, kParamStamina, -2);
    p.Expression = kFaceAngry;
    g_.PushDiary(52);
  } else if (energy_ < 0) {
    Say(g_, kExhausted[g_.Rand(3)]);
    p.Expression = kFaceAngry;
    ChangeParam(g_, kParamStamina, -2);
    g_.PushDiary(10);
  } else {
    if (energy_ < 3 * unit_) {
      g_.PushDiary(9);
      const Finish& f = kHardFinish[g_.Rand(3)];
      Say(g_, f.line);
      p.Expression = f.expression;
      ChangeParam(g_, kParamStaminaPower, 3);
    } else if (energy_ < 5 * unit_) {
      Say(g_, "まだまだ楽勝だよ！");
      p.Expression = kFaceHappy;
      ChangeParam(g_, kParamStaminaPower, 2);
      g_.PushDiary(9);
    } else {
      Say(g_, "ちょっと楽すぎる…かな？");
      p.Expression = kFaceHappy;
      ChangeParam(g_, kParamStamina, 0);
      g_.PushDiary(11);
    }
    // Only after a finished 5 km run, and only while the crystal item is not yet held.
    if (p.RunDistance == 4 && !(p.Items & kItemCrystal)) SayCode(g_, 172);  // すいしょう
  }
  p.IdleCountdown = 30;
}

}  // namespace mofu
