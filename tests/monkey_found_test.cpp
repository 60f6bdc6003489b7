// Faults that random play found, each on the scene where it happened.
#include <gtest/gtest.h>

#include "mission/GamePlay.h"
#include "mission/Move.h"
#include "support/game_test.h"

namespace {

class MonkeyFound : public GameTest {};

// A tap that restarts the mission also reaches the world under it; the restart has emptied
// the chair list by the time a diagnostic chair takes the selected patient in that frame.
TEST_F(MonkeyFound, AChairTakingAPatientInTheFrameOfARestartDoesNotCrash) {
  for (const char* chair : {"DaigonistChair", "DaigonistChair2"}) {
    startMission(5);
    engine::EntityRef p = waitingPatient();
    select(p);
    GamePlay::chairlist.clear();  // as the restart does, before its scene change takes effect
    tap(chair);
    EXPECT_EQ(record(p).moveState, 1) << chair;
  }
}

}  // namespace
