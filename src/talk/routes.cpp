// Message code -> the function that says it. A group (code / 10) normally
// has one function; a few groups are shared, so routes are code ranges.
#include "talk/routes.h"

#include "talk/care.h"
#include "talk/conversation.h"
#include "talk/groups.h"
#include "talk/meals.h"
#include "talk/talk.h"

namespace mofu {

namespace {

constexpr ClickRoute kClicks[] = {
    {"Mmenu1", [](Game& g) { SelectFood(g, 0); }}, {"Mmenu2", [](Game& g) { SelectFood(g, 1); }},
    {"Mmenu3", [](Game& g) { SelectFood(g, 2); }}, {"Mmenu4", [](Game& g) { SelectFood(g, 3); }},
    {"Mmenu5", [](Game& g) { SelectFood(g, 4); }}, {"Mmenu6", [](Game& g) { SelectFood(g, 5); }},
    {"Mmenu7", [](Game& g) { SelectFood(g, 6); }}, {"Mmenu8", [](Game& g) { SelectFood(g, 7); }},
};

constexpr MouseRoute kMouseDowns[] = {
    {"GohanName", GohanNameMouseDown},
};

constexpr MessageRoute kMessages[] = {
    {0, 9, Group0},
    {10, 19, Group1},
    {20, 29, Group2},
    {30, 33, Group3},  // 34..37 belong to the castle departure
    {38, 39, Group3},
    {40, 41, MealGroup},
    {42, 43, TalkReplyGroup},
    {44, 49, CareReplyGroup},
    {50, 58, QuestionGroup},
    {60, 67, AnswerGroup},
    {68, 69, Watering},
    {70, 79, AnswerGroup},
    {140, 149, WokenGroup},
    {180, 189, Group18},
    {190, 192, CareReplyGroup},
    {193, 193, TalkReplyGroup},
    {194, 199, Listening},
    {200, 209, PresentGroup},
    {250, 259, QuestionGroup},
    {300, 319, AnswerGroup},
    {400, 409, QuestionGroup},
    {410, 419, AnswerGroup},
    {500, 509, QuestionGroup},
    {520, 529, AnswerGroup},
};

}  // namespace

const Routes kTalkRoutes{kClicks, kMouseDowns, kMessages};

}  // namespace mofu
