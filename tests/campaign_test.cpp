// The campaign as a player meets it, from the splash: the menu, the map, mission 2 won, next,
// and mission 3 open on the map; progress is in the preference file. The input file is the one
// the README shows.
#include <gtest/gtest.h>

#include <fstream>

#include "screens/missionpage.h"
#include "screens/pause.h"
#include "support/game_test.h"

namespace {

class Campaign : public GameTest {};

TEST_F(Campaign, FromTheSplashThroughTheMapToAWonMissionAndTheNextOneOpen) {
  std::filesystem::create_directories(prefsDir());
  std::ofstream(prefsDir() + "/prefs.json") << "{\"Unlockvalue\": 2}";
  Session& s = start("", 0);
  std::string error;
  auto input = readInputScript(std::string(HOSPITAL_TEST_DATA_DIR) + "/input/campaign_mission2.txt", error);
  ASSERT_TRUE(input) << error;
  s.schedule(*input);

  s.runSeconds(4.9);
  EXPECT_EQ(s.engine().activeSceneName(), "") << "the splash stands five seconds";
  s.runSeconds(0.5);
  EXPECT_EQ(s.engine().activeSceneName(), "menu");
  s.runSeconds(1);  // play, at 6 s
  EXPECT_EQ(s.engine().activeSceneName(), "missionScene 1");
  s.runSeconds(1);  // mission 2, at 7 s
  EXPECT_EQ(s.engine().activeSceneName(), "02");
  EXPECT_EQ(missionpage::missionno, 2);

  s.runSeconds(50.9 - 7.4);
  nlohmann::json won = s.summary();
  EXPECT_EQ(won["ended"], "success") << won.dump();
  EXPECT_EQ(won["stars"], 3);
  EXPECT_GE(won["score"].get<int>(), won["target"].get<int>());

  s.runSeconds(1.1);  // next, at 51 s
  EXPECT_EQ(s.engine().activeSceneName(), "missionScene 1");
  EXPECT_FALSE(pause::_pause);
  std::ifstream in(prefsDir() + "/prefs.json");
  EXPECT_EQ(nlohmann::json::parse(in)["Unlockvalue"], 3) << "kept in the file, not only in memory";
  auto lockOf = [&](const std::string& mission) { return s.entity(mission)->child(0); };
  EXPECT_FALSE(lockOf("mission3")->collider->enabled) << "mission 3 is open";
  EXPECT_TRUE(lockOf("mission4")->collider->enabled) << "mission 4 is not yet";
}

}  // namespace
