// The atlas pages: the density the picture needs, pages that go up in the background while
// sprites on them are already drawn, and pages that fail to decode.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/backend/sdl/atlas_loader.h"
#include "platform/backend/sdl/backend.h"
#include "offscreen_window.h"
#include "test_support.h"

namespace {

using engine::DrawSprite;
using engine::RenderList;
using sdltest::Rgb;

void writePng(const std::string& path, int w, int h, Uint32 argb) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(s, nullptr);
  SDL_FillRect(s, nullptr, argb);
  ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(s);
}

// Both sets draw "box" and "other" 2 x 2 world units large (96 px at 720 lines): the full
// set from red and blue pages of 200 px, the half set from green and white pages of 100 px.
void writeTwoDensities(const sdltest::TempDir& dir) {
  writePng(dir.file("atlas0.png"), 200, 200, 0xFFFF0000);
  writePng(dir.file("atlas1.png"), 200, 200, 0xFF0000FF);
  writePng(dir.file("half0.png"), 100, 100, 0xFF00FF00);
  writePng(dir.file("half1.png"), 100, 100, 0xFFFFFFFF);
  std::ofstream(dir.file("manifest.json")) << R"({
    "pixels_per_unit": 100, "atlases": ["atlas0.png", "atlas1.png"],
    "sprites": {"box": {"atlas": 0, "x": 0, "y": 0, "w": 200, "h": 200},
                "other": {"atlas": 1, "x": 0, "y": 0, "w": 200, "h": 200}},
    "animations": {},
    "half_density": {"pixels_per_unit": 50, "atlases": ["half0.png", "half1.png"],
      "sprites": {"box": {"atlas": 0, "x": 0, "y": 0, "w": 100, "h": 100, "ppu": 50},
                  "other": {"atlas": 1, "x": 0, "y": 0, "w": 100, "h": 100, "ppu": 50}}}
  })";
}

DrawSprite at(const char* name, float x) {
  DrawSprite s;
  s.sprite = name;
  s.x = x;
  return s;
}

constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255}, kBlack{0, 0, 0};

class Atlas : public testing::Test {
 protected:
  void SetUp() override {
    sdltest::useDummyDrivers();
    writeTwoDensities(dir_);
  }
  // The colours under the centres of a sprite at world x -3 and one at x 3.
  std::vector<Rgb> shoot(engine::sdl::Backend& b, int w, int h) {
    RenderList list;
    list.clearColor = engine::Rgba{0, 0, 0, 1};
    list.worldSprites = {at("box", -3), at("other", 3)};
    std::string error;
    const std::string png = dir_.file("shot.png");
    EXPECT_TRUE(b.renderToPng(list, png, error)) << error;
    sdltest::Picture pic(png);
    const int unit = h / 15;  // a world unit in pixels: the camera shows 15 units' height
    return {pic.at(w / 2 - 3 * unit, h / 2), pic.at(w / 2 + 3 * unit, h / 2), pic.at(w / 2 - 3 * unit + unit + 4, h / 2)};
  }
  sdltest::TempDir dir_;
};

void expectColour(const Rgb& got, const Rgb& want, const char* what) {
  EXPECT_NEAR(got.r, want.r, 12) << what;
  EXPECT_NEAR(got.g, want.g, 12) << what;
  EXPECT_NEAR(got.b, want.b, 12) << what;
}

