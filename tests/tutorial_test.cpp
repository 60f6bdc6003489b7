// The first day of mission 1: the dialogue's steps, what advances them and what does not,
// the hand, the final panel; the tools a mission introduces; the room hints.
#include <gtest/gtest.h>

#include "menu/text_keys.h"
#include "nurse/nurse.h"
#include "stations/DaigonistChair.h"
#include "support/game_test.h"
#include "tutorials/mtTuto.h"
#include "tutorials/room_hints.h"

namespace {

using engine::EntityRef;


class FirstDay : public GameTest {
 protected:
  mtTuto& tuto() { return session().script<mtTuto>("tutorial"); }
  std::string line() { return tuto().lebel1->text; }
  std::string text(std::string_view key) { return engine::localisation().text(std::string(key)); }
  EntityRef hand() { return session().entity("tutorial hand"); }
  void ok() { tap("ok"); }
  // Welcome passed, a patient seated on chair 1 and its need shown.
  EntityRef patientOnChair1() {
    ok();
    EntityRef p = waitingPatient();
    select(p);
    tap("DaigonistChair");
    EXPECT_TRUE(runUntil([&] { return bool(session().script<DaigonistChair>("DaigonistChair").CurrentDisease); }, 8));
    return p;
  }
  // The nurse brings the thermometer to chair 1 and treats there.
  void treatAtChair1() {
    tap("thermometer");
    ASSERT_TRUE(runUntil([] { return nurse::_IsonEventry(); }, 6));
    tap("DaigonistChair");
    ASSERT_TRUE(runUntil([] { return nurse::_IsonTreatment; }, 8));
  }
};

TEST_F(FirstDay, TheDayStartsPausedBehindTheWelcomeAndTheFirstOkLetsItRun) {
  Session& s = startMission(1);
  s.runFrames(2);
  EXPECT_TRUE(pause::_pause);
  EXPECT_TRUE(s.entity("black")->sprite->enabled);
  EXPECT_EQ(line(), text(kKeyWelcome));
  EXPECT_FALSE(hand()->activeSelf());
  ok();
  s.frame();
  EXPECT_EQ(tuto().ClickCount, 1);
  EXPECT_FALSE(pause::_pause);
  EXPECT_FALSE(s.entity("black")->sprite->enabled);
  EXPECT_EQ(line(), text(kKeyTapPatient));
}

TEST_F(FirstDay, OkWaitsForChairOneToTakeAPatientAndTheHandShowsTheWay) {
  Session& s = startMission(1);
  ok();
  // The first press passes the welcome and takes the count to 1; this second one has to be
  // ignored, as nobody sits on chair 1 yet.
  ok();
  EXPECT_EQ(tuto().ClickCount, 1) << "OK does not count before chair 1 has taken a patient";
  s.runSeconds(5.1);
  ASSERT_TRUE(hand()->activeSelf()) << "after five seconds the hand points at a waiting patient";
  EntityRef p = waitingPatient();
  EXPECT_NEAR(hand()->position().x, p->position().x, 1e-3);
  select(p);
  s.frame();
  EXPECT_NEAR(hand()->position().y, s.entity("DaigonistChair")->position().y - 1, 1e-3) << "then under chair 1";
  tap("DaigonistChair");
  s.frame();
  EXPECT_FALSE(hand()->activeSelf()) << "hidden once chair 1 takes the patient";
  ok();
  EXPECT_EQ(tuto().ClickCount, 2);
  // ClickCount is already 2 after the frame inside ok(), but the text and the hand are read one
  // frame later, when the tutorial has had a frame with the new count.
  s.frame();
  EXPECT_EQ(line(), text(kKeyTapEquipment));
  EXPECT_TRUE(hand()->activeSelf());
  EXPECT_EQ(hand()->position(), (engine::Vec3{5.7f, 3.2f, 0})) << "under the thermometer";
}

TEST_F(FirstDay, TheHandStaysGoneWhenChairOneTakesThePatientBeforeTheHintShowsIt) {
  Session& s = startMission(1);
  ok();
  // The patient is selected as soon as it sits, which puts the tap on chair 1 inside the hint's
  // five seconds. Waiting longer here would test the ordinary case instead.
  EntityRef p = waitingPatient();
  select(p);
  ASSERT_FALSE(hand()->activeSelf()) << "the five seconds of the hint must not be over yet";
  tap("DaigonistChair");
  ASSERT_EQ(record(p).moveState, 1) << "chair 1 took the patient";
  // runUntil gives false when its condition never held, so this asks for six seconds, one more
  // than the hint's wait, in which the hand stays hidden.
  EXPECT_FALSE(runUntil([&] { return hand()->activeSelf(); }, 6)) << "the hint's wait ended after chair 1 took the patient";
  EXPECT_EQ(tuto().ClickCount, 1);
  ok();
  s.frame();
  EXPECT_TRUE(hand()->activeSelf()) << "step 2 still points at the equipment";
}

TEST_F(FirstDay, TheThermometerTappedInStepTwoShowsGoToPatientAtTheNextOk) {
  Session& s = startMission(1);
  patientOnChair1();
  ok();  // step 2
  tap("thermometer");
  ok();  // step 3
  s.frame();
  EXPECT_EQ(tuto().ClickCount, 3);
  EXPECT_EQ(line(), text(kKeyGoToPatient));
  EXPECT_FALSE(hand()->activeSelf());
}

TEST_F(FirstDay, ATreatmentAtChairOneJumpsToTheClosingRemarkAndThreeOksReachTheFinalPanel) {
  Session& s = startMission(1);
  patientOnChair1();  // step 1, not advanced by any OK
  // No OK is pressed between the seated patient and the treatment, so the count goes from 1
  // straight to 4 without the texts of steps 2 and 3.
  treatAtChair1();
  s.frame();
  EXPECT_EQ(tuto().ClickCount, 4);
  EXPECT_EQ(line(), text(kKeyWellDone));
  // From 4 the three presses count 5, 6 and 7: 5 brings the major problem text, 6 leaves it
  // standing and 7 swaps the message box for the final panel.
  ok();
  s.frame();
  EXPECT_EQ(line(), text(kKeyMajorProblem));
  ok();
  s.frame();
  EXPECT_EQ(line(), text(kKeyMajorProblem)) << "the second changes nothing visible";
  EXPECT_FALSE(s.entity("msgbox2")->activeSelf());
  ok();
  s.runSeconds(0.3);
  EXPECT_TRUE(s.entity("msgbox2")->activeSelf());
  EXPECT_FALSE(s.entity("msgbox")->activeSelf());
  EXPECT_EQ(s.entity("msgbox2")->position(), (engine::Vec3{0, 0, 0}));
  EXPECT_TRUE(s.entity("black")->sprite->enabled);
  EXPECT_EQ(s.entity("continueText")->label->text, text("continue"));
  tap("levelpageMove");
  s.frame();
  EXPECT_EQ(s.engine().activeSceneName(), "missionScene 1") << "continue opens the map";
  // SetUp removed the preference folder, so a 2 found here was written by this run and not left by
  // an earlier one.
  EXPECT_EQ(engine::prefs().getInt("Unlockvalue"), 2) << "with mission 2 open";
}

TEST_F(FirstDay, OkPressesAloneStopAtMajorProblemUntilATreatmentLetsThemCount) {
  Session& s = startMission(1);
  patientOnChair1();
  for (int i = 0; i < 4; ++i) ok();  // 2, 3, 4, 5
  s.frame();
  EXPECT_EQ(tuto().ClickCount, 5);
  EXPECT_EQ(line(), text(kKeyMajorProblem));
  ok();
  ok();
  EXPECT_EQ(tuto().ClickCount, 5) << "past step 4 only a treatment lets presses count";
  // The treatment puts the count back from 5 to 4 and lets presses count again, so the three below
  // end at 7, the count at which the final panel opens.
  treatAtChair1();
  s.frame();
  EXPECT_EQ(tuto().ClickCount, 4);
  for (int i = 0; i < 3; ++i) ok();
  EXPECT_EQ(tuto().ClickCount, 7);
}

TEST_F(FirstDay, OtherMissionsHideTheMessageBoxAndPulseOnlyTheToolTheyIntroduce) {
  struct Case {
    int mission;
    // Listed in the order of the tool loop below, because the two vectors are compared element by
    // element: cotton has to come before trayBandage.
    std::vector<std::string> pulsing;
  } cases[] = {{1, {"thermometer"}}, {2, {"stethoscope"}}, {35, {"cotton", "trayBandage"}}, {3, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mission);
    // Each start drops the session before it, so this reference and the entities reached through
    // it are good for one round of the loop only.
    Session& s = startMission(c.mission);
    s.frame();
    if (c.mission != 1) {
      EXPECT_FALSE(s.entity("msgbox")->activeSelf());
      EXPECT_FALSE(pause::_pause);
    }
    std::vector<std::string> pulsing;
    for (const char* tool : {"thermometer", "stethoscope", "BP", "cotton", "injection", "medicine", "trayBandage"})
      if (s.entity(tool)->scaleTween->enabled) pulsing.push_back(tool);
    EXPECT_EQ(pulsing, c.pulsing);
  }
}

TEST_F(FirstDay, ARoomHintShowsOnItsFlagOnceAndThePauseHidesTheLaboratorysAtOnce) {
  Session& s = startMission(5);
  EntityRef alert = s.entity("laboratory alert"), labHand = s.entity("laboratory hint hand");
  // The request is a flag and not a counter, so raising it twice before a frame still asks for one
  // showing.
  LabTurorials::LabControl1 = true;
  LabTurorials::LabControl1 = true;
  s.frame();
  EXPECT_TRUE(alert->activeSelf());
  EXPECT_EQ(s.entity("laboratory alert")->child(0)->label->text, "Click on Patient then ");
  EXPECT_FALSE(LabTurorials::LabControl1) << "the request is handled once";
  pause::_pause = true;
  LabTurorials::LabControl1 = true;
  s.frame();
  EXPECT_TRUE(alert->activeSelf()) << "raised while paused: shown for this one frame";
  s.frame();
  EXPECT_FALSE(alert->activeSelf());
  EXPECT_FALSE(labHand->activeSelf());
  pause::_pause = false;
  s.frame();
  EXPECT_FALSE(alert->activeSelf()) << "and it does not come back after the pause";
  // Both flags are up before the same frame, which checks that hiding wins over showing whichever
  // was set first.
  OTtutorials::OTControl1 = OTtutorials::OTControl2 = true;
  s.frame();
  EXPECT_FALSE(s.entity("operation Theatre alert")->activeSelf()) << "show and hide together end hidden";
}

}  // namespace
