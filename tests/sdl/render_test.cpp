// What ends up on screen: sprites where the cameras put them, at the art's pixel scale,
// flipped, tinted, in the right order, inside the letterbox; text; and the frame loop's
// promise not to allocate once warm.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "platform/backend/sdl/backend.h"
#include "offscreen_window.h"
#include "test_support.h"

// Counts C++ allocations while a test asks it to. (GCC mistakes the replaced pair for a
// mismatch.)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
static std::atomic<bool> gCountAllocations{false};
// Atomic because the replaced operator new serves every thread of the program, not just the test's
// own.
static std::atomic<long> gAllocations{0};
// The counter sees what goes through this operator. Memory that a C library takes straight from
// malloc is not counted.
void* operator new(std::size_t n) {
  if (gCountAllocations) ++gAllocations;
  // malloc(0) may return null, which would look like a failure here, so an empty request asks for
  // one byte.
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
// Both forms of delete must release with free, because the replaced operator new takes its memory
// from malloc.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using engine::DrawLight;
using engine::DrawText;
using engine::RenderList;
using engine::Rgba;
using engine::Space;
using sdltest::Rgb;

constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kBlack{0, 0, 0};
constexpr Rgb kGrey{128, 128, 128};

// A 600 x 200 atlas: "red" 200 x 200, "split" green on the left and blue on the right,
// "white". At 100 px per unit each is 2 x 2 world units: 96 x 96 pixels at 720p. "opaque
// blue" is split's right half, marked as art without a see-through pixel: 48 x 96 pixels.
// "veil" is the white square marked as half-transparent black throughout: what is drawn
// is that colour, not the texture.
void writeTestAssets(const sdltest::TempDir& dir) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 600, 200, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(s, nullptr);
  auto fill = [s](int x, int w, Uint32 argb) {
    SDL_Rect r{x, 0, w, 200};
    SDL_FillRect(s, &r, argb);
  };
  fill(0, 200, 0xFFFF0000);
  fill(200, 100, 0xFF00FF00);
  fill(300, 100, 0xFF0000FF);
  fill(400, 200, 0xFFFFFFFF);
  ASSERT_EQ(IMG_SavePNG(s, dir.file("atlas0.png").c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(s);
  std::ofstream(dir.file("manifest.json")) << R"({
    "pixels_per_unit": 100, "atlases": ["atlas0.png"],
    "sprites": {
      "red": {"atlas": 0, "x": 0, "y": 0, "w": 200, "h": 200},
      "split": {"atlas": 0, "x": 200, "y": 0, "w": 200, "h": 200},
      "white": {"atlas": 0, "x": 400, "y": 0, "w": 200, "h": 200},
      "opaque blue": {"atlas": 0, "x": 300, "y": 0, "w": 100, "h": 200, "opaque": true},
      "veil": {"atlas": 0, "x": 400, "y": 0, "w": 200, "h": 200, "solid": [0, 0, 0, 128]},
      "animations/patient_walk_side#3": {"atlas": 0, "x": 0, "y": 0, "w": 200, "h": 200}
    },
    "animations": {}
  })";
}

using sdltest::sprite;

// A pixel of the finished picture, counted from the top left, and the colour it must have within
// expectPicture's tolerance.
struct Probe {
  int x, y;
  Rgb expected;
};

struct Case {
  const char* name;
  int width, height;
  // Gets a list whose clear colour is already opaque black, and may replace that colour as well as
  // add to the list.
  std::function<void(RenderList&)> build;
  std::vector<Probe> probes;
};

