// The name entry and the user information.
#include <string>

#include "app/gallery.h"
#include "core/game.h"
#include "exchange/nameinput.h"
#include "exchange/userwindow.h"

namespace mofu {

namespace {

const SceneShelf kShelf{
    30, [] {
      std::vector<Scene> s;
      s.push_back(Scene{"nameinput", At(22, 0), [](Game& g) { g.nameInput->EditChanged("Edit1", "たろう"); },
                        [](Game& g) -> Form& { return *g.nameInput; }});
      s.push_back(Scene{"userwindow", At(12, 5), [](Game& g) { g.userWindow->FormShow(); },
                        [](Game& g) -> Form& { return *g.userWindow; }});
      return s;
    }};

}  // namespace

}  // namespace mofu
