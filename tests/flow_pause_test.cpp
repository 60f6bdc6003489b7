// The pause panel on the real mission scene: who may pause, what a pause freezes, and the
// app going to the background.
#include <gtest/gtest.h>

#include "flow_log_lines.h"
#include "flow_support.h"
#include "screens/missionpage.h"
#include "screens/pause.h"

namespace {

// Tries to pause missions in different states and checks the panel, the paused flag, the overlay
// and the clock. A press is either a tap on the button or a single frame that carries an
// app-paused or app-resumed note. The panel then needs time to travel, so the tests run on before
// judging where it rests. PauseBox has two resting places, y 2 when parked and y -0.1 when in
// view.
class PausePanel : public FlowTest {
 protected:
  bool panelParked() { return std::abs(session().entity("PauseBox")->position().y - 2.0f) < 1e-3f; }
  enum class By { Button, Background, Return };
  void press(By by) {
    if (by == By::Button) return tap("pauseButton");
    engine::InputBatch note;
    (by == By::Background ? note.appPaused : note.appResumed) = true;
    session().frame(note);
  }
};

TEST_F(PausePanel, OnlyARunningMissionAfterTheFirstCanBePaused) {
  enum class Before { Playing, Won, Lost };
  struct Case {
    const char* what;
    int mission;
    Before before;
    By by;
    bool opens;
  } cases[] = {
      {"mission 4, the button", 4, Before::Playing, By::Button, true},
      {"mission 4, the app goes to the background", 4, Before::Playing, By::Background, true},
      {"mission 4, the app comes back", 4, Before::Playing, By::Return, false},
      {"mission 60, the button", 60, Before::Playing, By::Button, true},
      {"mission 1, the button", 1, Before::Playing, By::Button, false},
      {"mission 1, the background", 1, Before::Playing, By::Background, false},
      {"a won mission, the button", 4, Before::Won, By::Button, false},
      {"a lost mission, the background", 4, Before::Lost, By::Background, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    startMission(c.mission);
    session().runSeconds(1);
    if (c.before == Before::Won) win();
    if (c.before == Before::Lost) lose();
    // A lost mission has already set the flag itself. The check below therefore expects it to stay
    // as it was when the panel does not open, not to be false.
    bool pausedBefore = pause::_pause;
    press(c.by);
    session().runSeconds(1);
    EXPECT_EQ(panelIn("PauseBox"), c.opens);
    // Checked as well as panelIn, because a panel stopped halfway is neither in nor parked.
    EXPECT_EQ(panelParked(), !c.opens);
    EXPECT_EQ(pause::_pause, c.opens || pausedBefore);
    if (c.opens) {
      EXPECT_TRUE(session().entity("black")->sprite->enabled) << "the overlay is behind the panel";
    }
  }
}

TEST_F(PausePanel, PauseFreezesTheClockAndResumeGoesOnFromTheSameValue) {
  startMission(5);
  session().runSeconds(3);
  openPause();
  // Taken once the panel has come in, so the seconds openPause() runs are not part of the
  // comparison.
  float frozen = controller().levelTime;
  std::string shown = session().entity("timevalue")->label->text;
  int spawned = controller().countForpatients;
  session().runSeconds(8);
  EXPECT_FLOAT_EQ(controller().levelTime, frozen);
  EXPECT_EQ(session().entity("timevalue")->label->text, shown);
  EXPECT_EQ(controller().countForpatients, spawned) << "nothing spawns while paused";

  tap("play");
  // No frame is run between the tap and these two checks, so resuming must clear the flag and hide
  // the overlay by the time tap returns.
  EXPECT_FALSE(pause::_pause);
  EXPECT_FALSE(session().entity("black")->sprite->enabled);
  session().runSeconds(2);
  // levelTime counts down, hence the minus; the tolerance is two frames of 1/60 s.
  EXPECT_NEAR(controller().levelTime, frozen - 2, 2.0 / 60) << "two seconds on from where it stood";
  EXPECT_TRUE(panelParked());
}

TEST_F(PausePanel, PressingPauseAgainChangesNothing) {
  startMission(4);
  openPause();
  engine::Vec3 at = session().entity("PauseBox")->position();
  tap("pauseButton");
  session().runSeconds(1);
  EXPECT_TRUE(pause::_pause);
  // The same height as before shows that a second press neither closes the panel nor sends it in
  // again.
  EXPECT_FLOAT_EQ(session().entity("PauseBox")->position().y, at.y);
}

}  // namespace
