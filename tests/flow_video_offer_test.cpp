// The failure panel's watch-video offer against a scripted network: made only while a
// rewarded advert can be shown, a restart with the promised seconds only once it was watched
// to its end, and no restart, with a note saying so, when it was closed early.
#include <gmock/gmock.h>

#include "flow_support.h"
#include "mission/mission_table.h"
#include "platform/services/adverts_scripted.h"
#include "screens/missionpage.h"
#include "screens/pause.h"
#include "support/shipped_text.h"

namespace {

class VideoOffer : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    useAdverts(&networks);
  }
  engine::ScriptedAdverts::Rewarded& rewarded() { return networks.scriptedRewarded(); }
  // The button and its "+N" both show, and a finger can reach the button.
  bool offered() {
    engine::EntityRef button = session().entity("WatchVedio");
    return button->activeInHierarchy() && session().entity("extra time")->label->enabled;
  }
  engine::TextLabel& note() { return *session().entity("video note")->label; }
  // A mission lost with a rewarded advert loaded meanwhile; the button was tapped.
  void loseAndWatch(int mission) {
    startMission(mission);
    rewarded().succeedLoad();
    session().frame();
    lose();
    ASSERT_TRUE(offered());
    networks.clearCalls();
    tap("WatchVedio");
    EXPECT_THAT(networks.calls(), ::testing::ElementsAre("rewarded.show"));
  }
  engine::ScriptedAdverts networks;
};

TEST_F(VideoOffer, WithNoAdvertToShowTheButtonIsNotOffered) {
  struct Case {
    const char* what;
    void (*network)(engine::ScriptedAdverts::Rewarded&);
  } cases[] = {
      {"no answer yet", [](engine::ScriptedAdverts::Rewarded&) {}},
      {"no fill", [](engine::ScriptedAdverts::Rewarded& r) { r.failLoad(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    startMission(4);
    EXPECT_EQ(networks.count("rewarded.load " + session().engine().advertSettings().rewardedAdUnitId), 1u)
        << "asked for when the mission starts";
    c.network(rewarded());
    lose();
    EXPECT_FALSE(offered());
    EXPECT_EQ(session().entity("extra time")->label->text, "+5") << "written, only hidden";
    tap("WatchVedio");
    session().runFrames(2);
    EXPECT_EQ(networks.count("rewarded.show"), 0u);
    EXPECT_TRUE(pause::_pause) << "the failure panel stays";
    EXPECT_FALSE(GamePlay::forIncTime);
    networks.clearCalls();
  }
}

TEST_F(VideoOffer, TheFirstDayAsksForNone) {
  startMission(1);
  session().runSeconds(1);
  EXPECT_EQ(networks.count("rewarded.load"), 0u);
}

TEST_F(VideoOffer, WatchedToTheEndRestartsWithTheLevelTimeAndTheLabelsSeconds) {
  // 4: the table's extra time is the promise; 26: the table gives less (130 < 140 + 10), and
  // the promise wins; 47: the table gives more (110 > 100 + 5), which is kept.
  struct Case {
    int mission;
    float clock;
  } cases[] = {{4, 105}, {26, 150}, {47, 110}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mission);
    loseAndWatch(c.mission);
    session().runFrames(2);
    EXPECT_TRUE(pause::_pause) << "nothing restarts while the advert plays";
    rewarded().watchToTheEnd();
    session().runFrames(2);
    EXPECT_EQ(session().engine().activeSceneName(), std::string(c.mission < 10 ? "0" : "") + std::to_string(c.mission));
    EXPECT_EQ(missionpage::missionno, c.mission);
    EXPECT_FALSE(pause::_pause);
    EXPECT_FALSE(GamePlay::forIncTime) << "used once";
    EXPECT_NEAR(controller().levelTime, c.clock, 1.5 / 60) << "one frame run";
    EXPECT_EQ(GamePlay::sickScore, 0);
  }
}

TEST_F(VideoOffer, ClosedEarlyRestartsNothingAndSaysSo) {
  loseAndWatch(26);
  const float clockAtFailure = controller().levelTime;
  rewarded().closeEarly();
  session().frame();
  EXPECT_EQ(session().engine().activeSceneName(), "26");
  EXPECT_TRUE(pause::_pause) << "the failure panel stays";
  EXPECT_FALSE(GamePlay::forIncTime);
  EXPECT_EQ(controller().levelTime, clockAtFailure);
  EXPECT_TRUE(note().enabled);
  EXPECT_EQ(note().text, shippedText("en", "video closed early"));
  EXPECT_FALSE(offered()) << "the advert is spent: no offer until another loads";
  EXPECT_EQ(networks.count("rewarded.load"), 1u) << "another is asked for at once";
  session().runSeconds(2.6);
  EXPECT_FALSE(note().enabled) << "the note goes after a while";
  rewarded().succeedLoad();
  session().frame();
  EXPECT_TRUE(offered()) << "a new advert, a new offer";
}

}  // namespace
