// The atlas pages: the density the picture needs, pages that go up in the background while
// sprites on them are already drawn, and pages that fail to decode.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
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

// Every set draws "box" and "other" 2 x 2 world units large (96 px at 720 lines): the
// authored set from red and blue pages of 200 px, the 48 px set from green and white pages
// of 96 px, the 72 px set from yellow and cyan pages of 144 px.
void writeThreeDensities(const sdltest::TempDir& dir) {
  writePng(dir.file("atlas0.png"), 200, 200, 0xFFFF0000);
  writePng(dir.file("atlas1.png"), 200, 200, 0xFF0000FF);
  writePng(dir.file("d48_0.png"), 96, 96, 0xFF00FF00);
  writePng(dir.file("d48_1.png"), 96, 96, 0xFFFFFFFF);
  writePng(dir.file("d72_0.png"), 144, 144, 0xFFFFFF00);
  writePng(dir.file("d72_1.png"), 144, 144, 0xFF00FFFF);
  std::ofstream(dir.file("manifest.json")) << R"({
    "pixels_per_unit": 100, "atlases": ["atlas0.png", "atlas1.png"],
    "sprites": {"box": {"atlas": 0, "x": 0, "y": 0, "w": 200, "h": 200},
                "other": {"atlas": 1, "x": 0, "y": 0, "w": 200, "h": 200}},
    "animations": {},
    "screen_densities": [
      {"pixels_per_unit": 48, "atlases": ["d48_0.png", "d48_1.png"],
       "sprites": {"box": {"atlas": 0, "x": 0, "y": 0, "w": 96, "h": 96, "ppu": 48},
                   "other": {"atlas": 1, "x": 0, "y": 0, "w": 96, "h": 96, "ppu": 48}}},
      {"pixels_per_unit": 72, "atlases": ["d72_0.png", "d72_1.png"],
       "sprites": {"box": {"atlas": 0, "x": 0, "y": 0, "w": 144, "h": 144, "ppu": 72},
                   "other": {"atlas": 1, "x": 0, "y": 0, "w": 144, "h": 144, "ppu": 72}}}]
  })";
}

DrawSprite at(const char* name, float x) {
  DrawSprite s;
  s.sprite = name;
  s.x = x;
  return s;
}

constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255}, kBlack{0, 0, 0},
              kYellow{255, 255, 0}, kCyan{0, 255, 255};

class Atlas : public testing::Test {
 protected:
  void SetUp() override {
    sdltest::useDummyDrivers();
    writeThreeDensities(dir_);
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
      {"720 lines: the 48 px pages", 1280, 720, false, kGreen, kWhite},
      {"720 lines, loading in the background", 1280, 720, true, kGreen, kWhite},
      {"a phone's 780 lines: the 72 px pages, never magnified", 1688, 780, false, kYellow, kCyan},
      {"1080 lines: the 72 px pages", 1920, 1080, false, kYellow, kCyan},
      {"1080 lines, loading in the background", 1920, 1080, true, kYellow, kCyan},
      {"1440 lines: the authored pages", 2560, 1440, false, kRed, kBlue},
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

TEST_F(Atlas, AWindowThatGrowsPastItsDensityTakesADenserSetAndKeepsItWhenItShrinks) {
  auto b = sdltest::offscreenBackend(1280, 720);
  ASSERT_TRUE(b);
  std::string error;
  ASSERT_TRUE(b->loadAssets(dir_.path(), error)) << error;
  engine::InputBatch batch;
  for (const auto& [w, h, box] : {std::tuple{1280, 720, kGreen}, std::tuple{1316, 740, kYellow}, std::tuple{1920, 1080, kYellow},
                                 std::tuple{2844, 1600, kRed}, std::tuple{1280, 720, kRed}}) {
    SCOPED_TRACE(testing::Message() << w << " x " << h);
    SDL_SetWindowSize(b->window(), w, h);
    b->pollEvents(batch);
    expectColour(shoot(*b, w, h)[0], box, "box");
  }
}

TEST_F(Atlas, APageThatFailsToDecodeLeavesOnlyItsOwnSpritesUndrawn) {
  // A PNG header with nothing after it: readable sizes, no pixels.
  std::ifstream good(dir_.file("d48_1.png"), std::ios::binary);
  std::string head(33, '\0');
  good.read(head.data(), 33);
  std::ofstream(dir_.file("d48_1.png"), std::ios::binary) << head;

  auto synchronous = sdltest::offscreenBackend(1280, 720);
  ASSERT_TRUE(synchronous);
  std::string error;
  EXPECT_FALSE(synchronous->loadAssets(dir_.path(), error));
  EXPECT_NE(error.find("d48_1.png"), std::string::npos) << error;

  auto background = sdltest::offscreenBackend(1280, 720);
  ASSERT_TRUE(background);
  ASSERT_TRUE(background->loadAssets(dir_.path(), error, true)) << error;
  const std::vector<Rgb> got = shoot(*background, 1280, 720);
  expectColour(got[0], kGreen, "the box's page is whole");
  expectColour(got[1], kBlack, "the broken page draws nothing");
}

// Four half pages: "box" drawn in scene a, "other" in scenes b and c, "shared" in every
// scene, and "dialog", shown now and then in scene a: decoded only when drawn.
void writeScenePages(const sdltest::TempDir& dir) {
  writePng(dir.file("half0.png"), 100, 100, 0xFF00FF00);
  writePng(dir.file("half1.png"), 100, 100, 0xFFFFFFFF);
  writePng(dir.file("half2.png"), 100, 100, 0xFF0000FF);
  writePng(dir.file("half3.png"), 100, 100, 0xFFFF0000);
  std::ofstream(dir.file("manifest.json"), std::ios::trunc) << R"({
    "pixels_per_unit": 50, "atlases": ["half0.png", "half1.png", "half2.png", "half3.png"],
    "page_scenes": [["a.json"], ["b.json", "c.json"], [], ["a.json"]],
    "page_on_demand": [false, false, false, true],
    "sprites": {"box": {"atlas": 0, "x": 0, "y": 0, "w": 100, "h": 100},
                "other": {"atlas": 1, "x": 0, "y": 0, "w": 100, "h": 100},
                "shared": {"atlas": 2, "x": 0, "y": 0, "w": 100, "h": 100},
                "dialog": {"atlas": 3, "x": 0, "y": 0, "w": 100, "h": 100}},
    "animations": {}
  })";
}