TEST_F(Atlas, ThePictureSizeChoosesTheDensityAndEitherWayTheSpritesKeepTheirSize) {
  struct Case {
    const char* name;
    int w, h;
    bool inBackground;
    Rgb box, other;
  };
  const Case cases[] = {
      {"720 lines: the half-density pages", 1280, 720, false, kGreen, kWhite},
      {"720 lines, loading in the background", 1280, 720, true, kGreen, kWhite},
      {"750 lines still make do with half", 1334, 750, false, kGreen, kWhite},
      {"1080 lines: the full pages", 1920, 1080, false, kRed, kBlue},
      {"1080 lines, loading in the background", 1920, 1080, true, kRed, kBlue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto b = sdltest::offscreenBackend(c.w, c.h);
    ASSERT_TRUE(b);
    std::string error;
    ASSERT_TRUE(b->loadAssets(dir_.path(), error, c.inBackground)) << error;
    // Drawn at once: a sprite whose page is not up yet waits for it.
    const std::vector<Rgb> got = shoot(*b, c.w, c.h);
    expectColour(got[0], c.box, "box");
    expectColour(got[1], c.other, "other");
    expectColour(got[2], kBlack, "right of the box: it is one unit wide each side of its centre");
    engine::InputBatch batch;
    b->pollEvents(batch);
    EXPECT_TRUE(b->assetsLoaded());
  }
}

TEST_F(Atlas, AWindowThatGrowsPastHalfDensityTakesTheFullPages) {
  auto b = sdltest::offscreenBackend(1280, 720);
  ASSERT_TRUE(b);
  std::string error;
  ASSERT_TRUE(b->loadAssets(dir_.path(), error)) << error;
  engine::InputBatch batch;
  for (const auto& [w, h, box] : {std::tuple{1280, 740, kGreen}, std::tuple{1920, 1080, kRed}, std::tuple{1280, 720, kRed}}) {
    SCOPED_TRACE(testing::Message() << w << " x " << h);
    SDL_SetWindowSize(b->window(), w, h);
    b->pollEvents(batch);
    expectColour(shoot(*b, w, h)[0], box, "box");
  }
}

TEST_F(Atlas, APageThatFailsToDecodeLeavesOnlyItsOwnSpritesUndrawn) {
  // A PNG header with nothing after it: readable sizes, no pixels.
  std::ifstream good(dir_.file("half1.png"), std::ios::binary);
  std::string head(33, '\0');
  good.read(head.data(), 33);
  std::ofstream(dir_.file("half1.png"), std::ios::binary) << head;

  auto synchronous = sdltest::offscreenBackend(1280, 720);
  ASSERT_TRUE(synchronous);
  std::string error;
  EXPECT_FALSE(synchronous->loadAssets(dir_.path(), error));
  EXPECT_NE(error.find("half1.png"), std::string::npos) << error;

  auto background = sdltest::offscreenBackend(1280, 720);
  ASSERT_TRUE(background);
  ASSERT_TRUE(background->loadAssets(dir_.path(), error, true)) << error;
  const std::vector<Rgb> got = shoot(*background, 1280, 720);
  expectColour(got[0], kGreen, "the box's page is whole");
  expectColour(got[1], kBlack, "the broken page draws nothing");
}

TEST(AtlasLoader, HandsOverEachPageOnceInWhateverOrderTheyAreAskedFor) {
  sdltest::useDummyDrivers();
  sdltest::TempDir dir;
  const std::vector<int> widths{30, 20, 10};
  std::vector<std::string> paths;
  for (size_t i = 0; i < widths.size(); ++i) {
    paths.push_back(dir.file("page" + std::to_string(i) + ".png"));
    writePng(paths.back(), widths[i], 5, 0xFF336699);
  }
  paths.push_back(dir.file("missing.png"));
  engine::sdl::AtlasLoader loader(paths);
  for (size_t i : {2u, 0u, 1u}) {
    engine::sdl::AtlasLoader::Decoded d = loader.take(i);
    ASSERT_NE(d.surface, nullptr) << d.error;
    EXPECT_EQ(d.surface->w, widths[i]) << "page " << i;
    loader.giveBack(d.surface);
    EXPECT_FALSE(loader.ready(i)) << "page " << i << " is handed over once";
  }
  EXPECT_EQ(loader.take(0).surface, nullptr);
  engine::sdl::AtlasLoader::Decoded missing = loader.take(3);
  EXPECT_EQ(missing.surface, nullptr);
  EXPECT_NE(missing.error.find("missing.png"), std::string::npos) << missing.error;
}

TEST(AtlasLoader, APageAskedForComesWhileAnotherIsStillHeldAndTheRestFollowOnceGivenBack) {
  sdltest::useDummyDrivers();
  sdltest::TempDir dir;
  std::vector<std::string> paths;
  for (int i = 0; i < 3; ++i) {
    paths.push_back(dir.file("page" + std::to_string(i) + ".png"));
    writePng(paths.back(), 10 + i, 5, 0xFF336699);
  }
  engine::sdl::AtlasLoader loader(paths);
  engine::sdl::AtlasLoader::Decoded held = loader.take(0);
  ASSERT_NE(held.surface, nullptr) << held.error;
  // The thread waits for page 0's pixels, but not when the taker asks for a page itself.
  engine::sdl::AtlasLoader::Decoded asked = loader.take(2);
  ASSERT_NE(asked.surface, nullptr) << asked.error;
  EXPECT_EQ(asked.surface->w, 12);
  loader.giveBack(asked.surface);
  loader.giveBack(held.surface);
  engine::sdl::AtlasLoader::Decoded last = loader.take(1);
  ASSERT_NE(last.surface, nullptr) << last.error;
  EXPECT_EQ(last.surface->w, 11);
  loader.giveBack(last.surface);
}

}  // namespace
