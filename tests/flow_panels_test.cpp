// The result panels on the real mission scene: their sounds, the extra-time label, the
// failure count's log line, and the mission scene's localised labels.
#include <gtest/gtest.h>

#include "flow_log_lines.h"
#include "flow_support.h"
#include "mission/GamePlay.h"
#include "screens/fail.h"
#include "screens/missionpage.h"
#include "screens/pause.h"

namespace {

// Plays real mission scenes to a loss, a win or just a first frame, then reads back labels, log
// lines and the static state that outlives a scene. Where a failure button is tapped, lose() comes
// first and returns once the panel rests on screen. A frame is run between the tap and the checks
// on the next scene. A LogLines counts only what is logged while it lives, so it is made before
// the first press.
class ResultPanels : public FlowTest {};

TEST_F(ResultPanels, ExtraTimeLabelFollowsItsOwnTable) {
  struct Case {
    int mission;
    const char* text;
  } cases[] = {{1, ""}, {0, ""}, {2, "+5"}, {11, "+10"}, {13, "+15"}, {17, "+15"}, {26, "+10"},
               {33, "+20"}, {47, "+5"}, {59, "+20"}, {60, "+10"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mission);
    // The scene stays "02" and only the mission number changes, so the text must come from the
    // number: 60 expects "+10" here.
    start("02", c.mission);
    session().frame();
    EXPECT_EQ(session().entity("extra time")->label->text, c.text);
  }
}

TEST_F(ResultPanels, EverySecondFailureWritesItsLogLine) {
  startMission(4);
  LogLines log;
  const char* presses[] = {"retry", "retry", "levelpage", "levelpage", "retry"};
  // Running totals, since one LogLines lives through the whole loop. Failure 2 is left by retry
  // and failure 4 by the map, so each adds its own line; 1, 3 and 5 are odd and add neither.
  // Adverts rise on 1, 2 and 5, the retries.
  int expectRetry[] = {0, 1, 1, 1, 1}, expectMap[] = {0, 0, 0, 1, 1}, expectAdverts[] = {1, 2, 2, 2, 3};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(presses[i]);
    // A press on levelpage leaves the map running, so the mission is loaded again before it can be
    // lost. FailCount must carry on across these loads.
    if (session().engine().activeSceneName() != "04") {
      engine::loadScene("04");
      session().frame();
    }
    lose();
    tap(presses[i]);
    session().frame();
    EXPECT_EQ(fail::FailCount, i + 1);
    EXPECT_EQ(log.count("retry, failure"), expectRetry[i]);
    EXPECT_EQ(log.count("failures: "), expectMap[i]);
    EXPECT_EQ(log.count(kAdvertLine), expectAdverts[i]) << "retry asks for an advert whatever the count; the map never";
  }
}

TEST_F(ResultPanels, LeavingBeforeTheStarsComeOnLoadsAtOnce) {
  startMission(4);
  win();  // the panel is in, a player can press it; the last stars are still to come
  EXPECT_GT(controller().starvalue, 0);
  ASSERT_NE(session().entity("star3")->sprite->sprite, "ui/star_on");
  tap("Home");
  session().frame();
  EXPECT_EQ(session().engine().activeSceneName(), "menu");
  EXPECT_FALSE(pause::_pause);
}

TEST_F(ResultPanels, TheMissionSceneLabelsSpeakTheStoredLanguage) {
  // No stored code (first) leaves the package in the English it starts with.
  struct Case {
    const char* stored;
    const char* language;
    const char* pharmacy;
    const char* total;
  } cases[] = {{"", "en", "Pharmacy", "Patients"}, {"ru", "ru", "Аптека", "Пациенты"}, {"en", "en", "Pharmacy", "Patients"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    startMission(3);
    session().engine().prefs().setString("Language", c.stored);
    // Loaded a second time so that the scene starts with the preference already stored.
    engine::loadScene("03");
    session().frame();
    engine::Localisation& l = session().engine().localisation();
    EXPECT_EQ(l.currentLanguage(), c.language);
    EXPECT_EQ(session().entity("pharmacy")->label->text, c.pharmacy);
    EXPECT_EQ(session().entity("LabelTotal")->label->text, c.total);
  }
}

}  // namespace

namespace {

TEST_F(ResultPanels, EveryButtonOfTheMissionSceneIsFingertipSized) {
  startMission(4);
  int buttons = 0;
  for (const auto& e : session().engine().scene().entities()) {
    if (!e->alive() || !e->button) continue;
    ++buttons;
    // ASSERT, not EXPECT: the size checks below go through this collider.
    ASSERT_TRUE(e->collider) << e->name << " has nothing to tap";
    engine::Vec3 s = e->worldScale();
    // UI units: the screen is 2 high; 0.2 is 72 of its 720 virtual pixels.
    EXPECT_GE(std::abs(e->collider->size.x * s.x), 0.2f) << e->name;
    EXPECT_GE(std::abs(e->collider->size.y * s.y), 0.2f) << e->name;
    ASSERT_FALSE(e->button->onClick.empty()) << e->name;
    EXPECT_EQ(e->button->onClick[0].step, e->name) << "a button is named after the operation it calls";
  }
  // The total also keeps the loop from passing because it found no buttons.
  EXPECT_EQ(buttons, 13) << "pause; resume, restart, home; replay, map, home; retry, map, watch video, home; the first day's OK and continue";
}

}  // namespace
