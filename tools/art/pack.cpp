#include "pack.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace art {
namespace {

struct Skyline {
  struct Seg {
    int x, y, w;
  };
  int width, height;
  std::vector<Seg> segs;
  int usedHeight = 0, usedWidth = 0;

  Skyline(int w, int h) : width(w), height(h), segs{{0, 0, w}} {}

  // Lowest y at which a w x h box can sit starting at segment i, or -1.
  int fitAt(size_t i, int w, int h) const {
    int x = segs[i].x;
    if (x + w > width) return -1;
    int y = 0, left = w;
    for (size_t j = i; left > 0; ++j) {
      if (j >= segs.size()) return -1;
      y = std::max(y, segs[j].y);
      left -= segs[j].w;
    }
    return y + h <= height ? y : -1;
  }

  bool insert(int w, int h, int& outX, int& outY) {
    int bestY = std::numeric_limits<int>::max(), bestX = 0;
    size_t bestI = segs.size();
    for (size_t i = 0; i < segs.size(); ++i) {
      int y = fitAt(i, w, h);
      if (y >= 0 && (y < bestY || (y == bestY && segs[i].x < bestX))) {
        bestY = y;
        bestX = segs[i].x;
        bestI = i;
      }
    }
    if (bestI == segs.size()) return false;
    // Replace the covered span with one raised segment.
    Seg raised{bestX, bestY + h, w};
    std::vector<Seg> next;
    for (const Seg& s : segs) {
      int s0 = s.x, s1 = s.x + s.w, c0 = bestX, c1 = bestX + w;
      if (s1 <= c0 || s0 >= c1) {
        next.push_back(s);
        continue;
      }
      if (s0 < c0) next.push_back({s0, s.y, c0 - s0});
      if (s0 <= c0) next.push_back(raised);
      if (s1 > c1) next.push_back({c1, s.y, s1 - c1});
    }
    // Merge equal heights so the search stays short.
    segs.clear();
    for (const Seg& s : next) {
      if (!segs.empty() && segs.back().y == s.y)
        segs.back().w += s.w;
      else
        segs.push_back(s);
    }
    outX = bestX;
    outY = bestY;
    usedHeight = std::max(usedHeight, bestY + h);
    usedWidth = std::max(usedWidth, bestX + w);
    return true;
  }
};

// Packs the items, in `order`, on pages `pageW` wide and `pageSize` high.
PackResult packOn(const std::vector<PackItem>& items, const std::vector<size_t>& order, int pageW, int pageSize,
                  int padding) {
  PackResult result;
  result.placements.resize(items.size());
  std::vector<Skyline> pages;
  std::vector<bool> solo;  // a page holding one oversized sprite
  for (size_t idx : order) {
    int w = items[idx].w + 2 * padding, h = items[idx].h + 2 * padding;
    int x = 0, y = 0;
    bool placed = false;
    if (w > pageSize || h > pageSize) {
      pages.emplace_back(w, h);
      solo.push_back(true);
      pages.back().insert(w, h, x, y);
      result.placements[idx] = {static_cast<int>(pages.size() - 1), x + padding, y + padding};
      continue;
    }
    for (size_t p = 0; p < pages.size() && !placed; ++p) {
      if (solo[p]) continue;
      if (pages[p].insert(w, h, x, y)) {
        result.placements[idx] = {static_cast<int>(p), x + padding, y + padding};
        placed = true;
      }
    }
    if (!placed) {
      pages.emplace_back(pageW, pageSize);
      solo.push_back(false);
      if (!pages.back().insert(w, h, x, y)) return {};  // wider than the page
      result.placements[idx] = {static_cast<int>(pages.size() - 1), x + padding, y + padding};
    }
  }
  // A page that is not full is cut to what it holds (the last one, and the first scene's).
  for (size_t p = 0; p < pages.size(); ++p) {
    int w = pages[p].width, h = pages[p].usedHeight;
    if (!solo[p]) w = std::min(pageSize, (pages[p].usedWidth + 3) / 4 * 4), h = std::min(pageSize, (h + 3) / 4 * 4);
    result.pages.push_back({w, h});
  }
  return result;
}

}  // namespace

PackResult packRects(const std::vector<PackItem>& items, int pageSize, int padding) {
  std::vector<size_t> order(items.size());
  std::iota(order.begin(), order.end(), 0);
  // Tall first, then wide: the classic order for skyline packing.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    if (items[a].h != items[b].h) return items[a].h > items[b].h;
    return items[a].w > items[b].w;
  });
  PackResult best = packOn(items, order, pageSize, pageSize, padding);
  if (best.pages.size() != 1 || items.empty()) return best;
  // What fits one page may fit a smaller one: a few pictures packed across the whole width
  // leave most of their trimmed page empty, and a page's every pixel is held while shown.
  auto area = [](const PackResult& r) { return static_cast<long long>(r.pages[0].w) * r.pages[0].h; };
  int widest = 0;
  for (const PackItem& item : items) widest = std::max(widest, item.w + 2 * padding);
  for (int w = widest; w < pageSize; w += 4) {
    PackResult narrower = packOn(items, order, w, pageSize, padding);
    if (narrower.pages.size() == 1 && area(narrower) < area(best)) best = std::move(narrower);
  }
  return best;
}

}  // namespace art