// Gives each test its own folder of assets. Backends are opened inside the tests, so they are gone
// before dir_ removes the folder.
class Render : public testing::Test {
 protected:
  void SetUp() override {
    // This has to come before a backend is opened, as SDL reads the driver variables when it
    // starts its video and audio.
    sdltest::useDummyDrivers();
    // A fatal assertion in the helper leaves just the helper, but gtest then skips the test body
    // because SetUp has failed.
    writeTestAssets(dir_);
  }
  // Returns null if the backend could not be created, so callers assert on the result. Assets that
  // fail to load are recorded as a failure, yet the backend is still returned.
  std::unique_ptr<engine::sdl::Backend> open(int w, int h) {
    auto b = sdltest::offscreenBackend(w, h);
    std::string error;
    if (b) {
      EXPECT_TRUE(b->loadAssets(dir_.path(), error)) << error;
    }
    return b;
  }
  // Draws the case's list and reads its probes from the picture.
  void expectPicture(const Case& c) {
    // The fatal assertions below end this case alone; the caller's loop goes on with the next one,
    // and the trace names the case that failed.
    SCOPED_TRACE(c.name);
    // A new backend for each case gives it its own window size and lets no cached state pass from
    // one case to the next.
    auto backend = open(c.width, c.height);
    ASSERT_TRUE(backend);
    RenderList list;
    list.clearColor = Rgba{0, 0, 0, 1};
    c.build(list);
    const std::string png = dir_.file("shot.png");
    std::string error;
    ASSERT_TRUE(backend->renderToPng(list, png, error)) << error;
    sdltest::Picture pic(png);
    ASSERT_TRUE(pic.ok());
    ASSERT_EQ(pic.width(), c.width);
    ASSERT_EQ(pic.height(), c.height);
    for (const Probe& p : c.probes) {
      const Rgb got = pic.at(p.x, p.y);
      // Leaves room for rounding in blending, where half of 255 may come out as 127 or 128, while
      // the colours told apart here differ by far more.
      constexpr int kTolerance = 12;
      EXPECT_NEAR(got.r, p.expected.r, kTolerance) << "at " << p.x << "," << p.y;
      EXPECT_NEAR(got.g, p.expected.g, kTolerance) << "at " << p.x << "," << p.y;
      EXPECT_NEAR(got.b, p.expected.b, kTolerance) << "at " << p.x << "," << p.y;
    }
  }
  sdltest::TempDir dir_;
};

