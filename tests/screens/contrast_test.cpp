// Every text a screen shows reads at a contrast of at least 4.5:1 against what is drawn
// behind it: each label is drawn alone over the screen without texts, and its ink as drawn is
// compared with the screen under it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "app/session.h"
#include "screens/offscreen_backend.h"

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
  bool autoplay = false;    // the built-in player plays the mission meanwhile
};

class Contrast : public OffscreenBackend {
 protected:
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
    // Texts under the dark overlay that a panel or dialog brings are dimmed on purpose.
    int veil = -1;
    for (const auto& sp : full.uiSprites)
      if (sp.sprite == "ui/black") veil = std::max(veil, sp.layer);
    auto check = [&](const engine::DrawText& t, bool ui) {
      if (t.color.a < 0.99f) return;  // fading in or out: a moment, not a reading
      const bool veiled = veil >= 0 && (!ui || t.layer < veil);  // the world is always under it
      if (veiled) return;
      const float halfW = ui ? 16.0f / 9 : full.cameraHalfHeight * 16 / 9, halfH = ui ? 1 : full.cameraHalfHeight;
      const float x = ui ? t.x : t.x - full.cameraX, y = ui ? t.y : t.y - full.cameraY;
      if (std::abs(x) > halfW || std::abs(y) > halfH) return;  // parked off screen
      engine::RenderList one = bare;
      (ui ? one.uiTexts : one.worldTexts).push_back(t);
      sdltest::Picture with(render(one, "one.png"));
      // The ink: where the label changed the picture. Its colour as drawn (the most
      // saturated third of it, past the anti-aliased edges) against the picture beneath.
      std::vector<std::pair<double, double>> ink;  // (beneath, drawn)
      for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x) {
          sdltest::Rgb a = with.at(x, y), b = behind.at(x, y);
          if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60)
            ink.push_back({luminance(b.r / 255.0, b.g / 255.0, b.b / 255.0), luminance(a.r / 255.0, a.g / 255.0, a.b / 255.0)});
        }
      if (ink.empty()) return;  // under a panel or card in front of it
      std::vector<double> beneath, drawn;
      for (auto [b, d] : ink) beneath.push_back(b);
      std::nth_element(beneath.begin(), beneath.begin() + static_cast<long>(beneath.size() / 2), beneath.end());
      const double bg = beneath[beneath.size() / 2];
      std::sort(ink.begin(), ink.end(), [&](auto& p, auto& q) { return std::abs(p.second - bg) > std::abs(q.second - bg); });
      for (size_t i = 0; i < std::max<size_t>(1, ink.size() / 3); ++i) drawn.push_back(ink[i].second);
      std::nth_element(drawn.begin(), drawn.begin() + static_cast<long>(drawn.size() / 2), drawn.end());
      double ratio = contrast(drawn[drawn.size() / 2], bg);
      EXPECT_GE(ratio, 4.5) << what << ": \"" << t.text << "\" reads at " << ratio << ":1";
    };
    for (const auto& t : full.uiTexts) check(t, true);
    for (const auto& t : full.worldTexts) check(t, false);
  }
  sdltest::TempDir dir_;
};

TEST_F(Contrast, EveryTextOfEveryScreenReadsAtFourAndAHalfToOne) {
  const Screen screens[] = {
      {"the splash", "", 0, 1},
      {"the menu", "menu", 0, 1},
      {"the exit dialog", "menu", 0, 1.5, "1 tap Exit\n"},
      {"the mission map", "missionScene 1", 0, 1},
      {"the first day's welcome", "01", 1, 1},
      {"the first day's first step", "01", 1, 2, "1 tap ok\n"},
      {"the pause panel", "05", 5, 3, "2 tap pauseButton\n"},
      {"the success panel with three stars", "04", 4, 68, "", true},
      {"the failure panel", "02", 2, 83},
      {"a mission under way", "05", 5, 3},
      {"the goal banner naming a new kind of station", "04", 4, 1},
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
    if (c.autoplay) s.autoplay();
    s.runSeconds(c.seconds);
    checkEveryLabel(s, c.what);
  }
}

}  // namespace
