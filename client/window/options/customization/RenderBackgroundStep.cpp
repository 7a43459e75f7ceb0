/*
 * Walks the ids 1 to the catalog's size in a ring and stops at the first public background; the
 * caller keeps the selection.
 */
#include "window/options/customization/RenderBackgroundStep.h"

#include "data/renderbackground/RenderBackground.h"
#include "data/renderbackground/RenderBackgrounds.h"

namespace render_background_step {

int count(const RenderBackgrounds& backgrounds) { return static_cast<int>(backgrounds._RenderBackgrounds().size()); }

bool choosable(const RenderBackgrounds& backgrounds, int id) {
  const RenderBackground* background = backgrounds.getRenderBackground(wire::Json(id));
  return background != nullptr && background->getPublic();
}

// With three backgrounds of which only 2 is public, a step of +1 from 2 looks at 3, 1 and 2 and
// returns 2. An empty catalog skips the loop and gives 0.
int next(const RenderBackgrounds& backgrounds, int selection, int direction) {
  const int highest = count(backgrounds);
  int id = selection;
  for (int looked = 0; looked < highest; ++looked) {
    id += direction;
    if (id > highest) id = 1;
    if (id < 1) id = highest;
    if (choosable(backgrounds, id)) return id;
  }
  return 0;
}

}  // namespace render_background_step
