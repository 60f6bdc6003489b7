// Every text a screen shows reads at a contrast of at least 4.5:1 against what is drawn
// behind it: each label is drawn alone over the screen without texts, and the colour of the
// screen under its ink is compared with the label's own colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "app/session.h"
#include "platform/backend/sdl/backend.h"
#include "sdl/test_support.h"

namespace {

double linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double luminance(double r, double g, double b) { return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b); }
double contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

struct Screen {
  const char* what;
  const char* scene;
  int mission;
  double seconds;
  const char* input = "";  // taps before the picture, as in an input file
};

class Contrast : public ::testing::Test {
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
  std::string render(const engine::RenderList& list, const std::string& name) {
    std::string error, png = dir_.file(name);
    EXPECT_TRUE(backend_->renderToPng(list, png, error)) << error;
    return png;
  }
  // Each label on the picture, against what it is drawn over.
  void checkEveryLabel(Session& s, const char* what) {
    engine::RenderList full;
    s.engine().buildRenderList(full);
    engine::RenderList bare = full;
    bare.uiTexts.clear();
    bare.worldTexts.clear();
    sdltest::Picture behind(render(bare, "bare.png"));
    auto check = [&](const engine::DrawText& t, bool ui) {
      if (t.color.a < 0.99f) return;  // fading in or out: a moment, not a reading
      const float halfW = ui ? 16.0f / 9 : full.cameraHalfHeight * 16 / 9, halfH = ui ? 1 : full.cameraHalfHeight;
      const float x = ui ? t.x : t.x - full.cameraX, y = ui ? t.y : t.y - full.cameraY;
      if (std::abs(x) > halfW || std::abs(y) > halfH) return;  // parked off screen
      engine::RenderList one = bare;
      (ui ? one.uiTexts : one.worldTexts).push_back(t);
      sdltest::Picture with(render(one, "one.png"));
      std::vector<double> under;
      for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x) {
          sdltest::Rgb a = with.at(x, y), b = behind.at(x, y);
          if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60) under.push_back(luminance(b.r / 255.0, b.g / 255.0, b.b / 255.0));
        }
      ASSERT_FALSE(under.empty()) << what << ": \"" << t.text << "\" drew nothing";
      std::nth_element(under.begin(), under.begin() + static_cast<long>(under.size() / 2), under.end());
      double ratio = contrast(luminance(t.color.r, t.color.g, t.color.b), under[under.size() / 2]);
      EXPECT_GE(ratio, 4.5) << what << ": \"" << t.text << "\" reads at " << ratio << ":1";
    };
    for (const auto& t : full.uiTexts) check(t, true);
    for (const auto& t : full.worldTexts) check(t, false);
  }
  std::unique_ptr<engine::sdl::Backend> backend_;
  sdltest::TempDir dir_;
};

TEST_F(Contrast, EveryTextOfEveryScreenReadsAtFourAndAHalfToOne) {
  const Screen screens[] = {
      {"a mission under way", "05", 5, 3},
      {"the last seconds of a mission", "02", 2, 71.75},
      {"points rising from a leaving patient", "02", 2, 31.3,
       "1 tap thermometer\n2.5 tap stethoscope\n15 tap tag:sick\n17.25 tap DaigonistChair\n22 tap DaigonistChair\n"},
      {"the menu with the language panel open", "menu", -1, 1, "0.2 tap langChange\n"},
  };
  for (const Screen& c : screens) {
    SessionOptions o;
    o.scene = c.scene;
    o.mission = c.mission;
    Session s(o);
    ASSERT_TRUE(s.ok()) << s.error();
    std::string error;
    auto input = parseInputScript(c.input, c.what, error);
    ASSERT_TRUE(input) << error;
    s.schedule(*input);
    s.runSeconds(c.seconds);
    checkEveryLabel(s, c.what);
  }
}

}  // namespace
