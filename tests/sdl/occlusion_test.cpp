// Which items of a picture an opaque item in front of them hides entirely.
#include "platform/backend/sdl/occlusion.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::sdl::Occlusion;
using engine::sdl::PixelRect;

// What the tests feed to Occlusion: a rectangle and whether it covers what lies behind it. Items
// are added in drawing order, solve() works out the result, and hidden(i) then answers for the
// i-th item added.
struct Item {
  PixelRect rect;
  bool opaque;
};

// The hidden list runs parallel to items, one answer per item.
struct Case {
  const char* name;
  std::vector<Item> items;  // in drawing order
  std::vector<bool> hidden;
};

TEST(Occlusion, AnItemIsHiddenOnlyWhenOpaqueArtInFrontHoldsAllOfIt) {
  const PixelRect screen{0, 0, 100, 100}, middle{20, 20, 80, 80}, left{0, 0, 50, 100};
  const Case cases[] = {
      {"inside opaque art drawn after it", {{middle, false}, {screen, true}}, {true, false}},
      {"inside see-through art drawn after it", {{middle, false}, {screen, false}}, {false, false}},
      {"inside opaque art drawn before it", {{screen, true}, {middle, false}}, {false, false}},
      {"partly outside the opaque art", {{screen, false}, {middle, true}}, {false, false}},
      {"an edge shared with the opaque art still counts as inside", {{left, false}, {screen, true}}, {true, false}},
      {"hidden opaque art hides what lies under it too", {{middle, false}, {middle, true}, {screen, true}}, {true, true, false}},
  };
  // One object serves all the cases, so clear() must drop the items and answers of the case
  // before.
  Occlusion o;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    o.clear();
    for (const Item& it : c.items) o.add(it.rect, it.opaque);
    // Runs after the last add, since an item can be hidden by one that comes later.
    o.solve();
    // Guards the loop below, which indexes by the expected count.
    ASSERT_EQ(o.size(), c.hidden.size());
    for (std::size_t i = 0; i < c.hidden.size(); ++i) EXPECT_EQ(o.hidden(i), c.hidden[i]) << "item " << i;
  }
}

}  // namespace