TEST_F(Render, SpritesLandWhereTheCamerasPutThem) {
  const Case cases[] = {
      {"world sprite at its natural size", 1280, 720,
       [](RenderList& l) { l.worldSprites.push_back(sprite("red", 0, 0)); },
       {{640, 360, kRed}, {686, 360, kRed}, {640, 314, kRed}, {691, 360, kBlack},
        {640, 409, kBlack}}},
      {"world units: the entrance low on the left", 1280, 720,
       [](RenderList& l) { l.worldSprites.push_back(sprite("red", -10, -4)); },
       {{160, 552, kRed}, {220, 552, kBlack}, {160, 490, kBlack}}},
      {"camera pan and zoom", 1280, 720,
       [](RenderList& l) {
         l.cameraHalfHeight = 3.75f;
         l.cameraX = 2;
         l.cameraY = 1;
         l.worldSprites.push_back(sprite("red", 2, 1));
       },
       {{730, 360, kRed}, {745, 360, kBlack}, {640, 450, kRed}, {640, 465, kBlack}}},
      {"unflipped halves", 1280, 720,
       [](RenderList& l) { l.worldSprites.push_back(sprite("split", 0, 0)); },
       {{616, 360, kGreen}, {664, 360, kBlue}}},
      {"flipX mirrors", 1280, 720,
       [](RenderList& l) {
         l.worldSprites.push_back(sprite("split", 0, 0));
         l.worldSprites.back().flipX = true;
       },
       {{616, 360, kBlue}, {664, 360, kGreen}}},
      {"a negative scale mirrors as well", 1280, 720,
       [](RenderList& l) {
         l.worldSprites.push_back(sprite("split", 0, 0));
         l.worldSprites.back().scaleX = -1;
       },
       {{616, 360, kBlue}, {664, 360, kGreen}}},
      {"scale stretches each axis", 1280, 720,
       [](RenderList& l) {
         l.worldSprites.push_back(sprite("red", 0, 0));
         l.worldSprites.back().scaleX = 2;
         l.worldSprites.back().scaleY = 0.5f;
       },
       {{730, 360, kRed}, {745, 360, kBlack}, {640, 380, kRed}, {640, 392, kBlack}}},
      {"tint and alpha", 1280, 720,
       [](RenderList& l) {
         l.worldSprites.push_back(sprite("white", 0, 0));
         l.worldSprites.back().color = Rgba{0, 0, 1, 0.5f};
       },
       {{640, 360, {0, 0, 128}}}},
      // What an overshooting ease could give a colour: each channel is held at its ends.
      {"tint and alpha past their ends", 1280, 720,
       [](RenderList& l) {
         l.worldSprites.push_back(sprite("white", 0, 0));
         l.worldSprites.back().color = Rgba{1.1f, -0.1f, 0, 1.1f};
         l.worldSprites.push_back(sprite("white", 3, 0));
         l.worldSprites.back().color = Rgba{1, 1, 1, -0.1f};
       },
       {{640, 360, kRed}, {784, 360, kBlack}}},
      {"UI sprites share the world's pixel scale", 1280, 720,
       [](RenderList& l) { l.uiSprites.push_back(sprite("red", 1, 0.5f, Space::Ui)); },
       {{1000, 180, kRed}, {1046, 180, kRed}, {1051, 180, kBlack}, {1000, 229, kBlack}}},
      {"UI draws over the world", 1280, 720,
       [](RenderList& l) {
         l.worldSprites.push_back(sprite("red", 0, 0));
         l.uiSprites.push_back(sprite("white", 0, 0, Space::Ui));
         l.uiSprites.back().scaleX = l.uiSprites.back().scaleY = 0.5f;
         l.uiSprites.back().color = Rgba{0, 1, 0, 1};
       },
       {{640, 360, kGreen}, {680, 360, kRed}}},
      {"lights add over the world, under the UI", 1280, 720,
       [](RenderList& l) {
         l.worldSprites.push_back(sprite("red", 3, 0));
         DrawLight light;
         light.x = 3;
         light.radius = 1;
         light.color = Rgba{0, 0, 1, 1};
         l.lights.push_back(light);
         l.uiSprites.push_back(sprite("white", 3.0f / 7.5f, 0, Space::Ui));
         l.uiSprites.back().scaleX = l.uiSprites.back().scaleY = 0.1f;
       },
       {{784 + 12, 360, {255, 0, 215}}, {784, 360, {255, 255, 255}}, {784 + 60, 360, kBlack}}},
      {"a UI sprite is cut to its clip window; the next one without a window is whole", 1280, 720,
       [](RenderList& l) {
         l.uiSprites.push_back(sprite("red", 0, 0, Space::Ui));
         l.uiSprites.back().clip = {true, 0, -1, 1, 1};
         l.uiSprites.push_back(sprite("red", -1, 0, Space::Ui));
       },
       {{620, 360, kBlack}, {660, 360, kRed}, {260, 360, kRed}, {300, 360, kRed}}},
      {"a clip window follows the letterbox", 2560, 1080,
       [](RenderList& l) {
         l.uiSprites.push_back(sprite("red", 0, 0, Space::Ui));
         l.uiSprites.back().clip = {true, -1, -1, 0, 1};
       },
       {{1260, 540, kRed}, {1300, 540, kBlack}}},
      {"a clip window off the picture shows nothing", 1280, 720,
       [](RenderList& l) {
         l.uiSprites.push_back(sprite("red", 0, 0, Space::Ui));
         l.uiSprites.back().clip = {true, 5, -1, 6, 1};
       },
       {{640, 360, kBlack}}},
      {"an unknown sprite draws nothing", 1280, 720,
       [](RenderList& l) { l.worldSprites.push_back(sprite("no/such", 0, 0)); },
       {{640, 360, kBlack}}},
      {"tall window: bars above and below", 1280, 1000,
       [](RenderList& l) {
         l.clearColor = Rgba{0.5f, 0.5f, 0.5f, 1};
         l.worldSprites.push_back(sprite("red", 0, 0));
       },
       {{640, 100, kBlack}, {640, 150, kGrey}, {640, 500, kRed}, {640, 850, kGrey},
        {640, 870, kBlack}}},
      {"wider than 21:9: bars at the sides, picture scaled up", 2560, 1080,
       [](RenderList& l) {
         l.clearColor = Rgba{0.5f, 0.5f, 0.5f, 1};
         l.worldSprites.push_back(sprite("red", 0, 0));
       },
       {{1280, 540, kRed}, {1345, 540, kRed}, {1360, 540, kGrey}, {25, 540, kGrey},
        {15, 540, kBlack}, {2535, 540, kGrey}, {2545, 540, kBlack}}},
      {"20:9: the world goes on to the edges at the camera's height", 2400, 1080,
       [](RenderList& l) {
         l.clearColor = Rgba{0.5f, 0.5f, 0.5f, 1};
         l.worldSprites.push_back(sprite("red", -15.5f, 0));  // past a 16:9 picture's -13.3
         l.worldSprites.push_back(sprite("red", 0, 0));
       },
       {{2, 540, kGrey}, {2397, 540, kGrey}, {84, 540, kRed}, {130, 540, kRed}, {1200, 540, kRed},
        {1265, 540, kRed}, {1280, 540, kGrey}}},
      {"20:9: UI beyond x = -16/9 shows in the strip beside the UI's box", 2400, 1080,
       [](RenderList& l) { l.uiSprites.push_back(sprite("red", -2, 0, Space::Ui)); },
       {{120, 540, kRed}, {30, 540, kBlack}, {1200, 540, kBlack}}},
  };
  for (const Case& c : cases) expectPicture(c);
}

