// The mission map: which missions open, the page it opens on, what a mission button does,
// the continue action of the first mission, and preferences a player edited by hand.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "map_pointer_support.h"
#include "mission/mission_best.h"
#include "screens/missionpage.h"
#include "screens/pause.h"
#include "support/game_test.h"

namespace {

// Tests write a preference file where one is needed, start the map scene, and then compare its
// entities, the stored unlock number and the active scene with expected values. The file has to be
// in place before openMap, since the tests look for its effect on the map that this call starts.
// Taps go through the button entities, and a scene load they ask for shows only after a further
// frame. openMissions and storedUnlock are read separately because the two differ past the end of
// the map: 61 stays stored while 60 missions are open.
class MissionMap : public GameTest {
 protected:
  // The preference file as a player's earlier runs (or their editor) left it.
  void storedPrefs(const nlohmann::json& values) {
    // An output file stream creates no folders, so the folder must exist first; several tests have
    // just deleted it.
    std::filesystem::create_directories(prefsDir());
    std::ofstream(prefsDir() + "/prefs.json") << values.dump();
  }
  Session& openMap() { return start("missionScene 1", 0); }
  engine::Entity& panel() { return *session().entity("missions"); }
  // The lock is the first child of the mission's button, so the order of children in the scene
  // data matters here.
  engine::Entity& lockOf(int mission) { return *session().entity("mission" + std::to_string(mission))->child(0); }
  int openMissions() {
    int open = 0;
    for (int n = 1; n <= 60; ++n) {
      engine::Entity& lock = lockOf(n);
      EXPECT_EQ(lock.sprite->enabled, lock.collider->enabled) << "mission " << n << ": the lock shows exactly when it takes the tap";
      if (!lock.collider->enabled) {
        // The count so far must equal the number of missions before this one. If 2 were locked and
        // 3 open, open would be 1 at n = 3 where 2 is expected.
        EXPECT_EQ(open, n - 1) << "missions open from the first, without gaps";
        ++open;
      }
    }
    return open;
  }
  float dotX() { return session().entity("whitedot")->localPosition.x; }
  // The fallback -99 is no expected value in these tests, so a key that was never written fails
  // the comparison instead of passing as a real number.
  int storedUnlock() { return session().engine().prefs().getInt("Unlockvalue", -99); }
};

TEST_F(MissionMap, OpensTheUnlockedMissionsOnTheFurthestPageWithTheDotOnIt) {
  struct Case {
    int unlock;  // 0: never stored (a fresh install)
    // The rows sit on both sides of a page edge. Missions 1 to 10 share the first page, so 10
    // keeps the panel at 0, while 11 moves it by -1800 and the dot by 100. For 60 that is five
    // pages: -9000, and -200 + 500 = 300.
    int stored, open;
    float panelX, dot;
  } cases[] = {
      {0, 1, 1, 0, -200}, {1, 1, 1, 0, -200}, {10, 10, 10, 0, -200}, {11, 11, 11, -1800, -100},
      {60, 60, 60, -9000, 300},
      {61, 61, 60, 0, -200},  // all won: the scroll stays as the scene has it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "Unlockvalue " << c.unlock);
    // Clearing the folder makes the row with 0 a true fresh install wherever it stands in the
    // table.
    std::filesystem::remove_all(prefsDir());
    if (c.unlock) storedPrefs({{"Unlockvalue", c.unlock}});
    openMap();
    session().frame();
    EXPECT_EQ(storedUnlock(), c.stored);
    EXPECT_EQ(openMissions(), c.open);
    EXPECT_EQ(panel().localPosition.x, c.panelX);
    EXPECT_EQ(panel().localPosition.y, -146);
    // The clip offset must move against the panel: with the panel at -1800 it is 1800, so the
    // visible window keeps its place on screen.
    EXPECT_EQ(panel().scrollPanel->clipOffset.x, -c.panelX) << "the window stays on the board";
    EXPECT_EQ(dotX(), c.dot);
  }
}

TEST_F(MissionMap, PressingALockedMissionDoesNothing) {
  openMap();
  tap("mission2");
  session().runFrames(3);
  EXPECT_EQ(session().engine().activeSceneName(), "missionScene 1");
  EXPECT_EQ(missionpage::missionno, 0);
}

TEST_F(MissionMap, AMissionButtonSetsTheMissionNumberThenLoadsItsScene) {
  storedPrefs({{"Unlockvalue", 10}});
  openMap();
  tap("mission7");
  EXPECT_EQ(missionpage::missionno, 7);
  EXPECT_EQ(session().engine().activeSceneName(), "missionScene 1") << "the scene changes after the frame";
  session().frame();
  EXPECT_EQ(session().engine().activeSceneName(), "07");
  EXPECT_EQ(missionpage::missionno, 7) << "the mission scene reads the number the map set";
}

TEST_F(MissionMap, EachOfTheSixtyButtonsStartsItsOwnMissionOnceItsPageIsInView) {
  // 61 opens all sixty missions but leaves the scroll as authored, so the loop has to bring each
  // page into view itself.
  storedPrefs({{"Unlockvalue", 61}});
  for (int n = 1; n <= 60; ++n) {
    SCOPED_TRACE(n);
    openMap();
    // Integer division gives the page: missions 1 to 10 give 0, 11 gives 1 and a scroll of -1800,
    // 60 gives 5 and -9000.
    engine::scrollTo(panel(), -1800.0f * static_cast<float>((n - 1) / 10));
    tap("mission" + std::to_string(n));
    session().frame();
    char scene[4];
    std::snprintf(scene, sizeof scene, "%02d", n);
    ASSERT_EQ(session().engine().activeSceneName(), scene);
    EXPECT_EQ(missionpage::missionno, n);
  }
}

TEST_F(MissionMap, OpeningTheMapClearsWhatTheLastMissionLeft) {
  startMission(2);
  session().runSeconds(3);
  ASSERT_FALSE(GamePlay::chairlist.empty());
  // The pause flag and the chair list are static, so they outlive the mission scene unless opening
  // the map resets them.
  pause::_pause = true;  // left paused, as an ended mission is
  session().engine().loadScene("missionScene 1");
  session().frame();
  ASSERT_EQ(session().engine().activeSceneName(), "missionScene 1");
  EXPECT_TRUE(GamePlay::chairlist.empty());
  EXPECT_FALSE(pause::_pause);
  EXPECT_EQ(session().entity("level")->label->text, session().engine().localisation().text("Level's"));
  EXPECT_NE(session().entity("level")->label->text, "Level's") << "the title is a text of the language, not its key";
}

TEST_F(MissionMap, AHandEditedPreferenceFileNeverLocksThePlayerOut) {
  struct Case {
    const char* name;
    nlohmann::json value;
    int stored, open;
    float panelX, dot;
    nlohmann::json replaced;  // what the repair kept aside; null: nothing was replaced
  } cases[] = {
      {"negative", -5, 1, 1, 0, -200, nullptr},
      {"a text of digits reads as its number", "12", 12, 12, -1800, -100, nullptr},
      {"a whole float reads as its number", 61.0, 61, 60, 0, -200, nullptr},
      {"all sixty won, as a text", "61", 61, 60, 0, -200, nullptr},
      {"beyond 32 bits: everything open", 2147483648LL, 2147483647, 60, 0, -200, nullptr},
      {"a fraction: repaired, the old value kept aside", 3.5, 1, 1, 0, -200, 3.5},
      {"a text that is no number: repaired, kept aside", "lots", 1, 1, 0, -200, "lots"},
      {"far too large: everything open, scroll as authored", 10000, 10000, 60, 0, -200, nullptr},
      {"the largest whole number", 2147483647, 2147483647, 60, 0, -200, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(prefsDir());
    storedPrefs({{"Unlockvalue", c.value}, {"music", 1}});
    openMap();
    session().frame();
    EXPECT_EQ(session().engine().prefs().getClampedInt("Unlockvalue", -99), c.stored);
    EXPECT_EQ(openMissions(), c.open);
    EXPECT_EQ(panel().localPosition.x, c.panelX);
    EXPECT_EQ(dotX(), c.dot);
    std::ifstream in(prefsDir() + "/prefs.json");
    const nlohmann::json saved = nlohmann::json::parse(in);
    EXPECT_EQ(saved.value("Unlockvalue.replaced", nlohmann::json()), c.replaced) << saved.dump();
    if (c.stored != 1) {
      EXPECT_EQ(saved["Unlockvalue"], c.value) << "a value the map reads is left as the player wrote it";
    }
  }
}

TEST_F(MissionMap, TheFirstMissionsContinueOpensMissionTwoAndReturnsToTheMap) {
  struct Case {
    int unlock, after;
  } cases[] = {{0, 2}, {1, 2}, {5, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unlock);
    std::filesystem::remove_all(prefsDir());
    if (c.unlock) storedPrefs({{"Unlockvalue", c.unlock}});
    start("01", 1, 1, mapfix::kFixtures);
    engine::runStep(*session().entity("conti"), "levelpageMove");
    EXPECT_EQ(storedUnlock(), c.after);
    EXPECT_EQ(missionBest(1).stars, kMostStars) << "the first day's panel of three stars, kept for the map";
    session().frame();
    ASSERT_EQ(session().engine().activeSceneName(), "missionScene 1");
    EXPECT_EQ(openMissions(), c.after);
  }
}

}  // namespace

namespace {

// A locked mission still shows its number: the label is drawn over the padlock's grey disk.
TEST_F(MissionMap, EveryMissionNumberIsDrawnOverItsLock) {
  Session& s = start("missionScene 1", 0);
  s.frame();
  engine::RenderList list;
  s.engine().buildRenderList(list);
  int checked = 0;
  for (const auto& lock : list.uiSprites) {
    if (lock.sprite != "map/lock") continue;
    for (const auto& number : list.uiTexts)
      if (std::abs(number.x - lock.x) < 1e-3f && std::abs(number.y - lock.y) < 0.2f) {
        EXPECT_GT(number.layer, lock.layer) << "mission " << number.text << " is hidden by its lock";
        ++checked;
      }
  }
  // A fresh map has only mission 1 open, which leaves 60 - 1 = 59 locks. The count also keeps the
  // test from passing when no pair was found.
  EXPECT_EQ(checked, 59) << "every locked mission of a fresh map, on every page";
}

}  // namespace
