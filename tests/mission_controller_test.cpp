// Mission play on the real hospital scene: set-up from the mission table, the clock, the
// end test, stars and unlocking, and spawning onto free waiting chairs.
#include <gtest/gtest.h>

#include "mission/GamePlay.h"
#include "mission/Move.h"
#include "mission/Waitchair.h"
#include "mission/patients.h"
#include "screens/pause.h"
#include "support/game_test.h"

namespace {

// Tests start a mission scene, then steer it by writing to the GamePlay script and its static
// fields, or by letting game time run. The controller's frame update reacts to those values: it
// advances the clock, spawns patients onto free chairs, and ends the mission when time or patients
// run out. Score, chair list, extra-time flag and pause flag are static and shared with other
// scripts, so a test sets them after the scene has started. A reference from controller() belongs
// to the loaded scene and must be fetched again after a load.
class MissionController : public GameTest {
 protected:
  GamePlay& controller() { return session().script<GamePlay>("Main Camera"); }
  std::vector<engine::EntityRef> spawned() {
    std::vector<engine::EntityRef> out;
    for (const auto& e : session().engine().scene().entities())
      if (e->alive() && e->script<patients>()) out.push_back(e->ref());
    return out;
  }
};

TEST_F(MissionController, SetUpAppliesTheMissionTable) {
  struct Case {
    int mission;
    bool extraTime;
    int target, patients;
    float levelTime;
    bool flagAfter;
  } cases[] = {
      {2, false, 220, 5, 80, false},
      {26, false, 720, 11, 140, false},
      {26, true, 720, 11, 150, false},  // the table's 130 is less than the offer's 140 + 10: the offer's
      {47, true, 850, 13, 110, false},   // the table's 110 is more than the offer's 100 + 5, and kept
      {60, true, 1300, 17, 195, false},
      {1, true, 0, 1, 0, true},  // mission 1 neither reads nor clears the flag
  };
  for (const auto& c : cases) {
    char name[4];
    std::snprintf(name, sizeof name, "%02d", c.mission);
    start(name, c.mission);
    // A fresh run clears the flag; set it as a screen would, then start the scene again.
    GamePlay::forIncTime = c.extraTime;
    std::string error;
    ASSERT_TRUE(session().engine().loadSceneNow(name, error)) << error;
    GamePlay& g = controller();
    EXPECT_EQ(g.targetScore, c.target) << c.mission;
    EXPECT_EQ(g.Patientsno, c.patients) << c.mission;
    EXPECT_EQ(g.max, c.patients) << c.mission;
    EXPECT_FLOAT_EQ(g.levelTime, c.levelTime) << c.mission;
    EXPECT_EQ(GamePlay::forIncTime, c.flagAfter) << c.mission;
    EXPECT_EQ(session().entity("targetScore")->label->text, std::to_string(c.target));
    EXPECT_EQ(session().entity("no")->label->text, std::to_string(c.patients));
  }
}

TEST_F(MissionController, MissionNumberOutsideTheTableKeepsAuthoredValuesAndNeverEnds) {
  // The numbers just outside the table, which runs from 1 to 60.
  for (int mission : {0, 61}) {
    start("05", mission);
    GamePlay& g = controller();
    EXPECT_EQ(g.targetScore, 0);
    EXPECT_FLOAT_EQ(g.maxTime, 100) << "the scene's own clock";
    // One second past the scene's 100 s clock, so the end test has certainly fired.
    session().runSeconds(101);
    EXPECT_TRUE(g.ControlCheck);
    EXPECT_FALSE(pause::_pause) << "the end test fired but ended nothing";
    EXPECT_EQ(g.starvalue, 0);
  }
}

TEST_F(MissionController, ClockRunsDownAndStopsWhilePaused) {
  Session& s = startMission(2);
  s.runSeconds(1);
  // Mission 2 has 80 s, so after one second 79 are left: 01 : 19.
  EXPECT_EQ(s.entity("timevalue")->label->text, "01 : 19");
  pause::_pause = true;
  s.runSeconds(10);
  EXPECT_EQ(s.entity("timevalue")->label->text, "01 : 19");
  EXPECT_NEAR(controller().timecal, 1.0f, 1e-3);
}

TEST_F(MissionController, StarsFollowTheMarginAndTheTimeLeft) {
  struct Case {
    int margin;
    // A margin of 100 or more earns three stars and 50 to 99 earns two. Below 50, more than 10 s
    // left still earns two: 10.5 does, exactly 10 gives one.
    float timeLeft;
    int stars;
  } cases[] = {{100, 0, 3}, {99, 0, 2}, {50, 0, 2}, {49, 10.5f, 2}, {49, 10, 1}, {0, 0, 1}};
  startMission(7);
  GamePlay& g = controller();
  for (const auto& c : cases) {
    GamePlay::sickScore = g.targetScore + c.margin;
    g.maxTime = 110;
    // timecal counts time used, so 10.5 s left of 110 means 99.5.
    g.timecal = 110 - c.timeLeft;
    g.StarSave();
    EXPECT_EQ(g.starvalue, c.stars) << "margin " << c.margin << ", time left " << c.timeLeft;
  }
}

TEST_F(MissionController, EndTestComparesScoreWithTargetAndUnlocksOnlyAtTheFrontier) {
  struct Case {
    // Only a win in the newest open mission moves the number on: mission 12 with 12 stored gives
    // 13, while 20 stored stays 20.
    int unlockedBefore;
    int scoreOverTarget;
    const char* ended;
    int unlockedAfter;
  } cases[] = {
      {12, 0, "success", 13},   // equal to the target is a success
      {20, 30, "success", 20},  // replaying an earlier mission unlocks nothing
      {12, -1, "failure", 12},
  };
  for (const auto& c : cases) {
    Session& s = startMission(12);
    // Written after the mission has started, so it is the value the end test finds in the running
    // engine's preferences.
    engine::prefs().setInt("Unlockvalue", c.unlockedBefore);
    GamePlay& g = controller();
    GamePlay::sickScore = g.targetScore + c.scoreOverTarget;
    // Having no patients left triggers the end test in the next frame, with no need to wait for
    // the clock.
    g.Patientsno = 0;  // the last patient has left
    s.frame();
    EXPECT_EQ(s.summary()["ended"], c.ended);
    EXPECT_TRUE(pause::_pause);
    EXPECT_TRUE(s.entity("black")->sprite->enabled);
    EXPECT_EQ(engine::prefs().getInt("Unlockvalue"), c.unlockedAfter);
    engine::EntityRef panel = s.entity(std::string(c.ended) == "success" ? "completebox" : "failbox");
    s.runSeconds(1.5);
    EXPECT_NEAR(panel->position().y, -0.1f, 1e-4) << "the result panel came in";
  }
}

TEST_F(MissionController, TimeRunningOutEndsTheMission) {
  Session& s = startMission(2);
  // Just short of mission 2's 80 s; the next step carries the clock to 80.1.
  s.runSeconds(79.9);
  EXPECT_EQ(s.summary()["ended"], "running");
  s.runSeconds(0.2);
  EXPECT_EQ(s.summary()["ended"], "failure");
  EXPECT_EQ(s.entity("timevalue")->label->text, "00:00");
}

TEST_F(MissionController, TemplatesAreUsedInCyclicOrderFromARandomStart) {
  for (uint32_t seed : {1u, 2u, 3u}) {
    Session& s = startMission(20, seed);
    // Read before any time passes, while it still holds the random starting index.
    int start = controller().myindexValue;
    std::vector<int> ids;
    for (int k = 0; k < 14; ++k) {
      s.runSeconds(2);
      // Freeing the chairs after every two seconds keeps a full waiting room from holding up the
      // next spawn.
      for (engine::EntityRef chair : GamePlay::chairlist) chair->script<Waitchair>()->_waitchairFree = true;
    }
    for (engine::EntityRef p : spawned()) ids.push_back(p->script<patients>()->id);
    ASSERT_EQ(ids.size(), 10u) << "mission 20 has ten patients";
    // Ids run from 1 to 12 and wrap around. With a start of 11 the first patient is 12 and the
    // second (11 + 1) % 12 + 1 = 1.
    for (size_t k = 0; k < ids.size(); ++k) EXPECT_EQ(ids[k], (start + static_cast<int>(k)) % 12 + 1) << "seed " << seed;
  }
}

TEST_F(MissionController, NoSpawnWhileEveryWaitingChairIsTakenOrTheGameIsPaused) {
  Session& s = startMission(10);
  s.runSeconds(1.9);
  EXPECT_EQ(controller().countForpatients, 0);
  // Crosses the two-second mark at which the first patient spawns.
  s.runSeconds(0.2);
  EXPECT_EQ(controller().countForpatients, 1);
  const int chairs = static_cast<int>(GamePlay::chairlist.size());
  ASSERT_GE(chairs, 1);
  s.runSeconds(20);
  EXPECT_EQ(controller().countForpatients, chairs) << "every waiting chair taken, no more spawns";
  pause::_pause = true;
  // A chair is now free, so only the pause can be holding back the next patient.
  GamePlay::chairlist[0]->script<Waitchair>()->_waitchairFree = true;
  s.runSeconds(6);
  EXPECT_EQ(controller().countForpatients, chairs) << "paused: spawning skips every chair";
  pause::_pause = false;
  // One spawn interval after the pause ends, the single free chair is filled, hence exactly one
  // more.
  s.runSeconds(2.1);
  EXPECT_EQ(controller().countForpatients, chairs + 1);
}

TEST_F(MissionController, BackKeyAsksForTheMapEvenWhilePaused) {
  Session& s = startMission(4);
  pause::_pause = true;
  s.back();
  s.runFrames(3);
  EXPECT_EQ(s.engine().activeSceneName(), "missionScene 1");
}

}  // namespace
