// Every way out of a mission scene: which scene comes, and what the next mission scene
// will find (the paused flag, the chair list, the mission number, an advert asked for).
#include <gtest/gtest.h>

#include <functional>

#include "flow_log_lines.h"
#include "flow_support.h"
#include "screens/missionpage.h"
#include "screens/pause.h"

namespace {

class SceneChanges : public FlowTest {};

TEST_F(SceneChanges, EveryWayOutOfAMissionScene) {
  enum class Before { Playing, Paused, Won, Lost };
  struct Case {
    const char* what;
    Before before;
    const char* press;  // a button's entity name; "back" is the back key
    const char* scene;  // the scene that is running afterwards
    bool pausedAfter;
    bool advert;
  } cases[] = {
      {"back key", Before::Playing, "back", "missionScene 1", false, false},
      {"pause, home", Before::Paused, "home", "menu", false, true},
      {"pause, restart", Before::Paused, "Restart", "04", false, true},
      {"success, replay", Before::Won, "replay", "04", false, true},
      {"success, next", Before::Won, "next", "missionScene 1", false, true},
      {"success, home", Before::Won, "Home", "menu", false, true},
      {"failure, retry", Before::Lost, "retry", "04", false, true},
      {"failure, map", Before::Lost, "levelpage", "missionScene 1", false, false},
      // The menu leaves the flag as the ended mission set it; the map clears it.
      {"failure, home", Before::Lost, "GotoHome", "menu", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    startMission(4);
    runUntil([] { return false; }, 3);  // patients arrive and sit
    switch (c.before) {
      case Before::Playing: break;
      case Before::Paused: openPause(); break;
      case Before::Won: win(); break;
      case Before::Lost: lose(); break;
    }
    LogLines log;
    if (std::string(c.press) == "back")
      session().back();
    else
      session().tap(c.press);
    session().runFrames(2);
    EXPECT_EQ(session().engine().activeSceneName(), c.scene);
    EXPECT_EQ(pause::_pause, c.pausedAfter);
    EXPECT_EQ(missionpage::missionno, 4);
    EXPECT_EQ(log.count(kAdvertLine), c.advert ? 1 : 0);
    // The chair list holds the chairs of the scene that runs now, and nothing else.
    EXPECT_TRUE(chairListIsThisScenes()) << GamePlay::chairlist.size() << " chairs listed";
    if (std::string(c.scene) == "04") {
      EXPECT_EQ(controller().countForpatients, 0);
      EXPECT_EQ(GamePlay::sickScore, 0);
      session().runSeconds(2.1);
      EXPECT_EQ(controller().countForpatients, 1) << "the reloaded mission spawns again";
    }
  }
}

}  // namespace
