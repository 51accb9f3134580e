#pragma once
// The main window's speech area and care bar: the line the pet says, the two
// parameter notices under it, the answer buttons, つぎへ and the buttons of the
// bar. Everything that talks goes through here; nothing else names these
// components.
#include <cstdint>
#include <string_view>

namespace mofu {

class Form;
class Game;

// Adds the components to the main window, in its drawing order.
void BuildCareBar(Form& f);
void BuildSpeechArea(Form& f);

// The speech line. A line break breaks the line on screen.
void Say(Game& g, std::string_view text);
// The line's ink, 0xRRGGBB (0: the window text colour).
void SetSpeechInk(Game& g, uint32_t color);

// The notices under the line: up (navy) and down (purple).
enum class Notice { Up, Down };
// Puts the text into the notice and shows it.
void ShowNotice(Game& g, Notice which, std::string_view text);
// Hides both notices; their texts stay.
void HideNotices(Game& g);
// Empties and hides both (each new line starts without notices).
void ClearNotices(Game& g);
// Blanks both texts and leaves them as they are otherwise (a game window opens).
void BlankNotices(Game& g);

// はい and いいえ.
void ShowAnswers(Game& g, bool withNo);
void HideAnswers(Game& g);

// つぎへ: while it shows, a sequence owns the window.
void ShowNext(Game& g);
void HideNext(Game& g);
bool NextShowing(const Game& g);

// The care bar. Study and exercise share one place: study at night.
enum class Lesson { ForTheHour, Study, Exercise };
// あそぶ, the lesson, ごはん, パラゴン城へ and かいわ shown; the rest as they are.
void ShowCareBar(Game& g, Lesson lesson = Lesson::ForTheHour);
// あそぶ, ごはん, パラゴン城へ, かいわ and both lessons hidden, or only the
// lesson for the hour.
void HideCareBar(Game& g, bool bothLessons = true);
// Every button of the bar hidden, おしごと and おこす too.
void ClearCareBar(Game& g);
// After a sequence: the bar, おしごと and the lesson for the hour, the other lesson hidden.
void RestoreCareBar(Game& g);
// Day and night swap the lessons; the new one shows only when `show`.
void SwapLesson(Game& g, bool show);
// Work mode: only よぶ is left.
void ShowWorkBar(Game& g);
// Back from work mode: おしごと again, and よぶ is かいわ again (shown or not).
void EndWorkBar(Game& g);
// よぶ is かいわ again, shown or not.
void ResetTalkHint(Game& g);
// A friend visits at home: only かいわ is left, for the friend's next line.
void ShowVisitBar(Game& g);
void ShowTalkButton(Game& g, bool visible);  // かいわ / よぶ
void ShowWakeButton(Game& g, bool visible);  // おこす
void ShowWorkButton(Game& g, bool visible);  // おしごと
void ShowPresentButton(Game& g, bool visible);

}  // namespace mofu