// A phone's safe area moves the UI's box; the world stays centred on the whole picture.
TEST_F(Render, TheSafeAreaMovesTheUiAndLeavesTheWorldWhereItWas) {
  auto backend = open(2400, 1080);
  ASSERT_TRUE(backend);
  backend->setSafeInsets({600, 0, 0, 0});  // the UI's box shrinks to 1800 x 1013 in x 600..2400
  RenderList list;
  list.clearColor = Rgba{0, 0, 0, 1};
  list.worldSprites.push_back(sprite("red", 0, 0));
  list.uiSprites.push_back(sprite("white", -16.0f / 9, 0, Space::Ui));  // the UI box's left edge
  list.uiSprites.back().scaleX = list.uiSprites.back().scaleY = 0.1f;
  const std::string png = dir_.file("shot.png");
  std::string error;
  ASSERT_TRUE(backend->renderToPng(list, png, error)) << error;
  sdltest::Picture pic(png);
  ASSERT_TRUE(pic.ok());
  const struct {
    int x, y;
    Rgb expected;
  } probes[] = {{1200, 540, kRed}, {1265, 540, kRed}, {1135, 540, kRed}, {1280, 540, kBlack},
                {600, 540, {255, 255, 255}}, {585, 540, kBlack}, {240, 540, kBlack}};
  for (const auto& p : probes) {
    const Rgb got = pic.at(p.x, p.y);
    EXPECT_NEAR(got.r, p.expected.r, 12) << "at " << p.x << "," << p.y;
    EXPECT_NEAR(got.g, p.expected.g, 12) << "at " << p.x << "," << p.y;
    EXPECT_NEAR(got.b, p.expected.b, 12) << "at " << p.x << "," << p.y;
  }
}

