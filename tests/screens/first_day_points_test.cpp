// The first day's message card leaves the points of the leaving patient in sight: in every
// frame of its rise the "+N" stands clear of the card.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/session.h"
#include "screens/offscreen_backend.h"

namespace {

// A rectangle in virtual pixels of the 1280 x 720 picture, y down.
struct Box {
  float left, top, right, bottom;
  // Strict comparisons: boxes that only share an edge do not overlap.
  bool overlaps(const Box& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
};

// The picture is 720 px high: UI y runs from -1 to 1, so a unit is 720 / 2 = 360 px, while 15
// world units fill the same height, 720 / 15 = 48 px each.
constexpr float kPxPerUi = 360, kPxPerWorld = 48;

class FirstDayPoints : public OffscreenBackend {
 protected:
  Box worldTextBox(const engine::RenderList& list, const engine::DrawText& t) {
    engine::DrawText asUi = t;
    // A world size of 1.5 is 72 px, so it becomes 0.2 here.
    asUi.size = t.size * kPxPerWorld / kPxPerUi;  // the width is measured in UI units
    const float w = backend_->textWidth(asUi), h = t.size * kPxPerWorld;
    // World positions count from the camera and y points up: text 2 units above the camera lands
    // at 360 - 96 = 264.
    const float x = 640 + (t.x - list.cameraX) * kPxPerWorld, y = 360 - (t.y - list.cameraY) * kPxPerWorld;
    return {x - w / 2, y - h / 2, x + w / 2, y + h / 2};
  }
  Box uiSpriteBox(const engine::DrawSprite& s) {
    float w = 0, h = 0;
    EXPECT_TRUE(backend_->spriteSize(s.sprite, w, h)) << s.sprite;
    // Sprite sizes come in world units even for UI sprites, whose positions use the UI scale. A
    // mirrored sprite has a negative scale, which without abs would swap the box's edges and
    // defeat overlaps().
    w *= kPxPerWorld * std::abs(s.scaleX);
    h *= kPxPerWorld * std::abs(s.scaleY);
    const float x = 640 + s.x * kPxPerUi, y = 360 - s.y * kPxPerUi;
    return {x - w / 2, y - h / 2, x + w / 2, y + h / 2};
  }
};

TEST_F(FirstDayPoints, TheLeavingPatientsPointsRiseClearOfTheMessageCard) {
  sdltest::TempDir prefs;
  SessionOptions o;
  o.prefsDir = prefs.path();
  Session s(o);
  ASSERT_TRUE(s.ok()) << s.error();
  std::string error;
  auto input = readInputScript(std::string(HOSPITAL_TEST_DATA_DIR) + "/input/first_day.txt", error);
  ASSERT_TRUE(input) << error;
  s.schedule(*input);
  int framesWithPoints = 0;
  for (int frame = 0; frame < 30 * 60; ++frame) {
    s.frame();
    engine::RenderList list;
    s.engine().buildRenderList(list);
    // Both pointers reach into this frame's list, so they must not outlive the iteration.
    const engine::DrawText* points = nullptr;
    for (const auto& t : list.worldTexts)
      if (t.text.starts_with("+")) points = &t;
    const engine::DrawSprite* card = nullptr;
    for (const auto& sp : list.uiSprites)
      if (sp.sprite == "tutorial/message_box") card = &sp;
    if (!points || !card) continue;
    ++framesWithPoints;
    const Box p = worldTextBox(list, *points), c = uiSpriteBox(*card);
    ASSERT_FALSE(p.overlaps(c)) << "\"" << points->text << "\" at (" << p.left << ", " << p.top << ") - (" << p.right << ", " << p.bottom
                                << ") px is under the card at (" << c.left << ", " << c.top << ") - (" << c.right << ", " << c.bottom << ")";
  }
  // Without this the test would pass even if points and card never appeared together.
  EXPECT_GT(framesWithPoints, 30) << "the first patient left with the card on screen, and its points showed";
}

}  // namespace
