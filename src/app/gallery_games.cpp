// The game windows: before the start, under way, at the end.
#include <string>

#include "app/gallery.h"
#include "core/game.h"
#include "games/cards.h"
#include "games/minigames.h"
#include "games/running.h"
#include "games/study.h"

namespace mofu {

namespace {

// GalleryScenes walks the shelves by ascending rank, so these game scenes follow the version
// window (rank 35) and come before the journey (rank 60). The lambda runs only when that list is
// built, not when the shelf registers.
const SceneShelf kShelf{50, [] {
                          std::vector<Scene> s;
                          // Each picker hands main the game form whose widget is synced, checked
                          // for texts that do not fit, and shot after setUp.
                          auto study = [](Game& g) -> Form& { return *g.study; };
                          auto cards = [](Game& g) -> Form& { return *g.cards; };
                          auto running = [](Game& g) -> Form& { return *g.running; };
                          s.push_back(Scene{"study", At(19, 0), [](Game& g) { OpenStudy(g); }, study});
                          s.push_back(Scene{"study-studykun", At(19, 0),
                                            [](Game& g) {
                                              // The item bit goes in before OpenStudy, so the
                                              // window opens with the pet already owning it.
                                              g.pet.Items |= kItemStudyKun;
                                              OpenStudy(g);
                                            },
                                            study});
                          for (int ticks : {0, 60, 400})
                            s.push_back(Scene{"cards-" + std::to_string(ticks), At(15, 0),
                                              [ticks](Game& g) {
                                                OpenCards(g);
                                                // The loop stops as soon as CardsOpen goes false, so
                                                // the 400-tick scene never fires the timer at a
                                                // closed game and shows whatever the last tick left.
                                                for (int i = 0; i < ticks && g.pet.CardsOpen; ++i)
                                                  g.cards->TimerFired("Timer1");
                                              },
                                              cards});
                          for (int steps : {0, 8, 40})
                            s.push_back(Scene{"running-" + std::to_string(steps), At(15, 0),
                                              [steps](Game& g) {
                                                OpenRunning(g);
                                                // With zero steps the window is shot as OpenRunning
                                                // left it. Otherwise SpeedButton1 is clicked once
                                                // and each timer fire is one step, stopping early
                                                // when ExerciseOpen goes false.
                                                if (steps == 0) return;
                                                g.running->Click("SpeedButton1");
                                                for (int i = 0; i < steps && g.pet.ExerciseOpen; ++i)
                                                  g.running->TimerFired("Timer1");
                                              },
                                              running});
                          return s;
                        }};

}  // namespace

}  // namespace mofu
