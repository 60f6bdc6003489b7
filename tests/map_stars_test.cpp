// The mission map's progress: each open mission's best stars under its number, the stars won
// on the title plate, and the answer a locked mission gives to a tap.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "menu_fixture.h"
#include "mission/mission_state.h"
#include "screens/refusal_shake.h"

namespace {

class MapProgress : public MenuTest {
 protected:
  void openMapWith(const nlohmann::json& stored) {
    std::filesystem::remove_all(prefsDir());
    std::filesystem::create_directories(prefsDir());
    std::ofstream(prefsDir() + "/prefs.json") << stored.dump();
    open("missionScene 1");
    run().frame();
  }
  engine::EntityRef button(int mission) { return at("mission" + std::to_string(mission)); }
  // Stars lit under the mission's number; -1 when the button shows no row at all.
  int starsShown(int mission) {
    engine::EntityRef row = button(mission)->findChild("mission stars");
    if (!row) return -1;
    EXPECT_EQ(row->childCount(), 3);
    int lit = 0;
    for (int i = 0; i < row->childCount(); ++i) {
      const std::string& look = row->child(i)->sprite->sprite;
      EXPECT_TRUE(look == "map/star_full" || look == "map/star_empty") << look;
      if (look == "map/star_full") {
        EXPECT_EQ(lit, i) << "mission " << mission << ": the stars won come first";
        ++lit;
      }
    }
    return lit;
  }
  std::string totalShown() { return at("stars won")->label->text; }
};

TEST_F(MapProgress, EachOpenMissionShowsItsBestStarsAndThePlateTheStarsWon) {
  struct Case {
    const char* what;
    nlohmann::json stored;
    std::vector<std::pair<int, int>> shown;  // mission, stars lit (-1: no row)
    const char* total;
  } cases[] = {
      {"a fresh folder", nlohmann::json::object(), {{1, 0}, {2, -1}}, "0/180"},
      {"three won, the fourth open", {{"Unlockvalue", 4}, {"BestStars1", 3}, {"BestStars2", 2}, {"BestStars3", 1}},
       {{1, 3}, {2, 2}, {3, 1}, {4, 0}, {5, -1}}, "6/180"},
      {"spoiled values count as none", {{"Unlockvalue", 4}, {"BestStars1", 7}, {"BestStars2", "lots"}, {"BestStars3", -2}},
       {{1, 0}, {2, 0}, {3, 0}}, "0/180"},
      {"a text of digits reads as its number", {{"Unlockvalue", 3}, {"BestStars2", "2"}}, {{2, 2}}, "2/180"},
      {"everything won at best", [] {
         nlohmann::json all = {{"Unlockvalue", 61}};
         for (int n = 1; n <= 60; ++n) all["BestStars" + std::to_string(n)] = 3;
         return all;
       }(),
       {{1, 3}, {37, 3}, {60, 3}}, "180/180"},
      {"stars a hand edit gave a locked mission are counted, not shown", {{"Unlockvalue", 2}, {"BestStars9", 3}},
       {{1, 0}, {2, 0}, {9, -1}}, "3/180"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    openMapWith(c.stored);
    for (auto [mission, lit] : c.shown) EXPECT_EQ(starsShown(mission), lit) << "mission " << mission;
    EXPECT_EQ(totalShown(), c.total);
  }
}

TEST_F(MapProgress, TheRowHangsUnderTheNumberAndTheLockedButtonsHaveNone) {
  openMapWith({{"Unlockvalue", 12}});
  for (int n = 1; n <= 60; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(starsShown(n) >= 0, n <= 12);
  }
  engine::EntityRef row = button(11)->findChild("mission stars");
  EXPECT_LT(row->position().y, button(11)->findChild("number")->position().y);
  EXPECT_NEAR(row->position().x, button(11)->position().x, 1e-6);
}

class LockedTap : public MapProgress {
 protected:
  void tapAndFrame(int mission) { press("mission" + std::to_string(mission)); }
  float x(int mission) { return button(mission)->localPosition.x; }
};

TEST_F(LockedTap, ALockedButtonShakesWithTheRefusalSoundLoadsNothingAndEndsInItsPlace) {
  openMapWith({{"Unlockvalue", 3}});
  const float rest = x(5);
  audio.effects.clear();
  tapAndFrame(5);
  EXPECT_EQ(audio.effects, std::vector<std::string>{"audio/refuse"});
  float furthest = 0;
  for (int i = 0; i < 12; ++i) {
    furthest = std::max(furthest, std::abs(x(5) - rest));
    run().frame();
  }
  EXPECT_GT(furthest, 4) << "the button visibly shakes";
  EXPECT_LE(furthest, RefusalShake::kReach);
  run().runSeconds(RefusalShake::kSeconds);
  EXPECT_EQ(x(5), rest) << "exactly back in its place";
  EXPECT_EQ(button(5)->localPosition.y, 95);
  EXPECT_EQ(run().engine().activeSceneName(), "missionScene 1");
  EXPECT_EQ(missionState().number, 0);
}

TEST_F(LockedTap, TapsDuringAShakeStillLeaveEveryButtonInItsPlace) {
  openMapWith({{"Unlockvalue", 3}});
  const float rest5 = x(5), rest6 = x(6);
  audio.effects.clear();
  tapAndFrame(5);
  run().runSeconds(0.1);
  tapAndFrame(5);  // again, mid-swing
  run().runSeconds(0.1);
  tapAndFrame(6);  // another while the first still shakes
  EXPECT_EQ(x(5), rest5) << "the first stops at its place when another starts";
  run().runSeconds(RefusalShake::kSeconds);
  EXPECT_EQ(x(5), rest5);
  EXPECT_EQ(x(6), rest6);
  EXPECT_EQ(audio.effects.size(), 3u) << "each tap answered with its sound";
}

TEST_F(LockedTap, AnOpenButtonNeitherShakesNorSoundsTheRefusal) {
  openMapWith({{"Unlockvalue", 3}});
  audio.effects.clear();
  tapAndFrame(3);
  EXPECT_TRUE(std::find(audio.effects.begin(), audio.effects.end(), "audio/refuse") == audio.effects.end());
  EXPECT_EQ(missionState().number, 3);
}

}  // namespace
