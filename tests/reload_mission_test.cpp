// A mission loaded again in the same run plays exactly as in a fresh run: nothing of the
// first play (its chairs, beds, patients, tap signals) reaches the second.
#include <gtest/gtest.h>

#include "flow_support.h"
#include "screens/missionpage.h"
#include "screens/pause.h"

namespace {

enum class Way { Restart, MapThenMission, LoadAgain, Replay, Retry };

class ReloadMission : public FlowTest {
 protected:
  void leaveAndComeBack(Way way) {
    switch (way) {
      case Way::Restart:
        openPause();
        tap("Restart");
        break;
      case Way::MapThenMission:
        session().back();
        session().runFrames(2);
        ASSERT_EQ(session().engine().activeSceneName(), "missionScene 1");
        engine::loadScene("04");
        break;
      case Way::LoadAgain: engine::loadScene("04"); break;
      case Way::Replay:
        win();
        tap("replay");
        break;
      case Way::Retry:
        lose();
        tap("retry");
        break;
    }
  }
  // Plays the mission from the load that is pending now, with the autoplayer, to its end.
  nlohmann::json playFromPendingLoad() {
    session().frame();  // the scene is built in this frame
    EXPECT_EQ(session().engine().activeSceneName(), "04");
    session().autoplay();
    session().runSeconds(100);
    return session().summary();
  }
};

TEST_F(ReloadMission, SecondPlayInTheSameRunEqualsAFreshOne) {
  struct Case {
    const char* what;
    Way way;
  } cases[] = {
      {"pause, restart", Way::Restart},
      {"map, then the mission", Way::MapThenMission},
      {"the mission loaded again directly", Way::LoadAgain},
      {"success, replay", Way::Replay},
      {"failure, retry", Way::Retry},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // First play: a patient goes to a diagnostic chair, the next one takes the waiting chair.
    startMission(4, 9);
    select(waitingPatient());
    tap("DaigonistChair");
    ASSERT_TRUE(runUntil([&] { return controller().countForpatients == 2; }, 10));
    openPause();  // a paused play must not leave its flag behind either
    tap("play");
    leaveAndComeBack(c.way);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    engine::Random numbers = session().engine().random();
    nlohmann::json again = playFromPendingLoad();

    // A fresh run from the same random numbers, its first scene not a mission.
    start("menu", 4);
    session().engine().random() = numbers;
    engine::loadScene("04");
    nlohmann::json fresh = playFromPendingLoad();

    EXPECT_NE(again["ended"], "running");
    EXPECT_GT(again["spawned"].get<int>(), 3) << "patients keep coming";
    for (const char* key : {"score", "spawned", "patients_left", "ended", "stars"}) EXPECT_EQ(again[key], fresh[key]) << key;
  }
}

}  // namespace
