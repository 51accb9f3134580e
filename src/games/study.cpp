/*
 * Asks the user one quiz question per showing and scores the answer when the window closes.
 * FormShow takes the question from the rotating QuizSeed, fills the four answer labels, and lets
 * スタディー君 hide one wrong answer. Each answer, and わからない, is a button frame with a label over it:
 * MouseDown draws the press, Click records the choice in choice_ and closes the form, and
 * CloseQuery scores it through QuizResult and ApplyResult. scored_ and StudyOpen keep any close
 * from scoring twice.
 */
#include "games/study.h"

#include <string>

#include "core/game.h"
#include "talk/speech.h"
#include "talk/talk.h"

namespace mofu {

namespace {

// kLabels[i] and kFrames[i] belong to the same answer; index 4 is わからない.
constexpr const char* kLabels[5] = {"LKotae1", "LKotae2", "LKotae3", "LKotae4", "LHatena"};
constexpr const char* kFrames[5] = {"SpeedButton1", "SpeedButton2", "SpeedButton3", "SpeedButton4", "SpeedButton5"};
// The choice_ value for わからない. It differs from every answer index 0..3 and from kNoAnswer, so
// QuizResult can compare them directly.
constexpr int kDontKnow = 5;

struct Spot {
  int left, top, width, height;
};
// The button frames; each label sits inside its frame.
constexpr Spot kFrameSpots[5] = {
    {8, 80, 196, 24}, {8, 106, 196, 24}, {8, 132, 196, 24}, {8, 158, 196, 24}, {212, 158, 80, 24}};

// The answer a label or its button stands for.
int LabelIndex(const std::string& name) {
  // The label name and its frame name both give the answer index; any other component gives -1,
  // which every handler ignores.
  for (int i = 0; i < 5; ++i)
    if (name == kLabels[i] || name == kFrames[i]) return i;
  return -1;
}

}  // namespace

// Only the わからない frame and label are visible until FormShow fills in a question; LabelledBy names
// each frame by its label.
TStudy::TStudy(Game& g) : Form("TStudy", "べんきょう", 300, 190), g_(g) {
  EscapeCloses = true;
  AddLabel("Label1", 8, 6, "ねえねえ。この問題の答えを教えてよ。");
  AddLabel("Label3", 8, 28, "もんだい").Bold = true;
  AddLabel("LMondai", 16, 46, "").Visible = false;
  AddPicture("StudyKun", 236, 84, 48, 48, "StudyKun").Visible = false;
  Mut("StudyKun").Hint = "スタディー君";
  for (int i = 0; i < 5; ++i) {
    const Spot& s = kFrameSpots[i];
    Component& frame = AddButton(kFrames[i], s.left, s.top, s.width, s.height, "");
    frame.Visible = i == 4;
    frame.LabelledBy = kLabels[i];
  }
  for (int i = 0; i < 5; ++i) {
    const Spot& s = kFrameSpots[i];
    // The label covers its frame, so a press anywhere on the answer reaches it.
    Component& c = AddLabel(kLabels[i], s.left + 2, s.top + 4, i == 4 ? "わからない" : "");
    c.Width = s.width - 4;
    c.Height = s.height - 6;
    c.align = Align::Center;
    c.Visible = i == 4;
  }
}

// scored_ = false arms CloseQuery for this showing. Positions and checked states are put back in
// case a press was left half done.
void TStudy::FormShow() {
  Pet& p = g_.pet;
  g_.CenterOnMain(*this);
  scored_ = false;
  SetVisible("StudyKun", (p.Items & kItemStudyKun) != 0);
  Hide("LMondai");
  for (int i = 0; i < 4; ++i) {
    Hide(kLabels[i]);
    Hide(kFrames[i]);
  }
  for (int i = 0; i < 5; ++i) {
    MoveComponent(kLabels[i], kFrameSpots[i].left + 2, kFrameSpots[i].top + 4);
    SetChecked(kFrames[i], false);
  }
  pressed_ = -1;

  p.StudyOpen = true;
  choice_ = -1;
  BlankNotices(g_);

  // A counter outside the bank (a damaged file) starts the rotation again.
  if (p.QuizSeed < 0 || p.QuizSeed >= kQuizQuestions) p.QuizSeed = 0;
  // A seed of 49 asks QuizQuestionFor(49) and leaves the counter at 0 for the next showing.
  question_ = QuizQuestionFor(p.QuizSeed);
  p.QuizSeed += 1;
  if (p.QuizSeed >= kQuizQuestions) p.QuizSeed = 0;

  const QuizQuestion& q = QuizBank(question_);
  SetCaption("Label3", QuizSubject(question_));
  SetCaption("LMondai", q.text);
  for (int i = 0; i < 4; ++i) SetCaption(kLabels[i], q.answers[i]);
  correct_ = q.correct;

  for (int i = 0; i < 4; ++i) Show(kLabels[i]);
  // スタディー君 takes away one of the three wrong answers.
  if ((p.Items & kItemStudyKun) && correct_ >= 0 && correct_ <= 3) {
    int pick = g_.Rand(3);
    int wrong = pick < correct_ ? pick : pick + 1;
    Hide(kLabels[wrong]);
  }
  Show("LMondai");
  // A frame shows only with its label, so the hidden answer cannot be pressed.
  for (int i = 0; i < 4; ++i) SetVisible(kFrames[i], IsVisible(kLabels[i]));
}

// Checks the frame and shifts answer labels 0..3 one pixel right and down so they look pressed;
// pressed_ lets Click and CloseQuery undo this.
void TStudy::MouseDown(const std::string& component, MouseButton button) {
  (void)button;
  int i = LabelIndex(component);
  if (i < 0 || scored_ || !Visible() || !IsVisible(kLabels[i])) return;
  g_.PlaySe(kSeBeep);
  SetChecked(kFrames[i], true);
  if (i < 4) MoveComponent(kLabels[i], kFrameSpots[i].left + 3, kFrameSpots[i].top + 5);
  pressed_ = i;
}

void TStudy::Click(const std::string& component) {
  int i = LabelIndex(component);
  // A second click of a double click finds the question already answered.
  if (i < 0 || scored_ || !Visible() || !IsVisible(kLabels[i])) return;
  // Pressed by a key or the accessibility bus: no mouse press came first.
  if (pressed_ != i) g_.PlaySe(kSeBeep);
  Release(i);
  // Label 4 is stored as kDontKnow rather than 4.
  choice_ = i < 4 ? i : kDontKnow;
  g_.CloseForm(*this);
}

void TStudy::Release(int i) {
  SetChecked(kFrames[i], false);
  MoveComponent(kLabels[i], kFrameSpots[i].left + 2, kFrameSpots[i].top + 4);
  pressed_ = -1;
}

// Returns the case ApplyResult handles. No choice gives 2, the same as わからない. On the kNoAnswer
// question, わからない gives 3 and any answer gives 4; otherwise a right answer gives 1 and a wrong one
// 0. So correct_ 6 with choice_ 2 gives 4.
int TStudy::QuizResult() const {
  if (choice_ == -1) return 2;
  if (correct_ == kNoAnswer) return choice_ == kDontKnow ? 3 : 4;
  if (choice_ == kDontKnow) return 2;
  return choice_ == correct_ ? 1 : 0;
}

// Always lets the window close; it only decides whether the answer is scored. scored_ is set
// before ApplyResult, so a later close finds nothing to score.
bool TStudy::CloseQuery() {
  Pet& p = g_.pet;
  if (p.AlwaysOnTop) g_.ApplyTopMost();
  if (pressed_ >= 0) Release(pressed_);
  // Asleep, already scored, or closed by the simulation (which clears the
  // flag first): nothing to account.
  if (p.Whereabouts == kAsleep || scored_ || !p.StudyOpen) {
    scored_ = true;
    return true;
  }
  scored_ = true;
  ApplyResult(QuizResult());

  // Each scored question counts Insomnia down by one.
  if (p.Insomnia != 0) {
    p.Insomnia -= 1;
    if (p.Insomnia == 0) {
      ShowNotice(g_, Notice::Up, "不眠症がなおった！");
    }
  }
  p.StudyOpen = false;
  p.IdleCountdown = 30;
  return true;
}

void TStudy::ApplyResult(int result) {
  Pet& p = g_.pet;
  switch (result) {
    case 0:
      g_.PushDiary(8);
      Say(g_, "あれ？そうだったっけ？\nウーン…");
      ChangeParam(g_, kParamKashikosa, -2);
      // The surprised face is set only when RainToday is 0; otherwise the expression stays as it
      // was.
      if (p.RainToday == 0) p.Expression = kFaceSurprised;
      break;
    case 1:
      // When the diary item is missing and all four thresholds hold, the code-174 talk replaces
      // the usual thanks, and the Kashikosa +2 is skipped.
      if (!(p.Items & kItemMofuDiary) && p.Kashikosa >= 50 && p.Nakayoshi >= 50 && p.Stamina >= 30 &&
          p.DaysSinceStart >= 7) {
        SayCode(g_, 174);  // the pet hands over his diary
        break;
      }
      g_.PushDiary(7);
      Say(g_, "答えを教えてくれてありがとう！");
      ChangeParam(g_, kParamKashikosa, 2);
      p.Expression = kFaceHappyStill;
      break;
    case 2:
      g_.PushDiary(8);
      Say(g_, "君にもわかんないか…");
      ChangeParam(g_, kParamKashikosa, -1);
      p.Expression = kFaceNormal;
      break;
    case 3:
      g_.PushDiary(7);
      Say(g_, "そうだね。この問題はまだわかんないよね。");
      ChangeParam(g_, kParamKashikosa, 2);
      p.Expression = kFaceHappyStill;
      break;
    case 4:
      g_.PushDiary(8);
      Say(g_, "あ、適当に答えたね！\nこの問題はまだ答えがないみたいだよ。");
      ChangeParam(g_, kParamNakayoshi, -2);
      p.Expression = kFaceAngry;
      break;
    default:
      break;
  }
}

}  // namespace mofu
