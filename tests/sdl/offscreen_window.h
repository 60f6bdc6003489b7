#pragma once
// The SDL front end drawing offscreen at a given picture size, for tests that read pixels.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/backend/sdl/backend.h"

namespace sdltest {

inline std::unique_ptr<engine::sdl::Backend> offscreenBackend(int w, int h) {
  engine::sdl::WindowOptions options;
  options.offscreen = true;
  options.width = w;
  options.height = h;
  std::string error;
  auto b = engine::sdl::Backend::create(options, error);
  EXPECT_TRUE(b) << error;
  return b;
}

// A sprite of a render list, by its name, centred on (x, y).
inline engine::DrawSprite sprite(const char* name, float x, float y, engine::Space space = engine::Space::World) {
  engine::DrawSprite s;
  s.sprite = name;
  s.x = x;
  s.y = y;
  s.space = space;
  return s;
}

}  // namespace sdltest