TEST_F(Atlas, OnlyThePagesOfTheSceneDrawnStayUpAndALeftPageComesBackWhenItsSceneDoes) {
  writeScenePages(dir_);
  auto b = sdltest::offscreenBackend(1280, 720);
  ASSERT_TRUE(b);
  std::string error;
  ASSERT_TRUE(b->loadAssets(dir_.path(), error, true)) << error;
  // Frames of a scene until its pages are up, one a frame; then the colours under "box"
  // (x -3) and the sprite at x 3.
  auto frames = [&](const char* scene, const char* right) {
    RenderList list;
    list.sceneFile = scene;
    list.clearColor = engine::Rgba{0, 0, 0, 1};
    list.worldSprites = {at("shared", 0)};
    engine::InputBatch batch;
    for (int i = 0; i < 50 && !b->assetsLoaded(); ++i) {
      b->render(list);
      SDL_Delay(2);
      b->pollEvents(batch);
    }
    EXPECT_TRUE(b->assetsLoaded()) << scene;
    list.worldSprites = {at("box", -3), at(right, 3)};
    EXPECT_TRUE(b->renderToPng(list, dir_.file("shot.png"), error)) << error;
    sdltest::Picture pic(dir_.file("shot.png"));
    return std::pair{pic.at(640 - 3 * 48, 360), pic.at(640 + 3 * 48, 360)};
  };
  struct Step {
    const char* scene;
    const char* right;  // drawn at x 3 beside "box"
    std::size_t pagesUp, unlisted;
    Rgb box, rightColour;
  };
  const Step steps[] = {
      // The dialog's page is not decoded ahead: scene a has not shown it yet.
      {"a.json", "shared", 2, 0, kGreen, kBlue},
      {"a.json", "dialog", 3, 0, kGreen, kRed},
      // Scene b does not list page 0: drawing "box" there loads it, late, and says so.
      {"b.json", "other", 3, 1, kGreen, kWhite},
      // What scene b loaded late went with it: in scene c page 0 is decoded anew, late again.
      {"c.json", "other", 3, 2, kGreen, kWhite},
      // Back in scene a, which lists page 0: page 1 goes, and the dialog waits to be shown.
      {"a.json", "shared", 2, 2, kGreen, kBlue},
      // A list that names no scene may draw anything; pages on demand still wait to be drawn.
      {"", "other", 3, 2, kGreen, kWhite},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.scene);
    const auto [box, right] = frames(s.scene, s.right);
    expectColour(box, s.box, "box");
    expectColour(right, s.rightColour, s.right);
    EXPECT_EQ(b->atlasPagesUp(), s.pagesUp);
    EXPECT_EQ(b->unlistedPageLoads(), s.unlisted);
  }
}

