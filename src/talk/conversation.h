#pragma once
// The かいわ button (labelled よぶ in work mode).
#include <string>
#include <string_view>

namespace mofu {

class Game;
struct Pet;

void KaiwaButtonClick(Game& g);

// Codes 42, 43 and 193: the button's own replies.
void TalkReplyGroup(Game& g, int code);
// The pet's questions: 50..58, 250..259, 400..409, 500..509.
void QuestionGroup(Game& g, int code);
// Replies to the answers: 60..67, 70..79, 300..311, 410..418, 520..526.
void AnswerGroup(Game& g, int code);

// A line with the pet's placeholders filled: {name}, {day}, {wrongday},
// {weekday}, {nextweekday}.
std::string FillLine(const Pet& p, std::string_view line);

}  // namespace mofu