// Opaque art is drawn without blending and what it covers entirely is left out: the
// picture must be the same as if everything were drawn.
TEST_F(Render, OpaqueArtHidesOnlyWhatItCovers) {
  const Case cases[] = {
      {"a larger sprite under opaque art shows around it", 1280, 720,
       [](RenderList& l) {
         l.worldSprites.push_back(sprite("red", 0, 0));
         l.worldSprites.push_back(sprite("opaque blue", 0, 0));
       },
       {{640, 360, kBlue}, {680, 360, kRed}}},
      {"opaque art made see-through by its tint hides nothing", 1280, 720,
       [](RenderList& l) {
         l.worldSprites.push_back(sprite("red", 0, 0));
         l.worldSprites.back().scaleX = l.worldSprites.back().scaleY = 0.25f;
         l.worldSprites.push_back(sprite("opaque blue", 0, 0));
         l.worldSprites.back().color.a = 0.5f;
       },
       {{640, 360, {128, 0, 128}}}},
      {"opaque art cut to a clip window hides only inside it", 1280, 720,
       [](RenderList& l) {
         l.uiSprites.push_back(sprite("red", 0, 0, Space::Ui));
         l.uiSprites.push_back(sprite("opaque blue", 0, 0, Space::Ui));
         l.uiSprites.back().scaleX = l.uiSprites.back().scaleY = 2;
         l.uiSprites.back().clip = {true, -2, -1, 0, 1};
       },
       {{620, 360, kBlue}, {660, 360, kRed}}},
      {"the background shows wherever opaque art leaves it", 1280, 720,
       [](RenderList& l) {
         l.clearColor = Rgba{0.5f, 0.5f, 0.5f, 1};
         l.worldSprites.push_back(sprite("opaque blue", 0, 0));
       },
       {{640, 360, kBlue}, {700, 360, kGrey}}},
      {"what is drawn after opaque art goes on it", 1280, 720,
       [](RenderList& l) {
         l.worldSprites.push_back(sprite("opaque blue", 0, 0));
         l.uiSprites.push_back(sprite("white", 0, 0, Space::Ui));
         l.uiSprites.back().scaleX = l.uiSprites.back().scaleY = 0.2f;
         l.uiSprites.back().color = Rgba{0, 1, 0, 1};
       },
       {{640, 360, kGreen}, {658, 360, kBlue}}},
      {"the bars beside a covered picture stay black", 2560, 1080,
       [](RenderList& l) {
         l.clearColor = Rgba{0.5f, 0.5f, 0.5f, 1};
         l.worldSprites.push_back(sprite("opaque blue", 0, 0));
         l.worldSprites.back().scaleX = 40;  // the whole 35-unit picture
         l.worldSprites.back().scaleY = 10;
       },
       {{1280, 540, kBlue}, {30, 540, kBlue}, {10, 540, kBlack}, {2550, 540, kBlack}}},
  };
  for (const Case& c : cases) expectPicture(c);
}

TEST_F(Render, ArtOfOneColourIsDrawnAsThatColourTintedAndCut) {
  auto withVeil = [](RenderList& l, Rgba tint, engine::ClipRect clip) {
    l.clearColor = Rgba{1, 0, 0, 1};
    l.uiSprites.push_back(sprite("veil", 0, 0, Space::Ui));
    l.uiSprites.back().scaleX = 14;
    l.uiSprites.back().scaleY = 8;
    l.uiSprites.back().color = tint;
    l.uiSprites.back().clip = clip;
  };
  const Case cases[] = {
      {"over the whole picture", 1280, 720, [&](RenderList& l) { withVeil(l, {}, {}); }, {{640, 360, {127, 0, 0}}, {2, 2, {127, 0, 0}}}},
      {"tinted half away", 1280, 720, [&](RenderList& l) { withVeil(l, {1, 1, 1, 0.5f}, {}); }, {{640, 360, {191, 0, 0}}}},
      {"cut to the left half", 1280, 720, [&](RenderList& l) { withVeil(l, {}, {true, -2, -1, 0, 1}); },
       {{320, 360, {127, 0, 0}}, {960, 360, kRed}}},
  };
  for (const Case& c : cases) expectPicture(c);
}

// Columns that hold lit pixels within the text's line, in a PNG of a white label on black.
struct Ink {
  // The minimums start huge and the maximums at -1, so the first lit pixel sets all four. With no
  // lit pixel they mean nothing, so check count first.
  int minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1, count = 0;
};
Ink inkOf(const sdltest::Picture& pic) {
  Ink ink;
  for (int y = 0; y < pic.height(); ++y) {
    for (int x = 0; x < pic.width(); ++x) {
      // The label is white, so one channel is enough to judge by. The threshold drops the fainter
      // half of the smoothed glyph edges.
      if (pic.at(x, y).g < 128) continue;
      ++ink.count;
      ink.minX = std::min(ink.minX, x);
      ink.maxX = std::max(ink.maxX, x);
      ink.minY = std::min(ink.minY, y);
      ink.maxY = std::max(ink.maxY, y);
    }
  }
  return ink;
}

