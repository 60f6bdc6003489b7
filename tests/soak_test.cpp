// The soak driver on a short campaign: it goes through the real screens (the map's mission
// button, the result panel's next or map button), and a leak shows in its figures.
#include <gtest/gtest.h>

#include <fstream>

#include "app/soak.h"
#include "support/game_test.h"

namespace {

// Under the address sanitizer malloc is the sanitizer's: glibc's figures read 0 and freed
// memory sits in its quarantine, so the memory figures say nothing there.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kHeapFiguresMean = false;
#else
constexpr bool kHeapFiguresMean = true;
#endif

class Soak : public GameTest {
 protected:
  Session& openMap(int unlocked) {
    std::filesystem::create_directories(prefsDir());
    std::ofstream(prefsDir() + "/prefs.json") << "{\"Unlockvalue\": " << unlocked << "}";
    return start("missionScene 1", -1);
  }
};

TEST_F(Soak, WinsGoThroughNextAndTheMapToTheFollowingMissionWithFlatFigures) {
  Session& s = openMap(2);
  SoakOptions o;
  o.to = 5;
  SoakOutcome out = runSoak(s, o);
  EXPECT_EQ(out.stuck, "");
  EXPECT_EQ(out.scenes, (std::vector<std::string>{"missionScene 1", "02", "missionScene 1", "03", "missionScene 1", "04", "missionScene 1", "05", "missionScene 1"}));
  ASSERT_EQ(out.missions.size(), 4u);
  for (const SoakMission& m : out.missions) {
    SCOPED_TRACE(m.mission);
    EXPECT_EQ(m.ended, "success");
    EXPECT_GE(m.stars, 1);
    EXPECT_GT(m.entitiesPeak, m.entitiesAtStart) << "patients came and went";
    if (kHeapFiguresMean) {
      EXPECT_GT(m.heapAtStart.bytes, 0);
    }
    EXPECT_GT(m.resident.peakKb, 0);
  }
  std::ifstream in(prefsDir() + "/prefs.json");
  EXPECT_EQ(nlohmann::json::parse(in)["Unlockvalue"], 6) << "each win was saved";
  if (kHeapFiguresMean) {
    EXPECT_EQ(soakGrowth(out.missions, 3), "");
  }
}

TEST_F(Soak, AFailureGoesBackThroughTheMapToTheSameMissionUntilTheTriesRunOut) {
  Session& s = openMap(2);
  SoakOptions o;
  o.to = 3;
  o.pace = {"idle", 1 << 30, 0};  // never taps: every mission is lost
  o.attempts = 2;
  SoakOutcome out = runSoak(s, o);
  EXPECT_EQ(out.stuck.rfind("mission 2 failed 2 times", 0), 0u) << out.stuck;
  EXPECT_EQ(out.scenes, (std::vector<std::string>{"missionScene 1", "02", "missionScene 1", "02", "missionScene 1"}));
  ASSERT_EQ(out.missions.size(), 2u);
  EXPECT_EQ(out.missions[0].ended, "failure");
  EXPECT_EQ(out.missions[1].attempt, 2);
}

TEST_F(Soak, AnEntityLeftBehindByEveryMissionShowsAsGrowth) {
  Session& s = openMap(2);
  SoakOptions o;
  o.to = 5;
  // A stand-in for a leak: something that outlives every scene, one more each mission.
  o.onMission = [&](const SoakMission&) { s.engine().scene().create("left behind").keepAcrossLoads = true; };
  SoakOutcome out = runSoak(s, o);
  ASSERT_EQ(out.missions.size(), 4u);
  EXPECT_EQ(out.missions[3].entitiesAtStart, out.missions[0].entitiesAtStart + 3);
  EXPECT_NE(soakGrowth(out.missions, 2).find("entities at the start"), std::string::npos);
}

TEST(SoakGrowth, WhatEveryLaterMissionKeepsIsGrowthAndNoiseOrAOneMissionSpikeIsNot) {
  struct Case {
    const char* what;
    long long countStep, bytesStep;  // added by every mission after the first
    int spikeAt;                     // one mission with 60 allocations more, or 0
    bool grows;
    int last = 60;
  } cases[] = {{"flat with noise", 0, 0, 0, false},
               {"one allocation a mission", 1, 0, 0, true},
               {"2 kB a mission", 0, 2048, 0, true},
               {"a spike in the last missions", 0, 0, 58, false},
               {"a short run, 50 allocations a mission", 50, 0, 0, true, 12}};
  for (const Case& c : cases) {
    std::vector<SoakMission> missions;
    for (int n = 10; n <= c.last; ++n) {
      SoakMission m;
      m.mission = n;
      m.entitiesAtStart = 125;
      long long noise = n % 3 == 0 ? 12 : 0;
      m.heapAtStart = {3480 + noise + c.countStep * (n - 10) + (n == c.spikeAt ? 60 : 0), 380000 + noise * 64 + c.bytesStep * (n - 10)};
      m.mallocAtStart = 900000;
      m.resident = {6000, 6100};
      missions.push_back(m);
    }
    EXPECT_EQ(!soakGrowth(missions, 10).empty(), c.grows) << c.what << ": " << soakGrowth(missions, 10);
  }
}

}  // namespace
