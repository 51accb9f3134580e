/*
 * Builds and drives the speech area and care bar on form1. It says lines and notices, shows the
 * yes, no and つぎへ buttons, and switches which care buttons are visible. Each function reaches its
 * control by name, so the names fixed here must match those given in BuildCareBar and
 * BuildSpeechArea. Study and exercise share one spot on the bar, and the pet's Night picks between
 * them, with 1 showing study. kSpeechRoutes sends each bar and answer button's click to its
 * handler.
 */
#include "talk/speech.h"

#include "core/form.h"
#include "core/game.h"
#include "talk/care.h"
#include "talk/conversation.h"
#include "talk/meals.h"
#include "talk/routes.h"
#include "talk/talk.h"

namespace mofu {

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kNavy = 0x000080;
constexpr uint32_t kPurple = 0x800080;

constexpr const char* kLine = "Label3";
// Index 0 is the up notice and 1 the down notice; NoticeName and BuildSpeechArea rely on that
// order.
constexpr const char* kNoticeNames[2] = {"ParamUpLabel", "ParamDownLabel"};
constexpr const char* kYes = "YesCheck";
constexpr const char* kNo = "NoCheck";
constexpr const char* kNext = "MesNextButton";

constexpr const char* kTalk = "KaiwaButton";
constexpr const char* kWake = "OkosuButton";
constexpr const char* kWork = "SigotoButton";
constexpr const char* kStudy = "BenkyouButton";
constexpr const char* kExercise = "UndouButton";
constexpr const char* kPresent = "PresentButton";
// The buttons that come and go with where the pet is, besides かいわ and the lessons.
constexpr const char* kBar[] = {"AsobiButton", "GohanButton", "ParagonButton"};

constexpr ClickRoute kClicks[] = {
    {kYes, YesCheckClick},        {kNo, NoCheckClick},
    {kNext, MesNextButtonClick},  {"GohanButton", GohanButtonClick},
    {kTalk, KaiwaButtonClick},    {"AsobiButton", AsobiButtonClick},
    {kStudy, BenkyouButtonClick}, {kExercise, UndouButtonClick},
    {kWork, SigotoButtonClick},   {"ParagonButton", ParagonButtonClick},
    {kWake, OkosuButtonClick},    {kPresent, PresentButtonClick},
};

const char* NoticeName(Notice which) { return kNoticeNames[which == Notice::Up ? 0 : 1]; }

const char* LessonFor(const Game& g, Lesson lesson) {
  // ForTheHour resolves by Night: 1 gives study and any other value gives exercise.
  if (lesson == Lesson::ForTheHour) lesson = g.pet.Night == 1 ? Lesson::Study : Lesson::Exercise;
  return lesson == Lesson::Study ? kStudy : kExercise;
}

}  // namespace

// Only clicks are routed; the mouse-down and message tables are empty.
const Routes kSpeechRoutes{kClicks, {}, {}};

void BuildCareBar(Form& f) {
  // The present and wake buttons start hidden; the wake button sits on the talk button's spot at
  // 112,72.
  f.AddPictureButton(kPresent, 96, 72, 14, 14, kPresent,
                     "プレゼントです\n何が入っているのかな？\nクリックするとあけます")
      .Visible = false;
  f.AddPictureButton(kTalk, 112, 72, 32, 24, kTalk, "かいわ");
  f.AddPictureButton(kWake, 112, 72, 32, 24, kWake, "おこす").Visible = false;
  f.AddPictureButton("GohanButton", 144, 72, 32, 24, "GohanButton", "ごはん");
  f.AddPictureButton("AsobiButton", 176, 72, 32, 24, "AsobiButton", "あそぶ");
  f.AddPictureButton(kStudy, 208, 72, 32, 24, kStudy, "べんきょう");
  // Placed over べんきょう; ShowCareBar, RestoreCareBar and SwapLesson show just one of the two.
  f.AddPictureButton(kExercise, 208, 72, 32, 24, kExercise, "うんどう");
  f.AddPictureButton(kWork, 240, 72, 32, 24, kWork, "おしごと");
  f.AddPictureButton("ParagonButton", 272, 72, 32, 24, "ParagonButton", "パラゴン城へ");
}

void BuildSpeechArea(Form& f) {
  f.AddPanel("Panel3", 0, 112, 233, 55, kWhite);
  auto& line = f.AddLabel(kLine, 2, 2, "", "Panel3");
  line.Live = true;
  // What the notices under it tell is heard with it.
  line.ReadOn = {kNoticeNames[0], kNoticeNames[1]};
  auto& up = f.AddLabel(kNoticeNames[0], 2, 30, "", "Panel3");
  up.Bold = true;
  up.FontColor = kNavy;
  up.Visible = false;
  auto& down = f.AddLabel(kNoticeNames[1], 2, 42, "", "Panel3");
  down.Bold = true;
  down.FontColor = kPurple;
  down.Visible = false;

  f.AddPanel("Panel2", 232, 112, 72, 56);
  // The つぎへ button below overlaps both answers in Panel2.
  f.AddButton(kYes, 8, 4, 57, 24, "はい", "Panel2").Visible = false;
  f.AddButton(kNo, 8, 30, 57, 24, "いいえ", "Panel2").Visible = false;
  f.AddButton(kNext, 7, 16, 57, 24, "つぎへ", "Panel2").Visible = false;
}

