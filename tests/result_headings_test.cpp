// The result panels' headings, in the player's language, and the success panel's mark for a
// score better than the best saved before the win.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "flow_support.h"
#include "mission/GamePlay.h"
#include "mission/mission_best.h"

namespace {

class ResultHeadings : public FlowTest {
 protected:
  void storedPrefs(const nlohmann::json& values) {
    std::filesystem::remove_all(prefsDir());
    std::filesystem::create_directories(prefsDir());
    std::ofstream(prefsDir() + "/prefs.json") << values.dump();
  }
  std::string text(const char* entity) { return session().entity(entity)->label->text; }
  bool newBestShown() { return session().entity("new best")->label->enabled; }
};

TEST_F(ResultHeadings, EachPanelNamesTheMissionAndItsOutcomeInThePlayersLanguage) {
  struct Case {
    int mission;
    const char* language;
    bool won;
    const char* heading;
  } cases[] = {
      {12, "en", true, "Mission 12 complete!"},  {12, "en", false, "Mission 12 failed"},
      {3, "ja", true, "ミッション3クリア！"},     {60, "de", false, "Einsatz 60 gescheitert"},
      {7, "th", false, "ภารกิจ 7 ล้มเหลว"},      {45, "fr", true, "Mission 45 réussie\u00a0!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mission << " " << c.language << (c.won ? " won" : " lost"));
    storedPrefs({{"Language", c.language}, {"deflang", 1}, {"Unlockvalue", 61}});
    start("02", c.mission);
    session().frame();
    if (c.won)
      win();
    else
      lose();
    EXPECT_EQ(text(c.won ? "complete heading" : "fail heading"), c.heading);
  }
}

TEST_F(ResultHeadings, TheSuccessPanelMarksAScoreAboveTheBestSavedBeforeTheWin) {
  // win() scores the target plus 150: 370 in mission 2.
  struct Case {
    const char* what;
    nlohmann::json stored;
    bool marked;
  } cases[] = {
      {"the first win", nlohmann::json::object(), true},
      {"better than the best", {{"BestScore2", 300}}, true},
      {"one point better", {{"BestScore2", 369}}, true},
      {"as good as the best", {{"BestScore2", 370}}, false},
      {"below the best", {{"BestScore2", 500}}, false},
      {"a spoiled best counts as none", {{"BestScore2", "lots"}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    storedPrefs(c.stored);
    startMission(2);
    session().frame();
    EXPECT_FALSE(newBestShown()) << "nothing marked while the mission runs";
    win();
    EXPECT_EQ(newBestShown(), c.marked);
    EXPECT_EQ(text("new best"), "New best!");
    EXPECT_GE(missionBest(2).score, 370) << "the win saved its score before the panel came in";
  }
}

TEST_F(ResultHeadings, ALossMarksNothing) {
  storedPrefs(nlohmann::json::object());
  startMission(2);
  session().frame();
  lose();
  session().runSeconds(1);
  EXPECT_FALSE(newBestShown());
}

}  // namespace
