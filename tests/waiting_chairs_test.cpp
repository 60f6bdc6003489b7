// The waiting area holds only chairs that patients sit on: a seat nobody ever takes reads to
// a player as a fault.
#include <gtest/gtest.h>

#include <set>

#include "support/game_test.h"

namespace {

class WaitingChairs : public GameTest {};

TEST_F(WaitingChairs, EverySeatInTheRoomIsAWaitingChairAPatientSitsOn) {
  Session& s = startMission(30);
  s.autoplay();
  std::set<engine::EntityRef> sat;
  for (long long f = 0; f < 60 * 60; ++f) {
    s.frame();
    for (engine::EntityRef chair : GamePlay::chairlist)
      for (engine::EntityRef p : GamePlay::patientlist)
        if (p && p->script<Move>()->StopClick && p->script<Move>()->moveState == 0 && p->position().x == chair->position().x &&
            p->position().y == chair->position().y)
          sat.insert(chair);
  }
  size_t seats = 0;
  for (const auto& e : s.engine().scene().entities()) seats += e->alive() && e->sprite && e->sprite->sprite == "hospital/waitchair";
  EXPECT_EQ(seats, GamePlay::chairlist.size()) << "every seat shown is a waiting chair";
  EXPECT_EQ(sat.size(), GamePlay::chairlist.size()) << "and each one is sat on";
}

}  // namespace
