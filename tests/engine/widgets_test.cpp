// The UI toolkit's buttons and scale tweens on a small fixture scene.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine_run.h"
#include "step_counter.h"

namespace {

// Loads the "widgets" scene, taps it or switches a component's enabled flag, and reads the outcome
// from script counters, entity scales and the render list. Both script types must be registered
// before the scene is loaded. A tap is only queued when it is made and acts in the next frame, so
// a frame has to run before anything is checked.
class Widgets : public ::testing::Test {
 protected:
  void SetUp() override {
    StepCounter::registerOnce();
    PickPoller::registerOnce();
  }
  // The result refers into list_, which the next call builds anew, so a caller must be done with
  // one sprite before asking for another.
  const engine::DrawSprite& drawn(EngineRun& s, const std::string& sprite) {
    s.engine().buildRenderList(list_);
    for (const auto& d : list_.uiSprites)
      if (d.sprite == sprite) return d;
    ADD_FAILURE() << "nothing drew " << sprite;
    // A failed lookup does not end the test, so there must still be something to refer to. The
    // object is static because a local one would be gone on return.
    static engine::DrawSprite none;
    return none;
  }
  engine::RenderList list_;
};

TEST_F(Widgets, APressRunsTheBoundStepOnceAndShowsThePressedLookForAMoment) {
  EngineRun s("widgets");
  ASSERT_TRUE(s.ok()) << s.error();
  EXPECT_FLOAT_EQ(drawn(s, "ui/button").color.r, 1.0f) << "a button is drawn with its normal sprite";
  s.tap("press");
  s.frame();
  EXPECT_EQ(s.script<StepCounter>("counter").count, 1);
  const engine::DrawSprite& pressed = drawn(s, "ui/button");
  EXPECT_LT(pressed.color.r, 0.9f);
  EXPECT_LT(pressed.scaleX, 1.0f);
  // 0.2 seconds are 12 frames, which is time enough for the pressed look to wear off.
  s.runSeconds(0.2);
  EXPECT_FLOAT_EQ(drawn(s, "ui/button").color.r, 1.0f);
  EXPECT_FLOAT_EQ(drawn(s, "ui/button").scaleX, 1.0f);
  EXPECT_EQ(s.script<StepCounter>("counter").count, 1);
}

TEST_F(Widgets, AButtonPressNeverAlsoReachesTheWorldBehindIt) {
  EngineRun s("widgets");
  ASSERT_TRUE(s.ok()) << s.error();
  s.tap("press");  // the button stands over "behind"
  s.frame();
  EXPECT_EQ(s.script<StepCounter>("counter").count, 1);
  EXPECT_EQ(s.script<PickPoller>("behind").count, 0) << "a script polling the tap saw the button's press";
  s.tapWorld(1.6f, 1.2f);  // on "behind", away from the button
  s.frame();
  EXPECT_EQ(s.script<PickPoller>("behind").count, 1);
}

TEST_F(Widgets, ADrawnOverlayTakesEveryTapMeantForWhatLiesBeneathIt) {
  EngineRun s("widgets");
  ASSERT_TRUE(s.ok()) << s.error();
  auto& counter = s.script<StepCounter>("counter");
  auto& behind = s.script<PickPoller>("behind");
  s.entity("overlay")->sprite->enabled = true;
  // The two taps go into separate frames, so each is judged alone: the first would press a button,
  // the second would reach the world.
  s.tap("press");  // a button beneath the overlay
  s.frame();
  s.tapWorld(1.6f, 1.2f);  // the world beneath it
  s.frame();
  EXPECT_EQ(counter.count, 0) << "a button under the overlay was pressed";
  EXPECT_EQ(behind.count, 0) << "a tap on the overlay reached the world";
  s.tap("dialog");  // drawn over the overlay
  s.frame();
  EXPECT_EQ(counter.count, 1);
  s.entity("overlay")->sprite->enabled = false;
  s.tap("press");
  s.frame();
  EXPECT_EQ(counter.count, 2) << "a hidden overlay blocks nothing";
}

TEST_F(Widgets, EnablingAPopPlaysItOnceToItsEndAndEnablingItAgainChangesNothing) {
  EngineRun s("widgets");
  ASSERT_TRUE(s.ok()) << s.error();
  engine::EntityRef pop = s.entity("pop");
  s.runSeconds(1);
  EXPECT_EQ(pop->localScale.x, 0.0f) << "a disabled tween does not play";
  pop->scaleTween->enabled = true;
  float peak = 0;
  // The peak is gathered frame by frame because the overshoot is over by the end, where the scale
  // is back at 1.
  for (int i = 0; i < 30; ++i) {
    s.frame();
    peak = std::max(peak, pop->localScale.x);
  }
  EXPECT_GT(peak, 1.02f) << "the ease-out-back pop overshoots";
  EXPECT_FLOAT_EQ(pop->localScale.x, 1.0f) << "it ends on its target after its time";
  pop->scaleTween->enabled = true;
  s.runSeconds(1);
  EXPECT_FLOAT_EQ(pop->localScale.x, 1.0f);
}

TEST_F(Widgets, APulseSwingsWhileEnabledAndComesToRestWhenDisabled) {
  EngineRun s("widgets");
  ASSERT_TRUE(s.ok()) << s.error();
  engine::EntityRef pulse = s.entity("pulse");
  pulse->scaleTween->enabled = true;
  // The starting values lie outside the expected range of 1.0 to 1.2, on the far side each, so the
  // first frame replaces both.
  float low = 2, high = 0;
  for (int i = 0; i < 120; ++i) {
    s.frame();
    low = std::min(low, pulse->localScale.x);
    high = std::max(high, pulse->localScale.x);
  }
  EXPECT_NEAR(high, 1.2f, 0.01f);
  EXPECT_NEAR(low, 1.0f, 0.01f);
  s.runFrames(15);  // mid-swing
  EXPECT_GT(pulse->localScale.x, 1.01f);
  pulse->scaleTween->enabled = false;
  // Switching the tween off takes hold in the next frame, which must set the resting scale at once
  // instead of finishing the swing.
  s.frame();
  EXPECT_FLOAT_EQ(pulse->localScale.x, 1.0f);
}

}  // namespace
