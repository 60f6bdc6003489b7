// One patient's whole visit in mission 3, played with taps as a player would: from its waiting
// chair to a diagnostic chair, the nurse fetching what its need asks for and treating it, the
// way out past the pharmacy, and the score rising by its remaining patience times 100.
#include <gtest/gtest.h>

#include <string>

#include "mission/GamePlay.h"
#include "mission/Move.h"
#include "mission/patients.h"
#include "nurse/nurse.h"
#include "stations/DaigonistChair.h"
#include "stations/DaigonistChair2.h"
#include "support/game_test.h"

namespace {

using engine::EntityRef;
using engine::Vec3;

class NurseEndToEnd : public GameTest {
 protected:
  float distanceTo(EntityRef e, Vec3 p) { return (e->position() - p).length(); }
};

TEST_F(NurseEndToEnd, APatientIsSeatedTreatedAndScoresItsRemainingPatience) {
  for (const char* chairName : {"DaigonistChair", "DaigonistChair2"}) {
    SCOPED_TRACE(chairName);
    Session& s = startMission(3, 7);
    auto& scene = s.engine().scene();
    GamePlay& game = s.script<GamePlay>("Main Camera");
    bool chair1 = std::string(chairName) == "DaigonistChair";
    auto shownNeed = [&] {
      return chair1 ? s.script<DaigonistChair>(chairName).CurrentDisease : s.script<DaigonistChair2>(chairName).CurrentDisease;
    };
    auto& n = s.script<nurse>("nurse");

    // Wait a while on the waiting chair, so that the patience is not full.
    EntityRef p;
    ASSERT_TRUE(
        runUntil([&] { return !GamePlay::patientlist.empty() && record(p = GamePlay::patientlist.front()).StopClick; }, 10));
    s.runSeconds(3);
    s.tapWorld(p->position().x, p->position().y);
    s.frame();
    tap(chairName);
    ASSERT_EQ(record(p).moveState, 1);
    const float patience = record(p).myscaling;
    ASSERT_LT(patience, 0.95f);
    const int scoreBefore = GamePlay::sickScore, patientsBefore = game.Patientsno;

    ASSERT_TRUE(runUntil([&] { return bool(shownNeed()); }, 5)) << "seated, its need shows";
    const std::string needed = shownNeed()->tag;
    EXPECT_TRUE(needed == "thermometer" || needed == "stethoscope") << needed;
    EXPECT_LT(distanceTo(p, scene.path(chair1 ? "backveiw1" : "backveiw2")->back()), 1e-3f);

    // The tool whose tag is the need; she walks to the cupboard for it.
    tap(needed);
    ASSERT_TRUE(runUntil([&] { return nurse::_IsonEventry(); }, 2));
    ASSERT_EQ(n.Eventrylist.size(), 1u);
    EXPECT_EQ(n.Eventrylist[0]->tag, needed);
    EXPECT_EQ(s.entity("eventary1")->sprite->sprite, "equipment/" + needed);
    tap(chairName);
    ASSERT_TRUE(runUntil([&] { return nurse::_IsonTreatment; }, 5)) << "back at the chair, treating";
    EXPECT_TRUE(chair1 ? nurse::_IsonChair1() : nurse::_IsonChair2());
    EXPECT_FALSE(shownNeed());
    EXPECT_TRUE(n.Eventrylist.empty()) << "the item is used up";
    EXPECT_EQ(s.entity("eventary1")->sprite->sprite, "");

    // Out past the pharmacy: at the counter, back to us, then the exit, which scores.
    ASSERT_TRUE(runUntil([&] { return record(p).moveState == 10; }, 2.1));
    ASSERT_TRUE(runUntil([&] { return p->sprite->sprite == "single/backsp_" + std::to_string(p->script<patients>()->id); }, 4));
    EXPECT_LT(distanceTo(p, scene.path("Pharmacyside2")->back()), 1e-3f);
    EXPECT_EQ(p->sprite->sortingOrder, 6);
    EXPECT_EQ(GamePlay::sickScore, scoreBefore);
    ASSERT_TRUE(runUntil([&] { return record(p).moveState == 5; }, 2.1));
    s.frame();
    EXPECT_EQ(GamePlay::sickScore, scoreBefore + static_cast<int>(patience * 100));
    EXPECT_EQ(game.Patientsno, patientsBefore - 1);
    EXPECT_TRUE(runUntil([&] { return !p; }, 2.1)) << "gone two seconds after the exit starts";
  }
}

}  // namespace
