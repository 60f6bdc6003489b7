// Back navigation and level-load buttons, on a small screen that carries them.
#include <gtest/gtest.h>

#include "flow_log_lines.h"
#include "support/game_test.h"

namespace {

class FlowButtons : public GameTest {
 protected:
  void open() { start("flow buttons", 0, 1, HOSPITAL_TEST_DATA_DIR); }
  std::string scene() { return session().engine().activeSceneName(); }
};

TEST_F(FlowButtons, BackButtonsAndTheBackKeyOpenTheirScenes) {
  struct Case {
    const char* press;  // a button, or "back key"
    const char* scene;
  } cases[] = {{"back", "missionScene 1"}, {"backToMenu", "menu"}, {"back key", "menu"}, {"to map", "missionScene 1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.press);
    open();
    if (std::string(c.press) == "back key")
      session().back();
    else
      session().tap(c.press);
    session().runFrames(2);
    EXPECT_EQ(scene(), c.scene);
  }
}

TEST_F(FlowButtons, LevelLoadRefusesANameThatIsNoSceneAndSaysWhich) {
  open();
  LogLines log;
  tap("to nowhere");
  session().runFrames(3);
  EXPECT_EQ(log.count("'Mission 7' is not a scene of the game"), 1);
  EXPECT_EQ(scene(), "flow buttons");
  // The screen still works afterwards.
  tap("to map");
  session().frame();
  EXPECT_EQ(scene(), "missionScene 1");
}

}  // namespace
