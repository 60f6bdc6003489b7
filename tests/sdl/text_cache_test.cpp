// Rendered labels stay within a bounded size whatever their text: a damaged text, however
// long, renders no larger than a label may be drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/backend/sdl/text_cache.h"
#include "test_support.h"

namespace {

using engine::sdl::TextCache;

class TextCacheSize : public testing::Test {
 protected:
  void SetUp() override {
    sdltest::useDummyDrivers();
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    target_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(target_);
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
  }
  void TearDown() override {
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(target_);
    SDL_Quit();
  }
  SDL_Surface* target_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  engine::sdl::FontLibrary fonts_;
};

TEST_F(TextCacheSize, ALabelOfAnyTextRendersWithinTheMostALabelMayTake) {
  constexpr int kMost = TextCache::kMostLabelPixels;
  std::string words, ideographs;
  for (int i = 0; i < 20000; ++i) words += "word ";
  for (int i = 0; i < 1000; ++i) ideographs += "\xe5\x8c\xbb";  // one ideograph, three bytes
  struct Case {
    const char* what;
    std::string text;
    int wrapWidth;
  } cases[] = {
      {"one line far wider than any screen", std::string(3000, 'W'), 0},
      {"a line of ideographs, three bytes each", ideographs, 0},
      {"thousands of wrapped lines", words, 400},
      {"thousands of empty lines", std::string(20000, '\n'), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TextCache cache(renderer_, fonts_);
    const TextCache::Label& label = cache.get(c.text, "ja", 40, false, c.wrapWidth);
    ASSERT_FALSE(label.lines.empty());
    int widest = 0, height = 0;
    for (const TextCache::Line& line : label.lines) {
      widest = std::max(widest, line.w);
      height += std::max(line.h, 40);
    }
    EXPECT_LE(widest, kMost);
    EXPECT_LE(height, kMost);
    EXPECT_LE(cache.pixels(), static_cast<std::size_t>(kMost) * kMost);
  }
  // What fits is drawn: a long line is cut at the width, not dropped.
  TextCache cache(renderer_, fonts_);
  const TextCache::Label& wide = cache.get(std::string(3000, 'W'), "en", 40, false);
  ASSERT_EQ(wide.lines.size(), 1u);
  EXPECT_NE(wide.lines[0].texture, nullptr);
  EXPECT_GT(wide.lines[0].w, kMost * 9 / 10);
}

}  // namespace
