// Every tappable thing of a mission is big enough for a fingertip (48 dp: 1.5 world units,
// 0.2 UI units at 1280 x 720 on a 6-inch phone), and the fixed ones never overlap, so a tap
// always reaches what the finger is on. Patients may stand over a station, as the room's
// depth order intends.
#include <gtest/gtest.h>

#include <vector>

#include "support/game_test.h"

namespace {

constexpr float kFingertip = 1.5f;           // world units
constexpr float kFingertipUi = 72.0f / 360;  // UI units

struct Area {
  std::string name;
  bool ui;
  float x0, x1, y0, y1;
};

std::vector<Area> tapAreas(Session& s, bool withPatients) {
  std::vector<Area> out;
  for (const auto& e : s.engine().scene().entities()) {
    if (!e->alive() || !e->collider || !e->collider->enabled || !e->activeInHierarchy()) continue;
    if (!withPatients && e->script<Move>()) continue;
    engine::Vec3 p = e->position(), sc = e->worldScale(), c = e->collider->center, sz = e->collider->size;
    float cx = p.x + sc.x * c.x, cy = p.y + sc.y * c.y, hw = std::abs(sz.x * sc.x) / 2, hh = std::abs(sz.y * sc.y) / 2;
    const bool ui = e->space() == engine::EntitySpace::Ui;
    // Panels parked off the picture wait there together; only what shows can be tapped.
    const float halfH = ui ? 1.0f : 7.5f, halfW = halfH * 16 / 9;
    if (cx + hw <= -halfW || cx - hw >= halfW || cy + hh <= -halfH || cy - hh >= halfH) continue;
    out.push_back({e->name, ui, cx - hw, cx + hw, cy - hh, cy + hh});
  }
  return out;
}

class TapAreas : public GameTest {};

TEST_F(TapAreas, EveryTapTargetOfAMissionIsFingertipSizedAndTheFixedOnesDoNotOverlap) {
  Session& s = startMission(40);
  s.runSeconds(12);  // a few patients in, seated and walking
  for (const Area& a : tapAreas(s, true)) {
    float least = a.ui ? kFingertipUi : kFingertip;
    EXPECT_GE(a.x1 - a.x0, least - 1e-4f) << a.name << " is too narrow for a fingertip";
    EXPECT_GE(a.y1 - a.y0, least - 1e-4f) << a.name << " is too short for a fingertip";
  }
  std::vector<Area> fixed = tapAreas(s, false);
  for (size_t i = 0; i < fixed.size(); ++i)
    for (size_t k = i + 1; k < fixed.size(); ++k) {
      const Area &a = fixed[i], &b = fixed[k];
      if (a.ui != b.ui) continue;
      bool overlap = a.x0 < b.x1 - 1e-4f && b.x0 < a.x1 - 1e-4f && a.y0 < b.y1 - 1e-4f && b.y0 < a.y1 - 1e-4f;
      EXPECT_FALSE(overlap) << a.name << " and " << b.name << " overlap: a tap between them goes to one of them by chance";
    }
}

}  // namespace
