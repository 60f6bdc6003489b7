// Each mission's best stars and score: saved the moment it is won, never lowered, read
// back by the next run; spoiled values and files from before count as nothing won.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "mission/mission_best.h"
#include "screens/pause.h"
#include "support/game_test.h"

namespace {

constexpr int kMission = 12;

class BestResult : public GameTest {
 protected:
  void storedPrefs(const nlohmann::json& values) {
    std::filesystem::remove_all(prefsDir());
    std::filesystem::create_directories(prefsDir());
    std::ofstream(prefsDir() + "/prefs.json") << values.dump();
  }
  // Plays mission 12 to its end with the score `overTarget` above (or below) its target;
  // with 80 s of its clock left, the margin alone decides between two and three stars.
  int finish(int overTarget) {
    Session& s = startMission(kMission);
    GamePlay& g = s.script<GamePlay>("Main Camera");
    GamePlay::sickScore = g.targetScore + overTarget;
    g.Patientsno = 0;  // the last patient has left
    s.frame();
    EXPECT_TRUE(pause::_pause) << "the mission ended";
    return g.targetScore;
  }
  // What a new run on the same preference folder reads.
  MissionBest readBack() {
    start("missionScene 1", 0);
    return missionBest(kMission);
  }
};

TEST_F(BestResult, AWinRaisesEachOfStarsAndScoreOnItsOwnAndNeverLowersThem) {
  const int target = 520;  // mission 12's, as the table gives it
  struct Case {
    const char* what;
    nlohmann::json before;
    int overTarget;
    int stars, score;
  } cases[] = {
      {"a first win", nlohmann::json::object(), 0, 2, target},
      {"a better result", {{"BestStars12", 2}, {"BestScore12", target + 10}}, 100, 3, target + 100},
      {"a worse result", {{"BestStars12", 3}, {"BestScore12", target + 400}}, 0, 3, target + 400},
      {"fewer stars but a better score", {{"BestStars12", 3}, {"BestScore12", target}}, 60, 3, target + 60},
      {"stars above three", {{"BestStars12", 9}, {"BestScore12", target + 5}}, 0, 2, target + 5},
      {"spoiled values", {{"BestStars12", "lots"}, {"BestScore12", -40}}, 0, 2, target},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    storedPrefs(c.before);
    EXPECT_EQ(finish(c.overTarget), target);
    const MissionBest saved = readBack();
    EXPECT_EQ(saved.stars, c.stars);
    EXPECT_EQ(saved.score, c.score);
  }
}

TEST_F(BestResult, WhatNothingWonOrASpoiledValueReadsAs) {
  struct Case {
    const char* what;
    nlohmann::json file;
    int stars, score;
  } cases[] = {
      {"a file from before the keys", {{"Unlockvalue", 20}, {"music", 1}}, 0, 0},
      {"stars out of range, a negative score", {{"BestStars12", 4}, {"BestScore12", -1}}, 0, 0},
      {"no whole numbers", {{"BestStars12", 1.5}, {"BestScore12", true}}, 0, 0},
      {"a text of digits", {{"BestStars12", "3"}, {"BestScore12", "700"}}, 3, 700},
      {"a kept result", {{"BestStars12", 1}, {"BestScore12", 530}}, 1, 530},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    storedPrefs(c.file);
    const MissionBest read = readBack();
    EXPECT_EQ(read.stars, c.stars);
    EXPECT_EQ(read.score, c.score);
  }
}

TEST_F(BestResult, ALostMissionSavesNothingAndAnOldFileKeepsItsUnlock) {
  storedPrefs({{"Unlockvalue", 12}});
  finish(-1);
  EXPECT_FALSE(session().engine().prefs().has("BestStars12"));
  EXPECT_FALSE(session().engine().prefs().has("BestScore12"));
  finish(0);
  EXPECT_EQ(session().engine().prefs().getInt("Unlockvalue"), 13);
  EXPECT_EQ(session().engine().prefs().getInt("BestStars12"), 2);
}

}  // namespace
