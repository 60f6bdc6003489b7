// The eases the game's moves use: each starts at 0 and ends exactly at 1; out-back passes its
// end and settles back, and a straight move shows that pop while a walk along a path stays on
// the path. Either kind of move ends exactly on its end point.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine_run.h"
#include "step_counter.h"

using engine::Vec3;

namespace {

// The moves run on the engine's walk fixture scene, whose walker counts its steps.
class EaseMove : public ::testing::Test {
 protected:
  void SetUp() override { StepCounter::registerOnce(); }
};

TEST(Ease, EveryEaseInUseStartsAtZeroEndsAtOneAndOnlyOutBackPassesItsEnd) {
  struct Case {
    const char* name;
    int ease;
    float lowestPeak, highestPeak;  // the largest value on the way
  } cases[] = {
      {"linear", engine::kEaseLinear, 1, 1},
      {"out-expo (the default)", engine::kEaseDefault, 1, 1},
      {"out-back", engine::kEaseOutBack, 1.09f, 1.11f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(engine::applyEase(c.ease, 0), 0);
    EXPECT_EQ(engine::applyEase(c.ease, 1), 1);
    float peak = 0, lowest = 1;
    for (int i = 1; i < 100; ++i) {
      const float v = engine::applyEase(c.ease, i / 100.0f);
      peak = std::max(peak, v);
      lowest = std::min(lowest, v);
    }
    EXPECT_GE(lowest, 0) << "no ease in use dips below its start";
    EXPECT_GE(peak, c.lowestPeak - 0.02f);
    EXPECT_LE(peak, c.highestPeak);
  }
  // Out-back is past its end already two thirds of the way and still a little past it near the end.
  EXPECT_GT(engine::applyEase(engine::kEaseOutBack, 0.66f), 1.05f);
  EXPECT_GT(engine::applyEase(engine::kEaseOutBack, 0.95f), 1.0f);
}

TEST_F(EaseMove, AnOutBackMoveToAPositionPassesItsEndThenEndsExactlyOnIt) {
  EngineRun s("walk");
  ASSERT_TRUE(s.ok()) << s.error();
  engine::EntityRef walker = s.entity("walker");
  engine::MoveArgs m;
  m.position = {5, -3, 0};  // from (1, 1)
  m.time = 0.6f;            // as the pause panel's move
  m.easetype = engine::kEaseOutBack;
  engine::moveToPosition(walker, m);
  float furthestX = 0, lowestY = 1;
  for (int i = 0; i < 36; ++i) {
    s.frame();
    furthestX = std::max(furthestX, walker->position().x);
    lowestY = std::min(lowestY, walker->position().y);
  }
  EXPECT_GT(furthestX, 5.3f) << "about 10 % of the 4 units past the end";
  EXPECT_LT(lowestY, -3.3f);
  EXPECT_EQ(walker->position(), (Vec3{5, -3, 0}));
  EXPECT_FALSE(s.engine().tweens().moving(walker));
}

TEST_F(EaseMove, AnOutBackWalkAlongAPathStaysOnItAndEndsOnItsLastPoint) {
  EngineRun s("walk");
  ASSERT_TRUE(s.ok()) << s.error();
  engine::EntityRef walker = s.entity("walker");
  engine::MoveArgs m;
  m.path = "line";  // ends at (6, 1)
  m.time = 0.6f;
  m.easetype = engine::kEaseOutBack;
  engine::moveAlongPath(walker, m);
  float furthestX = 0;
  for (int i = 0; i < 36; ++i) {
    s.frame();
    furthestX = std::max(furthestX, walker->position().x);
  }
  EXPECT_LE(furthestX, 6) << "a path has no way past its last point";
  EXPECT_EQ(walker->position(), (Vec3{6, 1, 0}));
}

}  // namespace
