// The second tap of a double tap on a button that changes the scene: it is meant for the old
// scene, and within a quarter second of the first it presses nothing on the new one, however
// it comes (a scripted tap, the mouse, a finger).
#include <gtest/gtest.h>

#include <string>

#include "engine_run.h"
#include "platform/core/script_fields.h"
#include "step_counter.h"

namespace {

using engine::InputBatch;
using engine::PointerEvent;
using Phase = PointerEvent::Phase;

// A button step that opens the scene named in its field.
class SceneOpener : public engine::ScriptOf<SceneOpener> {
 public:
  static constexpr const char* kTypeName = "SceneOpener";
  static void declare(engine::ScriptDecl<SceneOpener>& d) { d.field("scene", &SceneOpener::scene).step("open", &SceneOpener::open); }
  std::string scene;
  void open() { engine::loadScene(scene); }
};

constexpr engine::Vec2 kMiddle{640, 360};  // the door's button, and the strip's button after it

class SceneChangeTaps : public ::testing::Test {
 protected:
  void SetUp() override {
    StepCounter::registerOnce();
    PickPoller::registerOnce();
    engine::ScriptRegistry::instance().add<SceneOpener>();
  }
  static void step(EngineRun& s, InputBatch b = {}) { s.engine().step(b); }
  static void whole(EngineRun& s, engine::Vec2 at) {
    InputBatch b;
    b.taps.push_back({at.x, at.y});
    step(s, b);
  }
  static void pointer(EngineRun& s, Phase phase, long long id, engine::Vec2 at = kMiddle) {
    InputBatch b;
    b.pointer.push_back({phase, id, at.x, at.y});
    step(s, b);
  }
  // Runs empty frames until the next one is frame `f`.
  static void until(EngineRun& s, long long f) {
    while (s.engine().frame() < f) step(s);
  }
  static int pressed(EngineRun& s) { return s.script<StepCounter>("counter").count; }
};

TEST_F(SceneChangeTaps, TheSecondTapOfADoubleTapWithinAQuarterSecondPressesNothing) {
  struct Case {
    const char* how;
    long long id;      // 0: a whole tap, as input files and the autoplayer give
    long long press;   // frames after the door's tap
    long long release;
    int pressed;
  } cases[] = {
      {"a scripted tap 0.1 s later", 0, 6, 6, 0},
      {"a scripted tap a frame short of 0.25 s", 0, 14, 14, 0},
      {"a scripted tap 0.25 s later", 0, 15, 15, 1},
      {"a click 0.1 s later", PointerEvent::kMouse, 6, 9, 0},
      {"a finger 0.1 s later", 42, 6, 8, 0},
      {"a finger pressed in time, lifted after it", 42, 10, 20, 0},
      {"a click 0.25 s later", PointerEvent::kMouse, 15, 18, 1},
      {"a finger 0.4 s later", 42, 24, 26, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    EngineRun s("doorway");
    ASSERT_TRUE(s.ok()) << s.error();
    whole(s, kMiddle);  // frame 0: the door's button asks for the next scene
    step(s);
    ASSERT_EQ(s.engine().activeSceneName(), "past the door");
    until(s, c.press);
    if (c.id == 0) {
      whole(s, kMiddle);
    } else {
      pointer(s, Phase::Press, c.id);
      until(s, c.release);
      pointer(s, Phase::Release, c.id);
    }
    step(s);
    EXPECT_EQ(pressed(s), c.pressed);
  }
}

TEST_F(SceneChangeTaps, TheWorldBehindTheNewSceneIsSparedTooButOnlyForTheQuarterSecond) {
  EngineRun s("doorway");
  ASSERT_TRUE(s.ok()) << s.error();
  whole(s, kMiddle);
  const engine::Vec2 floor = s.engine().worldToVirtual({0, -5, 0});
  until(s, 8);
  whole(s, floor);
  EXPECT_EQ(s.script<PickPoller>("floor").count, 0);
  until(s, 15);
  whole(s, floor);
  EXPECT_EQ(s.script<PickPoller>("floor").count, 1);
}

TEST_F(SceneChangeTaps, AScenesFirstFramesTakeTapsWhenNoTapChangedIt) {
  {
    SCOPED_TRACE("the run's first scene");
    EngineRun s("past the door");
    ASSERT_TRUE(s.ok()) << s.error();
    pointer(s, Phase::Press, PointerEvent::kMouse);
    pointer(s, Phase::Release, PointerEvent::kMouse);
    EXPECT_EQ(pressed(s), 1);
  }
  {
    SCOPED_TRACE("a scene the game opened a second after the last tap");
    EngineRun s("doorway");
    ASSERT_TRUE(s.ok()) << s.error();
    whole(s, {100, 100});  // on nothing
    until(s, 60);
    s.engine().loadScene("past the door");
    step(s);
    whole(s, kMiddle);
    EXPECT_EQ(pressed(s), 1);
  }
}

}  // namespace
