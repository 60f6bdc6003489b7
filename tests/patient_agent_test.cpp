// The patient agent on the real hospital scene: the walk to the seat, selection, the
// per-frame patience drain, pausing, and the exit that scores once.
#include <gtest/gtest.h>

#include "mission/GamePlay.h"
#include "mission/Move.h"
#include "mission/patients.h"
#include "screens/pause.h"
#include "support/game_test.h"

namespace {

class PatientAgent : public GameTest {
 protected:
  // Runs until the first patient appears; returns it.
  engine::EntityRef firstPatient() {
    // At 60 frames a second this allows 5 seconds. It returns in the frame the patient appears, so
    // the patient is still on its way and callers that need it seated go on to runUntilSeated().
    for (int i = 0; i < 300; ++i) {
      session().frame();
      if (!GamePlay::patientlist.empty()) return GamePlay::patientlist.front();
    }
    ADD_FAILURE() << "no patient spawned";
    return {};
  }
  void runUntilSeated(engine::EntityRef p) {
    for (int i = 0; i < 600 && !p->script<Move>()->StopClick; ++i) session().frame();
    // A failed ASSERT leaves only this helper, so the test goes on with a patient that never sat.
    ASSERT_TRUE(p->script<Move>()->StopClick);
  }
};

TEST_F(PatientAgent, WalksToItsChairAndSitsExactlyThere) {
  startMission(3);
  engine::EntityRef p = firstPatient();
  Move& m = *p->script<Move>();
  EXPECT_EQ(p->position().x, -10.0f);
  runUntilSeated(p);
  engine::Vec3 seat = GamePlay::chairlist[0]->position();
  EXPECT_EQ(p->position(), (engine::Vec3{seat.x, seat.y, 10})) << "on the chair, and behind what stands at z 0";
  EXPECT_EQ(m.moveState, 0);
  EXPECT_EQ(p->tag, "sick");
  EXPECT_FALSE(p->animator->enabled);
  EXPECT_EQ(p->sprite->sprite, "single/seat_" + std::to_string(p->script<patients>()->id));
  EXPECT_EQ(p->sprite->sortingOrder, 2);
  EXPECT_TRUE(m.bar1->activeInHierarchy());
}

TEST_F(PatientAgent, OnlyASeatedPatientCanBeSelected) {
  Session& s = startMission(3);
  engine::EntityRef p = firstPatient();
  s.runFrames(5);
  ASSERT_FALSE(p->script<Move>()->StopClick);
  // The tap lands on the patient itself both times, so being seated is what separates the tap that
  // is ignored from the one that selects.
  s.tapWorld(p->position().x, p->position().y);
  s.frame();
  EXPECT_FALSE(s.script<GamePlay>("Main Camera").patientClicked) << "still walking to its seat";
  runUntilSeated(p);
  s.tapWorld(p->position().x, p->position().y);
  s.frame();
  EXPECT_EQ(s.script<GamePlay>("Main Camera").patientClicked, p);
}

TEST_F(PatientAgent, TheSelectedPatientWearsTheRingAndFreeStationsBreatheUntilAStationTakesIt) {
  Session& s = startMission(3);
  engine::EntityRef p = firstPatient();
  runUntilSeated(p);
  engine::EntityRef ring = s.entity("selection ring");
  s.frame();
  EXPECT_FALSE(ring->sprite->enabled);
  s.tapWorld(p->position().x, p->position().y);
  s.runFrames(2);
  EXPECT_TRUE(ring->sprite->enabled);
  EXPECT_NEAR(ring->position().x, p->position().x, 1e-4);
  EXPECT_LT(ring->position().y, p->position().y) << "at the feet";
  s.runFrames(20);
  // Chair 2 is the one watched because chair 1 takes the patient below; a free station must then
  // go back to exactly 1.
  EXPECT_GT(s.entity("DaigonistChair2")->localScale.x, 1.0f) << "a station a tap can reach";
  s.tap("DaigonistChair");
  s.runFrames(2);
  EXPECT_FALSE(s.script<GamePlay>("Main Camera").patientClicked);
  EXPECT_FALSE(ring->sprite->enabled);
  EXPECT_EQ(s.entity("DaigonistChair2")->localScale.x, 1.0f) << "back at rest once nobody is selected";
}

TEST_F(PatientAgent, ThousandFramesOfWaitingScoreFiftyHoweverLongTheTreatmentTakes) {
  Session& s = startMission(3);
  engine::EntityRef p = firstPatient();
  runUntilSeated(p);
  Move& m = *p->script<Move>();
  s.runFrames(1000);
  // Each waiting frame takes 1/2000 off the patience, so 1000 frames leave 0.5, which scores 50 at
  // the exit.
  EXPECT_EQ(m.myscaling, 0.5f);
  EXPECT_FLOAT_EQ(m.bar2->localScale.x, 0.5f);
  m.moveState = 1;  // a diagnostic chair took it
  s.runFrames(700);
  EXPECT_EQ(m.myscaling, 0.5f) << "patience drains only while waiting";
  EXPECT_FALSE(m.bar1->activeInHierarchy());
  int before = GamePlay::sickScore, left = s.script<GamePlay>("Main Camera").Patientsno;
  m.moveState = 5;
  s.frame();
  EXPECT_EQ(GamePlay::sickScore, before + 50);
  EXPECT_EQ(s.script<GamePlay>("Main Camera").Patientsno, left - 1);
  s.runSeconds(1.0);
  EXPECT_EQ(GamePlay::sickScore, before + 50) << "the exit runs once while moveState stays 5";
  EXPECT_EQ(s.script<GamePlay>("Main Camera").Patientsno, left - 1);
  EXPECT_TRUE(p);
  // The two waits add up to 2.1 seconds after the exit frame, so the patient is seen alive at 1
  // second and gone just past 2.
  s.runSeconds(1.1);
  EXPECT_FALSE(p) << "removed 2 seconds after the exit started";
}

TEST_F(PatientAgent, PatienceStopsAtZeroAndTheBarFillIsHidden) {
  Session& s = startMission(3);
  engine::EntityRef p = firstPatient();
  runUntilSeated(p);
  Move& m = *p->script<Move>();
  // The patience is used up after 2000 frames; the 100 beyond show that it stops at zero and does
  // not go negative, which could cost points at the exit.
  s.runFrames(2100);
  EXPECT_EQ(m.myscaling, 0.0f);
  EXPECT_FALSE(m.bar2->activeSelf());
  EXPECT_TRUE(m.bar1->activeSelf());
  EXPECT_TRUE(p) << "a patient out of patience keeps waiting";
  int before = GamePlay::sickScore;
  m.moveState = 5;
  s.frame();
  EXPECT_EQ(GamePlay::sickScore, before);
}

TEST_F(PatientAgent, ScoreIsTheRemainingPatienceTruncatedToWholePoints) {
  // 820 and 940 frames leave 0.59 and 0.53, which float arithmetic once scored 58 and 52.
  struct Case {
    // Points are 100 * (1 - frames / 2000), cut to a whole number: 531 frames leave 0.7345 and
    // score 73, 1999 leave 0.0005 and score 0.
    int waitedFrames;
    int points;
  } cases[] = {{820, 59}, {940, 53}, {531, 73}, {0, 100}, {1, 99}, {1999, 0}, {2000, 0}};
  for (const auto& c : cases) {
    Session& s = startMission(3);
    engine::EntityRef p = firstPatient();
    runUntilSeated(p);
    Move& m = *p->script<Move>();
    s.runFrames(c.waitedFrames);
    // Set before the next frame, so the frame that scores drains nothing more; at 820 one further
    // drain would leave 0.5895 and 58 points instead of 59.
    m.moveState = 5;
    s.frame();
    EXPECT_EQ(GamePlay::sickScore, c.points) << c.waitedFrames << " frames";
  }
}

TEST_F(PatientAgent, PauseFreezesTheWalkTheDrainAndEveryMove) {
  Session& s = startMission(3);
  engine::EntityRef p = firstPatient();
  s.runFrames(10);
  engine::Vec3 walking = p->position();
  pause::_pause = true;
  s.runFrames(60);
  EXPECT_EQ(p->position(), walking);
  EXPECT_EQ(p->animator->speed, 0.0f);
  pause::_pause = false;
  runUntilSeated(p);
  Move& m = *p->script<Move>();
  s.runFrames(100);
  float patience = m.myscaling;
  // Leaving moveState 0 stops the drain, so the patience read above must still hold at the end,
  // whatever the frames in between.
  m.moveState = 1;
  engine::MoveArgs out;
  out.path = "Exitsideout";
  out.time = 1.5f;
  out.easetype = engine::kEaseLinear;
  engine::moveAlongPath(p, out);
  s.runFrames(30);
  engine::Vec3 onPath = p->position();
  pause::_pause = true;
  // The move lasts 1.5 seconds, 90 frames: 30 ran before the pause and 60 run after it. The 120
  // paused frames would be more than enough to finish it if the pause did not hold it.
  s.runFrames(120);
  EXPECT_EQ(p->position(), onPath);
  pause::_pause = false;
  s.runFrames(60);
  EXPECT_EQ(p->position(), endOf("Exitsideout")) << "the move resumed and ended on its last way-point";
  EXPECT_EQ(m.myscaling, patience);
}

}  // namespace
