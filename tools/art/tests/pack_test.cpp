#include <gtest/gtest.h>

#include <random>

#include "pack.h"

namespace {

struct Rect {
  int page, x0, y0, x1, y1;
};

// Checks the two properties the renderer relies on: every sprite lies inside its page,
// and padded sprites never overlap (so filtering never reads a neighbour).
void checkPacking(const std::vector<art::PackItem>& items, const art::PackResult& r, int page, int pad) {
  ASSERT_EQ(r.placements.size(), items.size());
  std::vector<Rect> rects;
  for (size_t i = 0; i < items.size(); ++i) {
    const auto& p = r.placements[i];
    ASSERT_GE(p.page, 0);
    ASSERT_LT(p.page, static_cast<int>(r.pages.size()));
    const auto& ps = r.pages[p.page];
    EXPECT_GE(p.x - pad, 0) << i;
    EXPECT_GE(p.y - pad, 0) << i;
    EXPECT_LE(p.x + items[i].w + pad, ps.w) << i;
    EXPECT_LE(p.y + items[i].h + pad, ps.h) << i;
    if (items[i].w + 2 * pad <= page && items[i].h + 2 * pad <= page) {
      EXPECT_LE(ps.w, page);
      EXPECT_LE(ps.h, page);
    }
    rects.push_back({p.page, p.x - pad, p.y - pad, p.x + items[i].w + pad, p.y + items[i].h + pad});
  }
  for (size_t a = 0; a < rects.size(); ++a)
    for (size_t b = a + 1; b < rects.size(); ++b) {
      const Rect &A = rects[a], &B = rects[b];
      bool overlap = A.page == B.page && A.x0 < B.x1 && B.x0 < A.x1 && A.y0 < B.y1 && B.y0 < A.y1;
      EXPECT_FALSE(overlap) << "items " << a << " and " << b;
    }
}

TEST(Pack, ManyMixedSizesNeitherOverlapNorLeaveThePage) {
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> small(8, 300), big(300, 900);
  std::vector<art::PackItem> items;
  for (int i = 0; i < 400; ++i) items.push_back({small(rng), small(rng)});
  for (int i = 0; i < 12; ++i) items.push_back({big(rng), big(rng)});
  art::PackResult r = art::packRects(items, 1024, 2);
  checkPacking(items, r, 1024, 2);
  EXPECT_GT(r.pages.size(), 1u);  // that much cannot fit on one page
}

TEST(Pack, OversizedSpriteGetsAPageOfItsOwn) {
  // The room background is wider than a page.
  std::vector<art::PackItem> items = {{100, 100}, {2667, 1500}, {50, 60}};
  art::PackResult r = art::packRects(items, 2048, 2);
  checkPacking(items, r, 2048, 2);
  int bgPage = r.placements[1].page;
  EXPECT_NE(r.placements[0].page, bgPage);
  EXPECT_NE(r.placements[2].page, bgPage);
  EXPECT_EQ(r.pages[bgPage].w, 2667 + 4);
  EXPECT_EQ(r.pages[bgPage].h, 1500 + 4);
}

TEST(Pack, ExactFitAndTrimmedPage) {
  // Four quarter-page tiles fill a page exactly; a fifth needs a second page, trimmed to
  // it both ways.
  std::vector<art::PackItem> items(5, art::PackItem{508, 508});
  art::PackResult r = art::packRects(items, 1024, 2);
  checkPacking(items, r, 1024, 2);
  ASSERT_EQ(r.pages.size(), 2u);
  EXPECT_EQ(r.pages[0].w, 1024);
  EXPECT_EQ(r.pages[1].w, 512);
  EXPECT_EQ(r.pages[1].h, 512);
}

TEST(Pack, AFewPicturesGetAPageNearTheirOwnArea) {
  // A character's looks: a row of walking frames and a few stills. Packed across the whole
  // page width they would leave half of their trimmed page empty.
  std::vector<art::PackItem> items(10, art::PackItem{90, 140});
  items.push_back({90, 160});
  items.push_back({130, 60});
  art::PackResult r = art::packRects(items, 1024, 2);
  checkPacking(items, r, 1024, 2);
  ASSERT_EQ(r.pages.size(), 1u);
  long long own = 0;
  for (const art::PackItem& i : items) own += static_cast<long long>(i.w + 4) * (i.h + 4);
  EXPECT_LE(static_cast<long long>(r.pages[0].w) * r.pages[0].h, own * 5 / 4);
}

}  // namespace
