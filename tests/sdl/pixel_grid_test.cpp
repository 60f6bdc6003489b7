// Which sprites are drawn pixel for pixel (nearest, on whole pixels) and which filtered.
#include <gtest/gtest.h>

#include "platform/backend/sdl/pixel_grid.h"

namespace {

using engine::sdl::onPixelGrid;

struct Case {
  const char* name;
  SDL_FRect dst;
  bool pixelForPixel;
  float x, y;  // where it lands
};

TEST(PixelGrid, OnlyASpriteAtItsOwnSizeIsPutOnWholePixels) {
  const SDL_Rect src{40, 8, 24, 36};  // where it lies in its page does not matter
  const Case cases[] = {
      {"its own size, centred between pixels", {10.5f, 20.25f, 24, 36}, true, 11, 20},
      {"its own size, a hair off from float rounding", {99.7f, 3.2f, 24.001f, 35.999f}, true, 100, 3},
      {"its own size, off the picture's top left", {-12.4f, -0.6f, 24, 36}, true, -12, -1},
      {"a 720-line screen's art drawn at 0.96", {10.5f, 20.25f, 23.04f, 34.56f}, false, 10.5f, 20.25f},
      {"a tween a little larger", {10.5f, 20.25f, 24.5f, 36.75f}, false, 10.5f, 20.25f},
      {"stretched one way only", {10.5f, 20.25f, 24, 40}, false, 10.5f, 20.25f},
      {"twice its size", {10.5f, 20.25f, 48, 72}, false, 10.5f, 20.25f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto placed = onPixelGrid(c.dst, src);
    EXPECT_EQ(placed.pixelForPixel, c.pixelForPixel);
    EXPECT_FLOAT_EQ(placed.dst.x, c.x);
    EXPECT_FLOAT_EQ(placed.dst.y, c.y);
    // Exactly its pixels' size when put on the grid; as asked otherwise.
    EXPECT_FLOAT_EQ(placed.dst.w, c.pixelForPixel ? 24.0f : c.dst.w);
    EXPECT_FLOAT_EQ(placed.dst.h, c.pixelForPixel ? 36.0f : c.dst.h);
  }
}

}  // namespace