// Replaces the whole line; the notices under it are separate labels.
void Say(Game& g, std::string_view text) { g.form1->SetCaption(kLine, text); }

void SetSpeechInk(Game& g, uint32_t color) { g.form1->SetFontColor(kLine, color); }

void ShowNotice(Game& g, Notice which, std::string_view text) {
  g.form1->SetCaption(NoticeName(which), text);
  g.form1->Show(NoticeName(which));
}

void HideNotices(Game& g) {
  for (const char* n : kNoticeNames) g.form1->Hide(n);
}

void ClearNotices(Game& g) {
  for (const char* n : kNoticeNames) g.form1->SetCaption(n, "");
  HideNotices(g);
}

void BlankNotices(Game& g) {
  // Sets a single space rather than empty, unlike ClearNotices, and leaves the notices' visibility
  // as it is.
  for (const char* n : kNoticeNames) g.form1->SetCaption(n, " ");
}

void ShowAnswers(Game& g, bool withNo) {
  g.form1->Show(kYes);
  // The yes button always shows, and withNo decides the no button, so a yes-only question hides a
  // no left over from before.
  g.form1->SetVisible(kNo, withNo);
}

void HideAnswers(Game& g) {
  g.form1->Hide(kYes);
  g.form1->Hide(kNo);
}

void ShowNext(Game& g) { g.form1->Show(kNext); }
void HideNext(Game& g) { g.form1->Hide(kNext); }
// The meal button reads this to drop clicks while つぎへ waits.
bool NextShowing(const Game& g) { return g.form1->IsVisible(kNext); }

namespace {
void HideBarAndLessons(Game& g) {
  for (const char* b : kBar) g.form1->Hide(b);
  g.form1->Hide(kStudy);
  g.form1->Hide(kExercise);
}
}  // namespace

// Shows only the requested lesson and leaves the other lesson and the work button as they stand.
void ShowCareBar(Game& g, Lesson lesson) {
  for (const char* b : kBar) g.form1->Show(b);
  g.form1->Show(kTalk);
  g.form1->Show(LessonFor(g, lesson));
}

void HideCareBar(Game& g, bool bothLessons) {
  for (const char* b : kBar) g.form1->Hide(b);
  g.form1->Hide(kTalk);
  if (bothLessons) {
    g.form1->Hide(kStudy);
    g.form1->Hide(kExercise);
  } else {
    // Hides only the lesson that the current Night selects.
    g.form1->Hide(LessonFor(g, Lesson::ForTheHour));
  }
}

void ClearCareBar(Game& g) {
  HideCareBar(g);
  g.form1->Hide(kWork);
  g.form1->Hide(kWake);
}

void RestoreCareBar(Game& g) {
  for (const char* b : kBar) g.form1->Show(b);
  g.form1->Show(kTalk);
  // Unlike ShowCareBar, this sets both lessons from Night and also brings back the work button.
  g.form1->SetVisible(kStudy, g.pet.Night == 1);
  g.form1->SetVisible(kExercise, g.pet.Night != 1);
  g.form1->Show(kWork);
}

void SwapLesson(Game& g, bool show) {
  const char* now = LessonFor(g, Lesson::ForTheHour);
  // The lesson not for the current hour is hidden; show decides whether the hour's lesson is
  // shown, and false leaves it as it stands.
  g.form1->Hide(now == kStudy ? kExercise : kStudy);
  if (show) g.form1->Show(now);
}

// During work only the talk button stays, relabelled よぶ; EndWorkBar restores just the work button
// and the かいわ hint.
void ShowWorkBar(Game& g) {
  HideBarAndLessons(g);
  g.form1->Hide(kWork);
  g.form1->Hide(kWake);
  g.form1->Show(kTalk);
  g.form1->SetHint(kTalk, "よぶ");
}

void EndWorkBar(Game& g) {
  g.form1->Show(kWork);
  ResetTalkHint(g);
}

void ResetTalkHint(Game& g) { g.form1->SetHint(kTalk, "かいわ"); }

// Like the work bar, but the talk button and wake button are left as they were.
void ShowVisitBar(Game& g) {
  HideBarAndLessons(g);
  g.form1->Hide(kWork);
}

void ShowTalkButton(Game& g, bool visible) { g.form1->SetVisible(kTalk, visible); }
void ShowWakeButton(Game& g, bool visible) { g.form1->SetVisible(kWake, visible); }
void ShowWorkButton(Game& g, bool visible) { g.form1->SetVisible(kWork, visible); }
void ShowPresentButton(Game& g, bool visible) { g.form1->SetVisible(kPresent, visible); }

}  // namespace mofu