// One backend draws all the labels in turn, so text cached for an earlier label must not show up
// in a later one. The anchor stays at the default position, pixel 640,360.
TEST_F(Render, TextIsAlignedOnItsAnchorInEveryScript) {
  auto backend = open(1280, 720);
  ASSERT_TRUE(backend);
  struct Case {
    const char* text;
    const char* language;
    engine::TextAlign align;
    // Lines expected in the result, whether they come from a line break in the text or from
    // wrapping.
    int lines = 1;
    float wrap = 0;  // UI units
  };
  const Case cases[] = {
      {"Pharmacy", "en", engine::TextAlign::Left},
      {"Pharmacy", "en", engine::TextAlign::Right},
      {"Pharmacy", "en", engine::TextAlign::Center},
      {"फ़ार्मेसी", "hi", engine::TextAlign::Center},
      {"ร้านขายยา", "th", engine::TextAlign::Center},
      {"薬局です", "ja", engine::TextAlign::Center},
      {"Hindi: हिन्दी", "hi", engine::TextAlign::Left},
      {"Level\nComplete", "en", engine::TextAlign::Center, 2},
      {"Well done\nऔर 12", "hi", engine::TextAlign::Right, 2},
      // Wrapped inside a box 1.2 UI units (432 px) wide, at spaces or, without them, between letters.
      {"Do you want to exit?", "en", engine::TextAlign::Center, 2, 1.2f},
      {"ゲームを終了しますか", "ja", engine::TextAlign::Center, 2, 1.2f},
      {"คุณต้องการออกจากเกมไหม", "th", engine::TextAlign::Center, 2, 1.2f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.text << " align " << static_cast<int>(c.align));
    RenderList list;
    list.clearColor = Rgba{0, 0, 0, 1};
    DrawText t;
    t.text = c.text;
    t.language = c.language;
    t.size = 0.2f;  // 72 px line
    t.align = c.align;
    t.wrapWidth = c.wrap;
    list.uiTexts.push_back(t);
    std::string error;
    const std::string png = dir_.file("text.png");
    ASSERT_TRUE(backend->renderToPng(list, png, error)) << error;
    sdltest::Picture pic(png);
    const Ink ink = inkOf(pic);
    // This has to stop the test, since the bounds checked below hold just their starting values
    // when nothing was drawn.
    ASSERT_GT(ink.count, 300) << "the label drew nothing (missing font?)";
    // Glyphs stay within their 72 px line boxes, stacked and centred on the anchor's row.
    EXPECT_GE(ink.minY, 360 - 36 * c.lines - 4);
    // Lines are 72 pixels high and centred as a block, so n lines reach 36 * n each way. Two lines
    // stay between 360 - 72 and 360 + 72, with 4 pixels to spare.
    EXPECT_LE(ink.maxY, 360 + 36 * c.lines + 4);
    if (c.lines > 1) {
      // For two lines the ink must rise to row 324, the middle of the first line box, and go down
      // to at least row 376. A label drawn as one line of 72 pixels would hardly reach that far.
      EXPECT_LE(ink.minY, 360 - 36 * (c.lines - 1)) << "the lines were not stacked";
      EXPECT_GE(ink.maxY, 360 + 36 * (c.lines - 1) - 20);
    }
    EXPECT_GT(ink.maxX - ink.minX, 100);
    if (c.wrap > 0) {
      // A box of 1.2 units is 1.2 * 360 = 432 pixels wide, with 4 more allowed for glyph edges.
      EXPECT_LE(ink.maxX - ink.minX, c.wrap * 360 + 4) << "a line is wider than its box";
    }
    switch (c.align) {
      case engine::TextAlign::Left:
        // The slack of 8 pixels leaves room for the blank space at a glyph's side, as ink rarely
        // starts right at the pen position.
        EXPECT_NEAR(ink.minX, 640, 8);
        break;
      case engine::TextAlign::Right:
        EXPECT_NEAR(ink.maxX, 640, 8);
        break;
      case engine::TextAlign::Center:
        EXPECT_NEAR((ink.minX + ink.maxX) / 2.0, 640, 8);
        break;
    }
  }
}

