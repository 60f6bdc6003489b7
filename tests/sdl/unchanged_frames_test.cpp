// A frame that would draw the picture already on screen is neither drawn nor presented;
// any change to what the list shows, or a reason to repaint, draws it. Under a veil over
// the whole picture the world is kept as it was shown.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "platform/backend/sdl/backend.h"
#include "offscreen_window.h"
#include "test_support.h"

namespace {

using engine::DrawSprite;
using engine::RenderList;
using engine::Space;

// One white 100 x 100 square, once as art and once marked as a half-transparent black veil.
void writeAssets(const sdltest::TempDir& dir) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(s, nullptr);
  SDL_FillRect(s, nullptr, 0xFFFFFFFF);
  ASSERT_EQ(IMG_SavePNG(s, dir.file("atlas0.png").c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(s);
  std::ofstream(dir.file("manifest.json")) << R"({
    "pixels_per_unit": 100, "atlases": ["atlas0.png"],
    "sprites": {
      "white": {"atlas": 0, "x": 0, "y": 0, "w": 100, "h": 100},
      "veil": {"atlas": 0, "x": 0, "y": 0, "w": 100, "h": 100, "solid": [0, 0, 0, 128]}
    },
    "animations": {}
  })";
}

using sdltest::sprite;

// A room with one patient and a lamp, a HUD label and a button.
RenderList room() {
  RenderList l;
  l.sceneFile = "hospital/hospital.json";
  l.worldSprites.push_back(sprite("white", -2, 0, Space::World));
  engine::DrawLight lamp;
  l.lights.push_back(lamp);
  engine::DrawText clock;
  clock.text = "12:00";
  l.uiTexts.push_back(clock);
  l.uiSprites.push_back(sprite("white", 1, 0.5f, Space::Ui));
  return l;
}

// A veil 100 px of art wide scaled to cover a 1280 x 720 picture (48 px at scale 1).
DrawSprite veil(float scale = 30) {
  DrawSprite v = sprite("veil", 0, 0, Space::Ui);
  v.scaleX = v.scaleY = scale;
  return v;
}

class UnchangedFrames : public testing::Test {
 protected:
  void SetUp() override {
    sdltest::useDummyDrivers();
    writeAssets(dir_);
    backend_ = sdltest::offscreenBackend(1280, 720);
    ASSERT_TRUE(backend_);
    std::string error;
    ASSERT_TRUE(backend_->loadAssets(dir_.path(), error)) << error;
  }
  // `list` as the frame loop hands it over: what was kept from the screen is put into it.
  bool presents(RenderList& list) { return backend_->renderIfChanged(list); }
  bool presents(RenderList&& list) { return backend_->renderIfChanged(list); }
  sdltest::TempDir dir_;
  std::unique_ptr<engine::sdl::Backend> backend_;
};

TEST_F(UnchangedFrames, TheSameListIsPresentedOnceAndAnyChangeToItIsPresented) {
  struct Case {
    const char* name;
    std::function<void(RenderList&)> change;
  };
  const Case cases[] = {
      {"a sprite moved", [](RenderList& l) { l.worldSprites[0].x += 0.01f; }},
      {"a sprite's tint tweened", [](RenderList& l) { l.uiSprites[0].color.a = 0.9f; }},
      {"a sprite's animation frame", [](RenderList& l) { l.worldSprites[0].sprite = "veil"; }},
      {"a label's text", [](RenderList& l) { l.uiTexts[0].text = "12:01"; }},
      {"a lamp's flicker", [](RenderList& l) { l.lights[0].intensity = 0.9f; }},
      {"the camera", [](RenderList& l) { l.cameraX = 1; }},
      {"the background", [](RenderList& l) { l.clearColor.r = 0; }},
      {"a sprite added", [](RenderList& l) { l.overlaySprites.push_back(sprite("white", 0, 0, Space::Ui)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(presents(room()));
    EXPECT_FALSE(presents(room()));
    RenderList changed = room();
    c.change(changed);
    EXPECT_TRUE(presents(changed));
    EXPECT_FALSE(presents(changed));
  }
}

TEST_F(UnchangedFrames, NewArtOrAnImageSavedMeansTheScreenIsDrawnAgain) {
  ASSERT_TRUE(presents(room()));
  std::string error;
  ASSERT_TRUE(backend_->loadAssets(dir_.path(), error)) << error;
  EXPECT_TRUE(presents(room())) << "after the art was loaded again";
  ASSERT_TRUE(backend_->renderToPng(room(), dir_.file("shot.png"), error)) << error;
  EXPECT_TRUE(presents(room())) << "after a picture was drawn for a file";
  backend_->setSafeInsets({10, 0, 0, 0});
  EXPECT_TRUE(presents(room())) << "after the safe area moved";
}

TEST_F(UnchangedFrames, UnderAVeilOverThePictureTheWorldIsKeptAsShown) {
  auto veiled = [](float x, float lamp, const char* label) {
    RenderList l = room();
    l.worldSprites[0].x = x;
    l.lights[0].intensity = lamp;
    l.uiTexts[0].text = label;
    l.uiSprites.push_back(veil());
    return l;
  };
  ASSERT_TRUE(presents(veiled(-2, 1, "paused")));
  RenderList moved = veiled(-1, 0.8f, "paused");
  EXPECT_FALSE(presents(moved)) << "the world moved under the veil";
  RenderList panel = veiled(-1, 0.8f, "resumed?");
  EXPECT_TRUE(presents(panel)) << "what stands over the world changed";
  EXPECT_EQ(panel.worldSprites[0].x, -2) << "drawn with the world as it was shown";
  EXPECT_EQ(panel.lights[0].intensity, 1);

  RenderList lifted = room();
  lifted.worldSprites[0].x = -1;
  EXPECT_TRUE(presents(lifted)) << "the veil went";
  EXPECT_EQ(lifted.worldSprites[0].x, -1);
}

TEST_F(UnchangedFrames, OnlyAVeilOverTheWholePictureKeepsTheWorld) {
  struct Case {
    const char* name;
    DrawSprite cover;
  };
  DrawSprite small = veil(5), art = sprite("white", 0, 0, Space::Ui), clear = veil();
  art.scaleX = art.scaleY = 30;
  clear.color.a = 0;
  const Case cases[] = {
      {"a veil over part of the picture", small},
      {"art of many colours over it all", art},
      {"a veil tweened out of sight", clear},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RenderList shown = room();
    shown.uiSprites.push_back(c.cover);
    ASSERT_TRUE(presents(shown));
    RenderList moved = shown;
    moved.worldSprites[0].x = 3;
    EXPECT_TRUE(presents(moved));
    EXPECT_EQ(moved.worldSprites[0].x, 3);
  }
}

}  // namespace
