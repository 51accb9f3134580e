// Message code -> the function that says it. A group (code / 10) normally
// has one function; a few groups are shared by subsystems, so routes are code
// ranges. Codes with no route say nothing.
#include "talk/care.h"
#include "talk/conversation.h"
#include "talk/groups.h"
#include "talk/meals.h"
#include "talk/talk.h"
#include "world/journey.h"
#include "world/visits.h"

namespace mofu {

namespace {

struct Route {
  int first, last;  // codes first..last
  MessageGroup fn;
};

constexpr Route kRoutes[] = {
    {40, 41, MealGroup},
    {42, 43, TalkReplyGroup},
    {44, 49, CareReplyGroup},
    {50, 58, QuestionGroup},
    {60, 67, AnswerGroup},
    {70, 79, AnswerGroup},
    {140, 149, WokenGroup},
    {34, 37, DepartureGroup},
    {59, 59, DepartureGroup},
    {160, 169, HomecomingGroup},
    {0, 9, Group0},
    {10, 19, Group1},
    {20, 29, Group2},
    {30, 39, Group3},
    {68, 69, Watering},
    {80, 89, Group8},
    {90, 139, AwayVisitGroup},
    {150, 159, AwayVisitGroup},
    {590, 649, HomeVisitGroup},
    {170, 179, Group17},
    {180, 189, Group18},
    {194, 199, Listening},
    {190, 192, CareReplyGroup},
    {193, 193, TalkReplyGroup},
    {200, 209, PresentGroup},
    {250, 259, QuestionGroup},
    {300, 319, AnswerGroup},
    {400, 409, QuestionGroup},
    {410, 419, AnswerGroup},
    {500, 509, QuestionGroup},
    {520, 529, AnswerGroup},
};

}  // namespace

MessageGroup GroupFor(int code) {
  for (const Route& r : kRoutes)
    if (code >= r.first && code <= r.last) return r.fn;
  return nullptr;
}

}  // namespace mofu
