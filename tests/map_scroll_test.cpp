// Paging the mission map by hand: the dot follows the content wherever a finger takes it,
// a drag across the buttons starts no mission, and a release comes to rest on a page.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "map_pointer_support.h"
#include "screens/missionpage.h"
#include "support/game_test.h"

namespace {

using engine::Vec2;
using mapfix::spotOf;
using mapfix::stroke;

class MapPaging : public GameTest {
 protected:
  Session& openMapAt(int unlock) {
    std::filesystem::create_directories(prefsDir());
    std::ofstream(prefsDir() + "/prefs.json") << "{\"Unlockvalue\": " << unlock << "}";
    return start("missionScene 1", 0);
  }
  engine::Entity& panel() { return *session().entity("missions"); }
  float dotX() { return session().entity("whitedot")->localPosition.x; }
  bool resting() { return !panel().scrollPanel->settling && !panel().scrollPanel->held; }
};

TEST_F(MapPaging, TheDotFollowsTheContentWhileTheFingerHoldsIt) {
  struct Case {
    int unlock;
    float dx;  // virtual pixels the finger travels
    float panelX, dot;
  } cases[] = {
      {1, -900, -900, -150},
      {60, -400, -9200, 300},  // half the finger's travel past the last page; the dot stops at its end
      {1, 400, 200, -200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "Unlockvalue " << c.unlock << ", finger " << c.dx);
    openMapAt(c.unlock);
    Vec2 from{c.dx < 0 ? 1100.0f : 150.0f, 565};  // on the board, below the buttons
    stroke(session(), from, {from.x + c.dx, from.y}, 30, 0, false);
    EXPECT_FLOAT_EQ(panel().localPosition.x, c.panelX);
    EXPECT_FLOAT_EQ(dotX(), c.dot);
    EXPECT_FLOAT_EQ(panel().localPosition.x + panel().scrollPanel->clipOffset.x, 0) << "the window stays put";
  }
}

TEST_F(MapPaging, ADragAcrossTheButtonsStartsNoMission) {
  openMapAt(10);
  Vec2 from = spotOf(session(), "mission3"), to = spotOf(session(), "mission7");
  stroke(session(), from, to, 20);
  stroke(session(), to, from, 20);
  session().runSeconds(2);
  EXPECT_EQ(session().engine().activeSceneName(), "missionScene 1");
  EXPECT_EQ(missionpage::missionno, 0);
  EXPECT_EQ(panel().localPosition.x, 0) << "short drags fall back to the page";
}

TEST_F(MapPaging, AFlickTurnsOnePageAndTheMapRestsExactlyOnIt) {
  struct Case {
    int unlock;
    float dx;
    int frames, hold;
    float rest, dot;
  } cases[] = {
      {12, -200, 6, 0, -3600, 0},     // a flick to the next page
      {12, 200, 6, 0, 0, -200},       // and back to the first
      {12, -700, 60, 20, -1800, -100},  // pulled less than half a page and held: stays
      {12, -1000, 60, 20, -3600, 0},  // more than half: the next page
      {55, -300, 6, 0, -9000, 300},   // nothing after the last page
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "Unlockvalue " << c.unlock << ", finger " << c.dx);
    openMapAt(c.unlock);
    Vec2 from{640, 565};
    stroke(session(), from, {from.x + c.dx, from.y}, c.frames, c.hold);
    ASSERT_TRUE(runUntil([&] { return resting(); }, 4));
    session().frame();
    EXPECT_EQ(panel().localPosition.x, c.rest);
    EXPECT_EQ(panel().scrollPanel->clipOffset.x, -c.rest);
    EXPECT_EQ(dotX(), c.dot);
  }
}

TEST_F(MapPaging, ARecordedDragReplaysToTheSamePage) {
  std::ostringstream recording;
  openMapAt(40);  // opens on page four
  session().record(&recording);
  stroke(session(), {700, 565}, {900, 565}, 6);  // a flick back to page three
  session().runSeconds(2);
  tap("mission28");
  const float paged = panel().localPosition.x;
  ASSERT_EQ(paged, -3600);
  ASSERT_EQ(missionpage::missionno, 28);

  std::string error;
  auto events = parseInputScript(recording.str(), "recording", error);
  ASSERT_TRUE(events) << error << "\n" << recording.str();
  openMapAt(40);
  session().schedule(*events);
  session().runSeconds(1);
  EXPECT_EQ(panel().localPosition.x, paged) << recording.str();
  session().runSeconds(1.5);
  EXPECT_EQ(missionpage::missionno, 28) << recording.str();
}

}  // namespace
