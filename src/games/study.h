#pragma once
// べんきょう: the pet asks for the answer to one school question.
#include <array>

#include "core/form.h"

namespace mofu {

class Game;

struct QuizQuestion {
  const char* text;
  std::array<const char*, 4> answers;
  int correct;  // label index 0..3, or kNoAnswer
};

constexpr int kQuizQuestions = 50;
constexpr int kNoAnswer = 6;  // the one question nobody can answer yet

const QuizQuestion& QuizBank(int number);
const char* QuizSubject(int number);
// The question a counter value asks: subjects rotate, each in order.
int QuizQuestionFor(int seed);

class TStudy : public Form {
 public:
  explicit TStudy(Game& g);

  void FormShow() override;
  void MouseDown(const std::string& component, MouseButton button) override;
  void Click(const std::string& component) override;
  bool CloseQuery() override;

  // The picked answer as the close will judge it: -1 nothing, 0..3, 5 わからない.
  int Choice() const { return choice_; }
  int Question() const { return question_; }

 private:
  void Release(int index);
  int QuizResult() const;
  void ApplyResult(int result);

  Game& g_;
  int question_ = 0;
  int correct_ = 0;
  int choice_ = -1;
  int pressed_ = -1;  // label held down, 0..4
  bool scored_ = true;
};

}  // namespace mofu
