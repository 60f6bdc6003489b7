// The goal banner of a mission's first seconds: its timing against the running clock, the line
// naming a kind of station the mission is the first to need, and taps that go through it.
#include <gtest/gtest.h>

#include <functional>

#include "mission/GamePlay.h"
#include "mission/GoalBanner.h"
#include "mission/mission_state.h"
#include "mission/station_debut.h"
#include "nurse/nurse.h"
#include "support/game_test.h"

namespace {

class Banner : public GameTest {
 protected:
  engine::EntityRef banner() { return session().entity("goal banner"); }
  bool showing() { return banner()->activeSelf(); }
  float y() { return banner()->localPosition.y; }
  std::string line(const char* which) { return banner()->findChild(which)->label->text; }
  GamePlay& play() { return session().script<GamePlay>("Main Camera"); }
  bool anyCollider(engine::EntityRef e) {
    if (e->collider) return true;
    for (int i = 0; i < e->childCount(); ++i)
      if (anyCollider(e->child(i))) return true;
    return false;
  }
};

TEST_F(Banner, ItStandsTwoAndAHalfSecondsWhileTheClockRunsThenSlidesAway) {
  startMission(5);
  session().frame();
  const float clockAtStart = play().levelTime, rest = y();
  ASSERT_TRUE(showing());
  EXPECT_EQ(line("goal"), "Score 350 points in 01 : 40");
  session().runSeconds(1);
  EXPECT_NEAR(play().levelTime, clockAtStart - 1, 0.02) << "the clock runs under the banner";
  EXPECT_FALSE(missionState().paused);
  session().runSeconds(1.45);  // 2.45 s in
  EXPECT_TRUE(showing());
  EXPECT_EQ(y(), rest) << "still in its place";
  EXPECT_FALSE(GamePlay::patientlist.empty()) << "patients came on while it showed";
  session().runSeconds(0.25);  // sliding
  EXPECT_TRUE(showing());
  EXPECT_GT(y(), rest);
  EXPECT_LT(y(), rest + banner()->script<GoalBanner>()->slideBy);
  session().runSeconds(0.25);  // 2.95 s: gone
  EXPECT_FALSE(showing());
  EXPECT_NEAR(play().levelTime, clockAtStart - 2.95, 0.05);
}

TEST_F(Banner, TheFirstMissionToNeedAKindOfStationNamesIt) {
  struct Case {
    int mission;
    const char* station;  // the line under the goal; nullptr: no banner at all
  } cases[] = {
      {1, nullptr}, {2, ""}, {3, ""}, {4, "New today: the examination room"}, {5, ""}, {6, ""},
      {7, "New today: the laboratory"}, {8, ""}, {9, "New today: the operation theatre"}, {10, ""},
      {11, "New today: the beds"}, {12, ""}, {30, ""}, {60, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mission);
    startMission(c.mission);
    session().frame();
    ASSERT_EQ(showing(), c.station != nullptr);
    if (c.station) {
      EXPECT_EQ(line("new station"), c.station);
    }
  }
}

TEST_F(Banner, NoPatientWalksUnderItOnTheWayIn) {
  startMission(5);
  session().frame();
  int seen = 0;
  while (showing()) {
    for (engine::EntityRef p : GamePlay::patientlist) {
      // In virtual pixels of the 720-line picture (48 a world unit), against the band's 600 x 96.
      const engine::Vec3 at = p->position();
      EXPECT_FALSE(std::abs(at.x * 48 - banner()->localPosition.x) < 300 + 40 && std::abs(at.y * 48 - y()) < 48 + 60)
          << "a patient at (" << at.x << ", " << at.y << ") is under the banner";
      ++seen;
    }
    session().frame();
  }
  EXPECT_GT(seen, 0) << "patients came in while it showed";
}

TEST_F(Banner, ATapOnWhatLiesUnderItStillReachesIt) {
  startMission(5);
  session().frame();
  ASSERT_TRUE(showing());
  EXPECT_FALSE(anyCollider(banner())) << "it never takes a tap";
  // The top shelf stands under the band: the injection's centre, in virtual pixels of the
  // 720-line picture (48 a world unit), lies inside the band's 600 x 96.
  const engine::Vec3 tool = session().entity("injection")->position();
  ASSERT_LT(std::abs(tool.x * 48 - banner()->localPosition.x), 300);
  ASSERT_LT(std::abs(tool.y * 48 - y()), 48);
  tap("injection");
  EXPECT_EQ(session().script<nurse>("nurse").myTreatmentObjects, session().entity("injection")) << "the nurse took the order";
}

// What a mission's lists can send a patient to, on rows made for the purpose.
TEST(StationsNeeded, FollowTheWaysAPatientCanTake) {
  using S = Station;
  struct Case {
    const char* what;
    std::function<void(MissionRow&)> lists;
    std::vector<Station> needed;
  } cases[] = {
      {"tools only", [](MissionRow& r) { r.chairFirst[0] = {ChairNeed::thermometer}; }, {}},
      {"a chair sends to bed", [](MissionRow& r) { r.chairFirst[1] = {ChairNeed::bed}; }, {S::bed}},
      {"bed lists no chair sends to are never used", [](MissionRow& r) { r.bedNeeds[0] = {BedNeed::examineRoom, BedNeed::OT}; }, {}},
      {"a bed sends on", [](MissionRow& r) { r.chairFirst[0] = {ChairNeed::bed}; r.bedNeeds[1] = {BedNeed::examineRoom, BedNeed::rayObject}; },
       {S::bed, S::examinationRoom, S::laboratory}},
      {"second needs of a mission without them", [](MissionRow& r) { r.chairSecond[0] = {ChairNeed::drRoom}; }, {}},
      {"second needs given one in two", [](MissionRow& r) { r.chairSecond[0] = {ChairNeed::drRoom}; r.chairSecondNeedOneIn = 2; }, {S::examinationRoom}},
      {"the room sends on", [](MissionRow& r) { r.chairFirst[0] = {ChairNeed::drRoom}; r.roomFurtherNeeds = {RoomNeed::ot}; },
       {S::examinationRoom, S::operationTheatre}},
      {"the room's list with no way into the room", [](MissionRow& r) { r.roomFurtherNeeds = {RoomNeed::ot, RoomNeed::blood}; }, {}},
      {"an x-ray from a chair", [](MissionRow& r) { r.chairFirst[0] = {ChairNeed::x_ray}; }, {S::laboratory}},
  };
  for (const Case& c : cases) {
    MissionRow row;
    c.lists(row);
    EXPECT_EQ(stationsNeeded(row), c.needed) << c.what;
  }
}

}  // namespace
