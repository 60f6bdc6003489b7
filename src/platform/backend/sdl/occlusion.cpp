#include "platform/backend/sdl/occlusion.h"

#include <algorithm>

namespace engine::sdl {

void Occlusion::solve() {
  covers_.clear();
  // From the front-most item back: each is hidden when an opaque item in front holds it.
  for (std::size_t i = items_.size(); i-- > 0;) {
    Item& it = items_[i];
    it.hidden = std::any_of(covers_.begin(), covers_.end(), [&](const PixelRect& c) { return c.contains(it.rect); });
    if (it.opaque && !it.hidden) covers_.push_back(it.rect);
  }
}

}  // namespace engine::sdl