TEST_F(Render, ALabelOffThePictureIsNotMadeButOneAtItsEdgeShows) {
  // The picture is 2 UI units tall, centred; a 0.2 unit line at y 1.05 straddles its top.
  struct Case {
    const char* name;
    float y;
    const char* text;
    float wrap;
    bool shows;
  };
  // A line reaches 0.1 each way, so one at 1.05 spans 0.95 to 1.15 and shows its lowest 18 pixels.
  // Three lines at 1.25 reach down to 0.95. The wrapped label at -1.25 needs three lines or more
  // to come into view, so one judged as a single line would be left out wrongly.
  const Case cases[] = {
      {"above", 1.5f, "Pharmacy", 0, false},
      {"below", -1.5f, "薬局です", 0, false},
      {"straddling the top", 1.05f, "Pharmacy", 0, true},
      {"straddling the bottom", -1.05f, "Pharmacy", 0, true},
      {"three lines reaching down from above", 1.25f, "One\nTwo\nThree", 0, true},
      {"wrapped lines reaching up from below", -1.25f, "Do you want to exit the game now?", 0.4f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new backend starts with an empty text cache, so the size read below belongs to this label
    // alone.
    auto backend = open(1280, 720);
    ASSERT_TRUE(backend);
    RenderList list;
    list.clearColor = Rgba{0, 0, 0, 1};
    DrawText t;
    t.text = c.text;
    t.language = "en";
    t.size = 0.2f;
    t.y = c.y;
    t.wrapWidth = c.wrap;
    list.uiTexts.push_back(t);
    std::string error;
    const std::string png = dir_.file("edge.png");
    ASSERT_TRUE(backend->renderToPng(list, png, error)) << error;
    sdltest::Picture pic(png);
    EXPECT_EQ(inkOf(pic).count > 0, c.shows);
    // An empty picture is not enough: a label off the picture must not have left a texture in the
    // cache either.
    EXPECT_EQ(backend->textCacheSize() > 0, c.shows);
  }
}

TEST_F(Render, AClockLabelDoesNotGrowTheTextCache) {
  auto backend = open(1280, 720);
  ASSERT_TRUE(backend);
  RenderList list;
  DrawText t;
  t.language = "en";
  list.uiTexts.push_back(t);
  char buffer[32];
  for (int frame = 0; frame < 700; ++frame) {
    // Runs from 00:00 to 11:39, so the 700 frames ask for 700 different labels, well above the
    // limit of 256 checked below.
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", frame / 60, frame % 60);
    list.uiTexts[0].text = buffer;
    backend->render(list);
  }
  // Without this, a backend that cached nothing at all would pass the upper limit.
  EXPECT_GT(backend->textCacheSize(), 0u);
  EXPECT_LE(backend->textCacheSize(), 256u);
}

TEST_F(Render, ASteadySceneAllocatesNothingPerFrame) {
  auto backend = open(1280, 720);
  ASSERT_TRUE(backend);
  RenderList list;
  // Names longer than a short-string buffer, as real resource names are.
  for (int i = 0; i < 40; ++i) {
    // Integer division by 10 gives four rows of ten sprites, all inside the picture.
    list.worldSprites.push_back(
        sprite("animations/patient_walk_side#3", i % 10 - 5.0f, i / 10 - 2.0f));
  }
  // The manifest has no such sprite, so the path for unknown names must stop allocating as well
  // once it has been taken.
  list.worldSprites.push_back(sprite("animations/missing_sprite_name", 0, 0));
  for (int i = 0; i < 5; ++i) {
    DrawText t;
    t.text = "Score " + std::to_string(i);
    t.language = i % 2 ? "hi" : "ja";
    t.y = -0.5f + 0.2f * i;
    list.uiTexts.push_back(t);
  }
  DrawLight light;
  list.lights.push_back(light);
  list.uiSprites.push_back(sprite("white", 0, 0, Space::Ui));
  backend->render(list);  // warms caches: text textures, the glow, the missing-sprite note
  backend->render(list);
  gAllocations = 0;
  gCountAllocations = true;
  for (int i = 0; i < 5; ++i) backend->render(list);
  // Counting stops before the assertion, so that memory gtest takes for itself cannot be charged
  // to the frames.
  gCountAllocations = false;
  EXPECT_EQ(gAllocations.load(), 0);
}

}  // namespace
