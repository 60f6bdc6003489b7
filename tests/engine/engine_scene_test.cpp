// The engine on small fixture scenes: moves along named paths, template copies, and scene
// data that must be rejected with the file, the place and the reason.
#include <gtest/gtest.h>

#include "engine_run.h"
#include "step_counter.h"

using engine::Vec3;

namespace {

// Loads small scenes by name through EngineRun, starts moves, copies, steps or scene loads by
// calling the engine directly, then advances whole frames and compares positions, counters and
// error texts. Each test builds at least one run of its own, so a test starts from freshly loaded
// scene data. StepCounter has to be registered before a scene that names it is loaded, which is
// why the fixture does so ahead of the test body. The frame counts rest on sixty frames to a
// second: a move of 1.0 takes sixty steps, and a pause must not use any of them up.
class EngineScene : public ::testing::Test {
 protected:
  void SetUp() override { StepCounter::registerOnce(); }
};

TEST_F(EngineScene, PathMoveEndsExactlyOnLastWayPointAfterItsTimeEvenWhenPausedMidway) {
  EngineRun s("walk");
  ASSERT_TRUE(s.ok()) << s.error();
  engine::EntityRef walker = s.entity("walker");
  engine::MoveArgs m;
  m.path = "line";
  m.time = 1.0f;
  m.easetype = engine::kEaseLinear;
  m.onComplete = "arrived";
  m.oncompleteTarget = walker;
  engine::moveAlongPath(walker, m);

  // Half of the move's sixty frames. The unpaused frames below add up to 30 + 29 + 1 = 60, so the
  // 45 paused ones would show as an early arrival if they counted.
  s.runFrames(30);
  Vec3 midway = walker->position();
  EXPECT_NE(midway, (Vec3{6, 1, 0}));
  // The pause is asked for again before each frame, yet a single resume follows. Pauses therefore
  // must not nest: one resume has to undo all 45.
  for (int i = 0; i < 45; ++i) {  // paused for 45 frames: the walker stands still
    engine::pauseTweens(walker);
    s.frame();
  }
  EXPECT_EQ(walker->position(), midway);
  engine::resumeTweens(walker);
  s.runFrames(29);
  EXPECT_NE(walker->position(), (Vec3{6, 1, 0})) << "one frame of the second unpaused half is still to go";
  EXPECT_EQ(s.script<StepCounter>("walker").count, 0);
  s.frame();
  EXPECT_EQ(walker->position(), (Vec3{6, 1, 0}));
  EXPECT_EQ(s.script<StepCounter>("walker").count, 1);
  s.runFrames(30);
  EXPECT_EQ(s.script<StepCounter>("walker").count, 1) << "the completion step runs once";
}

TEST_F(EngineScene, LinearPathMoveWalksAtConstantSpeedFromWhereTheEntityStands) {
  EngineRun s("walk");
  ASSERT_TRUE(s.ok()) << s.error();
  engine::EntityRef walker = s.entity("walker");
  engine::MoveArgs m;
  m.path = "line";
  m.time = 2.0f;
  m.easetype = engine::kEaseLinear;
  engine::moveAlongPath(walker, m);
  std::vector<float> steps;
  Vec3 last = walker->position();
  // A time of 2.0 is 120 frames, so the loop ends together with the move. A frame more would add a
  // step of length zero and fail the check on the shortest step.
  for (int i = 0; i < 120; ++i) {
    s.frame();
    steps.push_back((walker->position() - last).length());
    last = walker->position();
  }
  // The ratio of longest to shortest step is what counts, not the length itself: steps of 0.100
  // and 0.104 give 1.04 and pass, 0.100 and 0.106 give 1.06 and fail.
  auto [lo, hi] = std::minmax_element(steps.begin(), steps.end());
  EXPECT_GT(*lo, 0.0f);
  EXPECT_LT(*hi / *lo, 1.05f) << "arc-length parametrised: even steps along the curve";
}

// The way-points a walk passes, frame by frame, starting from `from`.
std::vector<Vec3> walkFrom(EngineRun& s, Vec3 from, bool reverse) {
  engine::EntityRef walker = s.entity("walker");
  // The position must be set before the move starts, because the path is walked from where the
  // entity stands at that moment. It also undoes the place where an earlier walk in the same run
  // ended.
  walker->setPosition(from);
  engine::MoveArgs m;
  m.path = "line";
  m.reverse = reverse;
  m.time = 0.5f;
  m.easetype = engine::kEaseLinear;
  engine::moveAlongPath(walker, m);
  std::vector<Vec3> way;
  // A time of 0.5 is 30 frames, so the move is over when this returns. Callers can then start the
  // next walk in the same run without replacing one that is still under way, which would be a
  // fault.
  for (int i = 0; i < 30; ++i) {
    s.frame();
    way.push_back(walker->position());
  }
  return way;
}

TEST_F(EngineScene, WalksFromTheSamePlaceShareOneCurveAndEveryOtherWalkHasItsOwn) {
  struct Walk {
    const char* name;
    Vec3 from;
    bool reverse;
  };
  // The fourth row repeats the first and the fifth repeats the second, so five walks have only
  // three different pairs of start and direction.
  const Walk walks[] = {{"from the walker's place", {1, 1, 0}, false},
                        {"from elsewhere", {0, -2, 0}, false},
                        {"backwards", {1, 1, 0}, true},
                        {"from the walker's place again", {1, 1, 0}, false},
                        {"from elsewhere again", {0, -2, 0}, false}};
  // Each walk alone, in a run of its own, is the reference.
  std::vector<std::vector<Vec3>> alone;
  for (const Walk& w : walks) {
    EngineRun own("walk");
    alone.push_back(walkFrom(own, w.from, w.reverse));
  }
  EngineRun s("walk");
  ASSERT_TRUE(s.ok()) << s.error();
  for (size_t i = 0; i < std::size(walks); ++i) {
    SCOPED_TRACE(walks[i].name);
    // The whole list of 30 positions is compared, so a walk that was given another walk's curve
    // shows up even if it ends at the right place.
    EXPECT_EQ(walkFrom(s, walks[i].from, walks[i].reverse), alone[i]);
  }
  // The three are forwards from (1, 1), forwards from (0, -2) and backwards from (1, 1). The last
  // two walks must find their curve already built; a count of 5 would mean nothing was shared.
  EXPECT_EQ(s.engine().tweens().curvesBuilt(), 3u) << "one curve for each place and way";
}

TEST_F(EngineScene, AMoveToAPositionGoesStraightAndEndsOnIt) {
  EngineRun s("walk");
  ASSERT_TRUE(s.ok()) << s.error();
  engine::EntityRef walker = s.entity("walker");
  engine::MoveArgs m;
  m.position = {5, -3, 0};
  m.time = 1.0f;
  m.easetype = engine::kEaseLinear;
  engine::moveToPosition(walker, m);
  // 15 of 60 frames is a quarter of the way from (1, 1) to (5, -3): x is 1 + 4/4 = 2 and y is 1 -
  // 4/4 = 0.
  s.runFrames(15);
  const Vec3 quarter = walker->position();
  EXPECT_NEAR(quarter.x, 2, 1e-4f);
  EXPECT_NEAR(quarter.y, 0, 1e-4f);
  s.runFrames(45);
  EXPECT_EQ(walker->position(), (Vec3{5, -3, 0}));
  EXPECT_EQ(s.engine().tweens().curvesBuilt(), 0u) << "a straight move needs no curve";
}

TEST_F(EngineScene, ACharactersMoveReplacedMidWalkIsAFault) {
  EngineRun s("walk");
  ASSERT_TRUE(s.ok()) << s.error();
  engine::EntityRef walker = s.entity("walker");
  engine::MoveArgs m;
  m.path = "line";
  m.time = 1.0f;
  // No frame runs between the two calls, so the first move is still at its beginning when the
  // second asks for the same walker.
  engine::moveAlongPath(walker, m);
  EXPECT_THROW(engine::moveAlongPath(walker, m), engine::FaultError);
}

TEST_F(EngineScene, CopiedTemplateHasItsReferencesRemappedIntoTheCopy) {
  EngineRun s("copy");
  ASSERT_TRUE(s.ok()) << s.error();
  engine::EntityRef original = s.engine().scene().findByPath("#box");
  engine::EntityRef copy = engine::instantiate(original, {3, 0, 0});
  StepCounter* counter = copy->script<StepCounter>();
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(counter->own, copy->child(0)) << "inside the copied subtree: points into the copy";
  EXPECT_EQ(counter->other, s.entity("outsider")) << "outside it: unchanged";
  EXPECT_EQ(copy->child(0)->position(), (Vec3{3, 1, 0}));
  engine::destroy(copy);
  EXPECT_FALSE(counter->own) << "the child dies with its parent";
  EXPECT_FALSE(copy);
}

TEST_F(EngineScene, NamedStepThatNoScriptDeclaresIsAFault) {
  EngineRun s("walk");
  ASSERT_TRUE(s.ok()) << s.error();
  EXPECT_THROW(engine::runStep(*s.entity("walker"), "nosuchstep"), engine::FaultError);
}

TEST_F(EngineScene, BadSceneDataIsRejectedWithFilePlaceAndReason) {
  struct Case {
    const char* scene;
    // Each part has to occur somewhere in the error text; their order and the words between them
    // are not checked.
    std::vector<std::string> expected;
  } cases[] = {
      {"bad json", {"not_json.json", "not valid JSON"}},
      {"unknown type", {"unknown_type.json", "/entities/0/scripts/0/type", "unknown script type 'NoSuchScript'"}},
      {"unknown field", {"unknown_field.json", "/entities/0/scripts/0/fields/colour", "has no field 'colour'"}},
      {"bad reference", {"bad_reference.json", "/fields/other", "no entity at path 'nobody/here'"}},
      {"bad value", {"bad_value.json", "/entities/0/position", "expected numbers"}},
      {"bad include", {"missing_part.json", "cannot open"}},
      {"bad override", {"scene catalogue entry 'bad override'", "/overrides/walker/StepCounter/nosuch", "has no field 'nosuch'"}},
      {"not built", {"not in this build yet"}},
      {"no such scene", {"no scene named 'no such scene'"}},
  };
  // EngineRun keeps the result and text of a failed load instead of throwing, and the checks are
  // EXPECT, so one wrong message does not hide the cases after it.
  for (const auto& c : cases) {
    EngineRun bad(c.scene);
    EXPECT_FALSE(bad.ok()) << c.scene;
    for (const auto& part : c.expected) EXPECT_NE(bad.error().find(part), std::string::npos) << c.scene << ": " << bad.error();
  }
}

TEST_F(EngineScene, ASceneLoadTakesEffectAfterTheFrameAndKeptEntitiesSurviveIt) {
  EngineRun s("walk");
  ASSERT_TRUE(s.ok()) << s.error();
  // Both handles are taken before the load. A lookup by name afterwards would search the new scene
  // and could not show what became of the old entities.
  engine::EntityRef walker = s.entity("walker"), music = s.entity("music");
  // This call only leaves a request. The scene is exchanged in the course of the next frame, so
  // handles stay usable until then.
  engine::loadScene("copy");
  EXPECT_EQ(s.engine().activeSceneName(), "walk") << "the rest of the requesting handler still runs here";
  EXPECT_TRUE(walker);
  s.frame();
  EXPECT_EQ(s.engine().activeSceneName(), "copy");
  EXPECT_FALSE(walker) << "handles into the old scene read none";
  EXPECT_TRUE(music);
  EXPECT_TRUE(music->findChild("speaker")) << "a kept entity keeps its children";
  EXPECT_TRUE(s.entity("outsider"));
}

TEST_F(EngineScene, ASceneRequestForAScreenNotBuiltKeepsTheCurrentScene) {
  EngineRun s("walk");
  ASSERT_TRUE(s.ok()) << s.error();
  engine::loadScene("not built");
  // The first frame handles the request and the second shows that the old scene still runs after
  // it was turned down.
  s.runFrames(2);
  EXPECT_EQ(s.engine().activeSceneName(), "walk");
  EXPECT_TRUE(s.entity("walker"));
}

}  // namespace

