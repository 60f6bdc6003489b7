// Whole missions played by the autoplayer through taps only: patients reach every kind of
// station and the exit, and each leaver raises the score by its remaining patience.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "mission/GamePlay.h"
#include "mission/Move.h"
#include "mission/mission_table.h"
#include "support/game_test.h"

namespace {

class AutoplayEndToEnd : public GameTest {};

TEST_F(AutoplayEndToEnd, PatientsReachEveryStationAndTheExitAndEachLeaverScoresItsPatience) {
  // Where a patient is, told by the tag its station gives it.
  const std::map<std::string, std::string> stationOfTag = {
      {"chairsick", "diagnostic chair 1"}, {"chairsick2", "diagnostic chair 2"}, {"bedsick", "bed 1"},
      {"bedsick2", "bed 2"},               {"RoomSick", "examination room"},     {"LabSick", "laboratory"},
      {"OTSick", "operation theatre"}};
  std::set<std::string> reached;
  int leavers = 0;
  for (int mission : {4, 12, 20, 30, 40, 60}) {
    Session& s = startMission(mission);
    s.autoplay();
    std::vector<bool> left;  // by the patient's place in the spawn order
    const long long frames = static_cast<long long>((missionRow(mission)->levelTime + 2) * 60);
    for (long long f = 0; f < frames; ++f) {
      // Patients about to start their exit this frame, with what they should add.
      int expected = 0;
      left.resize(GamePlay::patientlist.size());
      for (size_t i = 0; i < GamePlay::patientlist.size(); ++i) {
        engine::EntityRef p = GamePlay::patientlist[i];
        if (!p || left[i]) continue;
        Move& m = *p->script<Move>();
        if (m.moveState == 5 && !m.Stopexit) expected += static_cast<int>(m.myscaling * 100);
      }
      int before = GamePlay::sickScore;
      s.frame();
      EXPECT_EQ(GamePlay::sickScore - before, expected) << "mission " << mission << ", frame " << f;
      left.resize(GamePlay::patientlist.size());
      for (size_t i = 0; i < GamePlay::patientlist.size(); ++i) {
        engine::EntityRef p = GamePlay::patientlist[i];
        if (!p) continue;
        if (auto it = stationOfTag.find(p->tag); it != stationOfTag.end()) reached.insert(it->second);
        if (p->script<Move>()->Stopexit && !left[i]) {
          left[i] = true;
          ++leavers;
        }
      }
    }
    EXPECT_EQ(s.summary()["ended"], "success") << "mission " << mission;
    EXPECT_EQ(s.script<GamePlay>("Main Camera").Patientsno, 0) << "every patient of mission " << mission << " left";
  }
  EXPECT_EQ(reached.size(), stationOfTag.size()) << "stations reached: " << testing::PrintToString(reached);
  EXPECT_GT(leavers, 60);
}

// The casual pace as the game sees it: taps at least 0.7 s apart, and no waiting patient
// picked up sooner than half a second after it sat down. The expert does both faster.
TEST_F(AutoplayEndToEnd, TheCasualPaceTapsAndReactsNoFasterThanItsHandsAndEyes) {
  struct Case {
    AutoplayPace pace;
    bool slowHands;  // every gap between taps at least 0.7 s
    bool slowEyes;   // every waiting patient first selected at least 0.5 s after it sat
  } cases[] = {{Autoplayer::kCasual, true, true}, {Autoplayer::kExpert, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pace.name);
    Session& s = startMission(20);
    s.autoplay(c.pace);
    std::map<engine::EntityRef, long long> seatedAt, pickedAfter;
    long long lastTap = -1000, shortestGap = 1000000;
    for (long long f = 0; f < 60 * 90; ++f) {
      s.frame();
      if (s.engine().pointerDown()) {
        shortestGap = std::min(shortestGap, s.engine().frame() - lastTap);
        lastTap = s.engine().frame();
      }
      for (engine::EntityRef p : GamePlay::patientlist)
        if (p && p->script<Move>()->StopClick && !seatedAt.count(p)) seatedAt[p] = s.engine().frame();
      engine::EntityRef picked = s.script<GamePlay>("Main Camera").patientClicked;
      if (picked && seatedAt.count(picked) && !pickedAfter.count(picked)) pickedAfter[picked] = s.engine().frame() - seatedAt[picked];
    }
    ASSERT_GE(pickedAfter.size(), 8u);
    long long quickest = 1000000;
    for (const auto& [p, frames] : pickedAfter) quickest = std::min(quickest, frames);
    EXPECT_EQ(shortestGap >= 42, c.slowHands) << "shortest gap " << shortestGap << " frames";
    EXPECT_EQ(quickest >= 30, c.slowEyes) << "quickest pick-up " << quickest << " frames after sitting";
  }
}

}  // namespace
