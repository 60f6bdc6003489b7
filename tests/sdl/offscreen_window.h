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

}  // namespace sdltest