namespace {
// A script whose steps are the rows of one table, read by one operation.
struct Leg {
  const char* name;
  int amount;
};
// The amounts differ so that the sum tells which row ran: "long" then "short" gives 10 and 11,
// while mixed-up rows would give 1 and 11.
constexpr Leg kLegs[] = {{"short", 1}, {"long", 10}};
class LegWalker : public engine::ScriptOf<LegWalker> {
 public:
  static constexpr const char* kTypeName = "LegWalker";
  static void declare(engine::ScriptDecl<LegWalker>& d) {
    // The loop variable is a reference on purpose. It refers to the row inside kLegs, which lives
    // as long as the program, so the binding stays valid whether a step keeps the row or its
    // address.
    for (const Leg& leg : kLegs) d.step(leg.name, &LegWalker::walk, leg);
  }
  int walked = 0;
  void walk(const Leg& leg) { walked += leg.amount; }
};
}  // namespace

TEST_F(EngineScene, StepsBoundToRowsRunTheirOperationWithTheirOwnRow) {
  EngineRun s("walk");
  ASSERT_TRUE(s.ok()) << s.error();
  // The entity takes ownership of the script through the unique_ptr; the pointer kept here only
  // looks at it. This script is attached by hand rather than named in scene data, so it needs no
  // registration first.
  auto* walker = static_cast<LegWalker*>(s.entity("walker")->addScript(std::make_unique<LegWalker>()));
  engine::runStep(*s.entity("walker"), "long");
  EXPECT_EQ(walker->walked, 10);
  engine::runStep(*s.entity("walker"), "short");
  EXPECT_EQ(walker->walked, 11);
  engine::runStep(*s.entity("walker"), "arrived");
  EXPECT_EQ(s.script<StepCounter>("walker").count, 1) << "the entity's other script keeps its own steps";
}
