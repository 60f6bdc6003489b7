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

}  // namespace
