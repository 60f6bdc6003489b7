// The looks that answer taps in the hospital room, played with taps on the real scene: the
// refusal cross over a station that holds no patient when none is selected.
#include <gtest/gtest.h>

#include <string>

#include "screens/pause.h"
#include "support/game_test.h"

namespace {

using engine::EntityRef;

class Thuds : public engine::AudioSink {
 public:
  int heard = 0;
  void playEffect(const std::string& clip, float) override { heard += clip == "audio/refuse"; }
  void playMusic(const std::string&, float, bool) override {}
  void stopMusic() override {}
  void setMusicMuted(bool) override {}
};

class TapCues : public GameTest {
 protected:
  EntityRef cross() { return session().entity("refusal cross"); }
};

TEST_F(TapCues, ATapOnAnEmptyStationWithNoPatientSelectedPopsTheCrossOverIt) {
  const char* stations[] = {"DaigonistChair", "DaigonistChair2", "bed1", "bed2", "E.Room", "laboratory", "operation Theatre"};
  for (const char* name : stations) {
    SCOPED_TRACE(name);
    Thuds thuds;
    hearWith(&thuds);
    startMission(12);
    EntityRef station = session().entity(name);
    session().frame();
    ASSERT_FALSE(cross()->sprite->enabled);
    tap(name);
    EXPECT_TRUE(cross()->sprite->enabled);
    EXPECT_EQ(cross()->position().x, station->position().x) << "over what was tapped";
    EXPECT_EQ(thuds.heard, 1);
    hearWith(nullptr);
  }
}

TEST_F(TapCues, AStationWithAPatientOrATapWhileThePlayPausesGetsNoCross) {
  startMission(12);
  EntityRef p = waitingPatient();
  select(p);
  tap("DaigonistChair");
  ASSERT_EQ(record(p).moveState, 1) << "seated";
  session().frame();
  tap("DaigonistChair");
  EXPECT_FALSE(cross()->sprite->enabled) << "the chair holds a patient";

  pause::_pause = true;
  session().frame();
  tap("bed1");
  EXPECT_FALSE(cross()->sprite->enabled) << "paused";
  pause::_pause = false;
}

}  // namespace
