// The sprites of an art manifest: damaged numbers found by the manifest's fuzz target are
// refused in one line naming the file and the sprite, instead of being converted out of range.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "platform/backend/sdl/backend.h"
#include "test_support.h"

namespace {

class Manifest : public testing::Test {
 protected:
  void SetUp() override {
    sdltest::useDummyDrivers();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(IMG_SavePNG(s, dir_.file("atlas0.png").c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
    engine::sdl::WindowOptions options;
    options.offscreen = true;
    std::string error;
    backend_ = engine::sdl::Backend::create(options, error);
    ASSERT_TRUE(backend_) << error;
  }
  // The refusal of a manifest of one atlas and this sprite, or "" when it loads.
  std::string refusal(const std::string& sprite, const std::string& atlases = R"(["atlas0.png"])") {
    std::ofstream(dir_.file("manifest.json"), std::ios::trunc) << R"({"atlases": )" << atlases << R"(, "sprites": {"s": )" << sprite << "}}";
    std::string error;
    return backend_->loadAssets(dir_.path(), error) ? "" : error;
  }
  sdltest::TempDir dir_;
  std::unique_ptr<engine::sdl::Backend> backend_;
};

TEST_F(Manifest, ASpriteWhoseNumbersDoNotFitIsRefusedWithItsName) {
  struct Case {
    const char* sprite;
    const char* refusal;
  } cases[] = {
      {R"({"atlas": 3.3e126, "x": 0, "y": 0, "w": 8, "h": 8})", "s: no atlas 3.3e+126"},
      {R"({"atlas": 1, "x": 0, "y": 0, "w": 8, "h": 8})", "s: no atlas 1"},
      {R"({"atlas": 0, "x": 1e10, "y": 0, "w": 8, "h": 8})", "s: x is not a whole number of pixels"},
      {R"({"atlas": 0, "x": 0, "y": 0, "w": 8.5, "h": 8})", "s: w is not a whole number of pixels"},
      {R"({"atlas": 0, "x": 0, "y": -1, "w": 8, "h": 8})", "s: y is not a whole number of pixels"},
      {R"({"atlas": 0, "x": 2147483647, "y": 0, "w": 1, "h": 8})", "s: rectangle outside its atlas"},
      {R"({"atlas": 0, "x": 0, "y": 0, "w": 8, "h": 8, "ppu": 0})", "s: ppu must be positive"},
  };
  for (const auto& c : cases) EXPECT_EQ(refusal(c.sprite), dir_.file("manifest.json") + ": " + c.refusal) << c.sprite;
  EXPECT_EQ(refusal(R"({"atlas": 0, "x": 56, "y": 24, "w": 8, "h": 8})"), "") << "a sprite in the atlas's corner loads";
}

TEST_F(Manifest, AnAtlasThatIsNoFileIsRefusedBeforeItIsRead) {
  ASSERT_EQ(::mkfifo(dir_.file("fifo.png").c_str(), 0600), 0);
  const std::string sprite = R"({"atlas": 0, "x": 0, "y": 0, "w": 8, "h": 8})";
  EXPECT_EQ(refusal(sprite, R"(["fifo.png"])"), dir_.file("manifest.json") + ": " + dir_.file("fifo.png") + ": not a regular file");
  EXPECT_EQ(refusal(sprite, R"(["atlas0.png\u0000x"])"), dir_.file("manifest.json") + ": an atlas name that is no file name: atlas0.png\\x00x");
}

// Under the leak sanitizer: SDL's error text, made on the thread that decoded the atlas.
TEST_F(Manifest, ScreenDensitiesThatNameNoDensityOrComeOutOfOrderAreRefused) {
  const std::string sets[] = {
      R"("screen_densities": {"pixels_per_unit": 48})",
      R"("screen_densities": [{"atlases": []}])",
      R"("screen_densities": [{"pixels_per_unit": 48.5}])",
      R"("screen_densities": [{"pixels_per_unit": 1000000000000}])",
      R"("screen_densities": [{"pixels_per_unit": 72}, {"pixels_per_unit": 48}])",
  };
  for (const std::string& set : sets) {
    SCOPED_TRACE(set);
    std::ofstream(dir_.file("manifest.json"), std::ios::trunc)
        << R"({"atlases": ["atlas0.png"], "sprites": {}, )" << set << "}";
    std::string error;
    EXPECT_FALSE(backend_->loadAssets(dir_.path(), error));
    EXPECT_NE(error.find(dir_.file("manifest.json") + ": screen_densities"), std::string::npos) << error;
  }
}

TEST_F(Manifest, AnAtlasThatIsMissingIsRefusedByName) {
  EXPECT_NE(refusal(R"({"atlas": 0, "x": 0, "y": 0, "w": 8, "h": 8})", R"(["missing.png"])").find(dir_.file("missing.png") + ": "), std::string::npos);
}

}  // namespace
