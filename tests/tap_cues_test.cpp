// The looks that answer taps in the hospital room, played with taps on the real scene: the
// refusal cross over a station that holds no patient when none is selected, and the "+N" a
// leaving patient scores, readable all the way up.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "mission/ScorePopup.h"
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

TEST_F(TapCues, TheScorePopupStaysReadableThroughItsRiseAndThenGoes) {
  startMission(3);
  const float startY = 2;
  ScorePopup::show({0, startY, 0}, 42);
  session().frame();
  EntityRef popup;
  for (const auto& e : session().engine().scene().entities())
    if (e->alive() && e->script<ScorePopup>() && e->label && e->label->text == "+42") popup = e->ref();
  ASSERT_TRUE(popup);
  const ScorePopup& look = *popup->script<ScorePopup>();
  const int frames = static_cast<int>(look.seconds * 60);
  float lowestAlpha = 1;
  // Until it has risen all but the last hair of its way, it is fully there.
  for (int i = 1; popup && popup->position().y - startY < look.rise * 0.98f; ++i) {
    lowestAlpha = std::min(lowestAlpha, popup->label->color.a);
    ASSERT_LT(i, frames);
    session().frame();
  }
  EXPECT_GE(lowestAlpha, 0.99f);
  EXPECT_TRUE(runUntil([&] { return !popup; }, look.seconds * 0.3)) << "gone at the end of its life";
}

}  // namespace
