// The version window.
#include <string>

#include "app/gallery.h"
#include "core/game.h"
#include "program/tform2.h"

namespace mofu {

namespace {

const SceneShelf kShelf{
    35, [] {
      std::vector<Scene> s;
      // The empty setUp shows the version window just as loading the saved pet and FirstShow leave
      // it.
      s.push_back(Scene{"version", At(12, 5), [](Game&) {}, [](Game& g) -> Form& { return *g.form2; }});

      return s;
    }};

}  // namespace

}  // namespace mofu
