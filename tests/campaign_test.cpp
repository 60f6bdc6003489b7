// The campaign as a player meets it, from the splash: the menu, the map, mission 2 won, next,
// and mission 3 open on the map; progress is in the preference file. The input file is the one
// the README shows.
#include <gtest/gtest.h>

#include <fstream>

#include "screens/missionpage.h"
#include "tutorials/mtTuto.h"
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

namespace {

// The first day of a new player, from a fresh preference folder, as the README shows it; the
// message card never covers what its line asks the player to tap.
TEST_F(Campaign, ANewPlayersFirstDayFromTheSplashToMissionTwoOpen) {
  Session& s = start("", 0);
  std::string error;
  auto input = readInputScript(std::string(HOSPITAL_TEST_DATA_DIR) + "/input/first_day.txt", error);
  ASSERT_TRUE(input) << error;
  s.schedule(*input);
  auto step = [&] { return s.script<mtTuto>("tutorial").ClickCount; };
  // Virtual-pixel rectangles: the card as drawn, a target's tap area.
  struct Rect {
    float x0, y0, x1, y1;
    bool overlaps(const Rect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  };
  auto cardRect = [&] {
    engine::Entity& card = *s.entity("card");
    engine::Vec2 c = engine::Engine::uiToVirtual({card.position().x, card.position().y});
    return Rect{c.x - 250, c.y - 96, c.x + 250, c.y + 96};  // the card's 1040 x 400 art at 0.48
  };
  auto tapRect = [&](const std::string& name) {
    engine::Entity& e = *s.entity(name);
    engine::Vec3 p = e.position(), size = e.collider->size, scale = e.worldScale();
    engine::Vec2 a = s.engine().worldToVirtual({p.x - size.x * scale.x / 2, p.y + size.y * scale.y / 2, 0});
    engine::Vec2 b = s.engine().worldToVirtual({p.x + size.x * scale.x / 2, p.y - size.y * scale.y / 2, 0});
    return Rect{a.x, a.y, b.x, b.y};
  };
  auto uncovered = [&](const std::string& target) { EXPECT_FALSE(cardRect().overlaps(tapRect(target))) << "the card covers " << target; };

  s.runSeconds(7.5);
  ASSERT_EQ(s.engine().activeSceneName(), "01");
  EXPECT_EQ(missionpage::missionno, 1);
  s.runSeconds(5.4);  // 12.9 s: the first line, a patient on the waiting chair
  EXPECT_EQ(step(), 1);
  uncovered("DaigonistChair");
  for (engine::EntityRef p : GamePlay::patientlist) uncovered(p->name);
  s.runSeconds(5.2);  // 18.1 s
  EXPECT_EQ(step(), 2);
  uncovered("thermometer");
  s.runSeconds(1.1);  // 19.2 s
  EXPECT_EQ(step(), 3);
  uncovered("DaigonistChair");
  s.runSeconds(8.6);  // 27.8 s: treated at chair 1
  EXPECT_EQ(step(), 4);
  s.runSeconds(2.6);  // 30.4 s
  EXPECT_TRUE(s.entity("msgbox2")->activeSelf()) << "the final panel";
  s.runSeconds(1.0);  // continue, at 31 s
  EXPECT_EQ(s.engine().activeSceneName(), "missionScene 1");
  std::ifstream in(prefsDir() + "/prefs.json");
  EXPECT_EQ(nlohmann::json::parse(in)["Unlockvalue"], 2);
  EXPECT_FALSE(s.entity("mission2")->child(0)->collider->enabled) << "mission 2 is open";
  EXPECT_TRUE(s.entity("mission3")->child(0)->collider->enabled);
}

}  // namespace
