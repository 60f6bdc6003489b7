#pragma once
// The SDL front end with no window, the game's art loaded: what the screen tests draw with.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/backend/sdl/backend.h"
#include "sdl/test_support.h"

class OffscreenBackend : public ::testing::Test {
 protected:
  void SetUp() override {
    sdltest::useDummyDrivers();
    engine::sdl::WindowOptions wo;
    wo.offscreen = true;
    std::string error;
    backend_ = engine::sdl::Backend::create(wo, error);
    ASSERT_TRUE(backend_) << error;
    ASSERT_TRUE(backend_->loadAssets(HOSPITAL_ASSETS_DIR, error)) << error;
  }
  std::unique_ptr<engine::sdl::Backend> backend_;
};
