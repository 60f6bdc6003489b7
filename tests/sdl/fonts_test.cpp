// The font library keeps one font per face and resizes it: a face drawn at one size and
// then at another must draw each exactly as a face opened at that size alone would.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/backend/sdl/fonts.h"
#include "test_support.h"

namespace {

using engine::sdl::FontFace;
using engine::sdl::FontLibrary;

// One rendered text reduced to its size and alpha bytes, so that two renderings can be compared
// exactly. The tests fetch fonts from a FontLibrary, and draw() turns them into this form; w stays
// 0 when nothing could be drawn.
struct Drawn {
  int w = 0, h = 0;
  std::vector<std::uint8_t> alpha;
};

// Returns an empty Drawn when the font or the rendering fails, so callers must check the width
// before trusting a comparison: two failures would compare equal.
Drawn draw(FontLibrary& fonts, FontFace face, bool bold, int size, const char* text) {
  Drawn out;
  TTF_Font* font = fonts.get(face, bold, size);
  if (!font) return out;
  SDL_Surface* s = TTF_RenderUTF8_Blended(font, text, SDL_Color{255, 255, 255, 255});
  if (!s) return out;
  out.w = s->w;
  out.h = s->h;
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    // The pitch is in bytes and may include padding, so rows are stepped by pitch / 4 four-byte
    // pixels and not by the width.
    const auto* row = static_cast<const std::uint32_t*>(s->pixels) + y * (s->pitch / 4);
    // The text is plain white, so its shape lies in the alpha, the top byte of each pixel:
    // 0x80FFFFFF gives 0x80.
    for (int x = 0; x < s->w; ++x) out.alpha.push_back(static_cast<std::uint8_t>(row[x] >> 24));
  }
  SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
  return out;
}

TEST(Fonts, EverySizeOfAFaceDrawsAsAFaceOpenedAtThatSize) {
  sdltest::useDummyDrivers();
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  struct Case {
    FontFace face;
    bool bold;
    const char* text;
  };
  const Case cases[] = {
      {FontFace::Latin, false, "Pharmacy"},
      {FontFace::Latin, true, "Pharmacy"},
      {FontFace::Thai, false, "ร้านขายยา"},
      {FontFace::Devanagari, true, "फ़ार्मेसी"},
      {FontFace::CjkJapanese, false, "薬局です"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A fresh library per case, used at size 24 only, gives the reference that the shared one must
    // match.
    FontLibrary alone;
    const Drawn small = draw(alone, c.face, c.bold, 24, c.text);
    ASSERT_GT(small.w, 0) << "no font for this face";
    FontLibrary shared;
    // The shared library goes 60, 24, 60, so the face is resized both down and back up.
    const Drawn large = draw(shared, c.face, c.bold, 60, c.text);
    const Drawn smallAgain = draw(shared, c.face, c.bold, 24, c.text);
    const Drawn largeAgain = draw(shared, c.face, c.bold, 60, c.text);
    // The sizes differ by 60 / 24 = 2.5, so asking for more than double leaves room for rounding
    // to whole pixels.
    EXPECT_GT(large.h, small.h * 2);
    EXPECT_GT(large.w, small.w * 2);
    EXPECT_EQ(smallAgain.w, small.w);
    EXPECT_EQ(smallAgain.h, small.h);
    // Comparing inside EXPECT_TRUE prints just the message on failure, where EXPECT_EQ would print
    // pixel values as well.
    EXPECT_TRUE(smallAgain.alpha == small.alpha) << "the resized face draws other pixels";
    EXPECT_TRUE(largeAgain.alpha == large.alpha) << "going back to a size changes its pixels";
  }
  SDL_Quit();
}

// Looks up characters while a caller still holds a font of size 40; the same pointer must stay
// valid and keep its height.
TEST(Fonts, CoverageDoesNotDisturbTheSizeInUse) {
  sdltest::useDummyDrivers();
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  FontLibrary fonts;
  TTF_Font* font = fonts.get(FontFace::Latin, false, 40);
  ASSERT_NE(font, nullptr);
  const int height = TTF_FontHeight(font);
  EXPECT_TRUE(fonts.covers(FontFace::Latin, U'P'));
  // One character is asked of two faces, so an answer that ignored the face would fail here or on
  // the next check.
  EXPECT_FALSE(fonts.covers(FontFace::Latin, U'薬'));
  EXPECT_TRUE(fonts.covers(FontFace::CjkJapanese, U'薬'));
  EXPECT_EQ(TTF_FontHeight(font), height);
  SDL_Quit();
}

}  // namespace