TEST_F(Atlas, PageListsThatDoNotMatchTheAtlasesAreRefused) {
  writeScenePages(dir_);
  const std::string manifest = dir_.file("manifest.json");
  std::ifstream in(manifest);
  const std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string scenes = R"([["a.json"], ["b.json", "c.json"], [], ["a.json"]])", onDemand = "[false, false, false, true]";
  struct Case {
    const std::string& was;
    const char* now;
    const char* refusal;
  } cases[] = {
      {scenes, R"([["a.json"], [], []])", "page_scenes must hold one list of scene files for each atlas"},
      {scenes, R"({"a.json": 0})", "page_scenes must hold one list of scene files for each atlas"},
      {scenes, R"([["a.json"], "b.json", [], []])", "page_scenes: the scenes of atlas 1 are not a list"},
      {scenes, R"([["a.json"], [], [7], []])", "page_scenes: a scene of atlas 2 that is not a file name"},
      {onDemand, "[true]", "page_on_demand must hold one true or false for each atlas"},
      {onDemand, "[true, 0, true, true]", "page_on_demand: atlas 1 has no true or false"},
  };
  auto b = sdltest::offscreenBackend(1280, 720);
  ASSERT_TRUE(b);
  for (const Case& c : cases) {
    std::string text = good;
    text.replace(text.find(c.was), c.was.size(), c.now);
    std::ofstream(manifest, std::ios::trunc) << text;
    std::string error;
    EXPECT_FALSE(b->loadAssets(dir_.path(), error)) << c.now;
    EXPECT_EQ(error, manifest + ": " + c.refusal) << c.now;
  }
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

// Pages 0, 1 and 2, 10, 11 and 12 px wide.
std::vector<std::string> threePages(const sdltest::TempDir& dir) {
  std::vector<std::string> paths;
  for (int i = 0; i < 3; ++i) {
    paths.push_back(dir.file("page" + std::to_string(i) + ".png"));
    writePng(paths.back(), 10 + i, 5, 0xFF336699);
  }
  return paths;
}

TEST(AtlasLoader, APageAskedForComesWhileAnotherIsStillHeldAndTheRestFollowOnceGivenBack) {
  sdltest::useDummyDrivers();
  sdltest::TempDir dir;
  engine::sdl::AtlasLoader loader(threePages(dir));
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

TEST(AtlasLoader, DecodesOnlyTheWantedPagesAheadAndDropsOneNoLongerWanted) {
  sdltest::useDummyDrivers();
  sdltest::TempDir dir;
  engine::sdl::AtlasLoader loader(threePages(dir));
  auto readyWithin = [&](std::size_t i) {
    for (int k = 0; k < 200 && !loader.ready(i); ++k) SDL_Delay(5);
    return loader.ready(i);
  };
  SDL_Delay(20);
  EXPECT_FALSE(loader.ready(0)) << "nothing is decoded before it is wanted";
  loader.want({false, true, false});
  EXPECT_TRUE(readyWithin(1));
  EXPECT_FALSE(loader.ready(0));
  loader.want({false, false, true});
  EXPECT_FALSE(loader.ready(1)) << "a decoded page no longer wanted is dropped";
  EXPECT_TRUE(readyWithin(2));
  engine::sdl::AtlasLoader::Decoded d = loader.take(2);
  ASSERT_NE(d.surface, nullptr) << d.error;
  loader.giveBack(d.surface);
  loader.letGo(2);
  EXPECT_TRUE(readyWithin(2)) << "a page let go and still wanted is decoded again";
}

// Holds a page's decode at its start until the test opens the gate, so that a test acts
// while the page decodes instead of sleeping in the hope of landing there.
class DecodeGate {
 public:
  engine::sdl::AtlasLoader::DecodeStart hook() {
    return [this](std::size_t i) {
      std::unique_lock lock(mutex_);
      decoding_ = i;
      changed_.notify_all();
      changed_.wait(lock, [&] { return open_; });
    };
  }
  // Whether page i started to decode (it is held there) within a generous while.
  bool waitForDecoding(std::size_t i) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(30), [&] { return decoding_ == i; });
  }
  void open() {
    {
      std::lock_guard lock(mutex_);
      open_ = true;
    }
    changed_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<std::size_t> decoding_;
  bool open_ = false;
};

TEST(AtlasLoader, APageWantedNoMoreWhileItDecodesDoesNotHoldUpTheRest) {
  sdltest::useDummyDrivers();
  sdltest::TempDir dir;
  DecodeGate gate;
  engine::sdl::AtlasLoader loader(threePages(dir), gate.hook());
  loader.want({true, false, false});
  EXPECT_TRUE(gate.waitForDecoding(0));
  loader.want({false, true, false});
  gate.open();
  bool ready = false;
  for (int k = 0; k < 400 && !ready; ++k, SDL_Delay(5)) ready = loader.ready(1);
  EXPECT_TRUE(ready) << "page 1 waits behind page 0, which nobody wants";
  EXPECT_FALSE(loader.ready(0)) << "its pixels are dropped";
}

TEST(AtlasLoader, APageAskedForWhileItDecodesNoLongerWantedIsHandedOver) {
  sdltest::useDummyDrivers();
  sdltest::TempDir dir;
  std::vector<std::string> paths = threePages(dir);
  writePng(paths[0], 2048, 2048, 0xFF336699);  // a size of its own, to know the page handed over
  DecodeGate gate;
  engine::sdl::AtlasLoader loader(paths, gate.hook());
  loader.want({true, false, false});
  EXPECT_TRUE(gate.waitForDecoding(0));
  loader.want({false, false, false});  // a scene change while it decodes...
  // ...and the new scene draws it all the same: the taker used to wait for ever, the page
  // dropped when done. The decode goes on once the taker waits.
  std::atomic<bool> taken = false;
  std::thread opener([&] {
    while (!loader.awaited(0) && !taken) SDL_Delay(1);
    gate.open();
  });
  engine::sdl::AtlasLoader::Decoded d = loader.take(0);
  taken = true;
  opener.join();
  ASSERT_NE(d.surface, nullptr) << d.error;
  EXPECT_EQ(d.surface->w, 2048);
  loader.giveBack(d.surface);
}

}  // namespace
