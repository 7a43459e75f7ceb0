#pragma once
// Stepping a render background selection through the catalog's public backgrounds.
class RenderBackgrounds;

namespace render_background_step {

// The number of render backgrounds: a selection is held within 0 … this.
int count(const RenderBackgrounds& backgrounds);
// Whether id names a background of the catalog that players may choose.
bool choosable(const RenderBackgrounds& backgrounds, int id);
// The next public background after selection (direction +1) or before it (-1), wrapping from
// the highest id to 1 and from 1 to the highest; each id is looked at once, and 0 comes back
// when no background is public.
int next(const RenderBackgrounds& backgrounds, int selection, int direction);

}  // namespace render_background_step
