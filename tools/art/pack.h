#pragma once
// Packs rectangles into atlas pages (skyline, bottom-left), keeping a transparent
// gap between neighbours so linear filtering never picks up a neighbour's pixels.
#include <vector>

namespace art {

struct PackItem {
  int w = 0, h = 0;  // sprite size without padding
};

struct Placement {
  int page = 0;
  int x = 0, y = 0;  // top-left of the sprite's own pixels (padding lies around it)
};

struct PageSize {
  int w = 0, h = 0;
};

struct PackResult {
  std::vector<Placement> placements;  // same order as the items
  std::vector<PageSize> pages;        // trimmed to what is used
};

// A sprite larger than a page gets a page of its own, sized to fit it.
PackResult packRects(const std::vector<PackItem>& items, int pageSize, int padding);

}  // namespace art
