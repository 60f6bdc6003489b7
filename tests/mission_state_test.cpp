// The two lifetimes of the game's state: a scene entered starts the mission's play afresh and
// keeps what belongs to the run; a new session starts the run afresh.
#include <gtest/gtest.h>

#include "menu/LanguageController.h"
#include "mission/mission_state.h"
#include "mission/patients.h"
#include "nurse/nurse.h"
#include "screens/SplashScreen.h"
#include "screens/fail.h"
#include "stations/DaigonistChair.h"
#include "support/game_test.h"

namespace {

class MissionStateLife : public GameTest {
 protected:
  // Every value a play can leave behind, set away from its start.
  static void dirty() {
    GamePlay::sickScore = 300;
    patients::tapselection = true;
    DaigonistChair::dControlhand = true;
    nurse::place() = nurse::Place::Bed2;
    nurse::_IsonTreatment = true;
    nurse::handControl = true;
    GamePlay::forIncTime = true;
    fail::FailCount = 3;
    SplashScreen::appInBackground = false;
    LanguageController::_exitControl = true;
  }
};

TEST_F(MissionStateLife, ASceneEnteredForgetsTheLastPlayButKeepsTheRun) {
  startMission(5);
  session().runFrames(2);
  ASSERT_FALSE(GamePlay::chairlist.empty());
  dirty();
  engine::loadScene("missionScene 1");
  session().frame();

  EXPECT_EQ(GamePlay::sickScore, 0);
  EXPECT_TRUE(GamePlay::chairlist.empty()) << "no handle of the mission's scene is kept";
  EXPECT_TRUE(GamePlay::patientlist.empty());
  EXPECT_FALSE(patients::tapselection);
  EXPECT_FALSE(DaigonistChair::dControlhand);
  EXPECT_FALSE(nurse::_IsonBed2()) << "no nurse in this scene: she stands nowhere";
  EXPECT_FALSE(nurse::_IsonTreatment);

  EXPECT_EQ(missionState().number, 5);
  EXPECT_TRUE(GamePlay::forIncTime) << "granted before the reload that spends it";
  EXPECT_EQ(fail::FailCount, 3);
  EXPECT_TRUE(nurse::handControl);
  EXPECT_FALSE(SplashScreen::appInBackground);
  EXPECT_TRUE(LanguageController::_exitControl);
}

TEST_F(MissionStateLife, ANewSessionForgetsTheLastRun) {
  startMission(5);
  session().runFrames(2);
  dirty();
  startMission(6);

  EXPECT_EQ(missionState().number, 6);
  EXPECT_EQ(fail::FailCount, 0);
  EXPECT_FALSE(nurse::handControl);
  EXPECT_TRUE(SplashScreen::appInBackground);
  EXPECT_FALSE(LanguageController::_exitControl);
  EXPECT_TRUE(nurse::_IsonChair1()) << "the new mission placed her";
}

}  // namespace
