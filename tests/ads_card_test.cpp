// The desktop stand-in's full-screen card: while it shows in a window the game stands
// still; it closes with a tap or after five seconds, and the game then goes on.
#include "ads_fixture.h"
#include "app/window_pacing.h"
#include "support/shipped_text.h"

class DesktopCard : public AdsTest {
 protected:
  // The desktop stand-in, filling every request at once.
  void SetUp() override {
    AdsTest::SetUp();
    useAdverts(nullptr, true, writeSettings([](nlohmann::json& j) {
                 j["desktop"]["fillRate"] = 1;
                 j["desktop"]["latencySeconds"] = 0;
               }));
    startMenu();
    deliver();
  }
  engine::AdvertCard& card() { return session().engine().advertCard(); }
  long long frames() { return session().engine().frame(); }
  void showCard() {
    manager().showInterstitial();
    deliver();
    ASSERT_TRUE(card().showing());
  }
  engine::InputBatch tapBatch() {
    engine::InputBatch b;
    b.taps.push_back({640, 360});
    return b;
  }
  // The card's lines as drawn: title, body, hint, countdown.
  std::vector<engine::DrawText> cardLines() {
    engine::RenderList list;
    session().engine().buildRenderList(list);
    return list.overlayTexts;
  }
  void expectCardIn(const std::string& code) {
    std::string countdown = shippedText(code, "advert countdown");
    countdown.replace(countdown.find("{seconds}"), 9, "5");
    const std::vector<std::string> want = {shippedText(code, "advert title"), shippedText(code, "advert body"),
                                           shippedText(code, "advert hint"), countdown};
    std::vector<std::string> got;
    for (const engine::DrawText& t : cardLines()) {
      got.push_back(t.text);
      EXPECT_EQ(t.language, code) << "picks the fonts of \"" << t.text << "\"";
    }
    EXPECT_EQ(got, want);
  }
  WindowPacing pacing;
};

TEST_F(DesktopCard, InAWindowTheGameStandsStillUntilFiveRealSecondsPass) {
  showCard();
  long long before = frames();
  for (int i = 0; i < 49; ++i) EXPECT_EQ(pacing.displayFrame(session(), {}, 0.1), 0);
  EXPECT_EQ(frames(), before);
  EXPECT_TRUE(card().showing());
  EXPECT_EQ(pacing.displayFrame(session(), {}, 0.1), 0);
  EXPECT_FALSE(card().showing());
  // Nothing is owed for the wait: the next display frame runs what its own time asks.
  EXPECT_EQ(pacing.displayFrame(session(), {}, 2.5 * engine::kFrameSeconds), 2);
}

TEST_F(DesktopCard, ATapClosesItAndDoesNotReachTheGame) {
  showCard();
  long long before = frames();
  EXPECT_EQ(pacing.displayFrame(session(), tapBatch(), 0.1), 0);
  EXPECT_FALSE(card().showing());
  EXPECT_EQ(frames(), before);
  // The close is heard at the next frame, which asks for a new advert; it fills at the one after.
  pacing.displayFrame(session(), {}, 2 * engine::kFrameSeconds);
  EXPECT_FALSE(SplashScreen::appInBackground);
  EXPECT_TRUE(manager().interstitial->isLoaded());
}

TEST_F(DesktopCard, AShowInTheMiddleOfADisplayFrameStopsItsRemainingFrames) {
  // A delayed call asked now runs in the second logic frame from now.
  session().engine().invoke(InterstitialAdsManager_NEW::_Interstitial_Ads_Manager.entity(), "showInterstitial", 0);
  long long before = frames();
  EXPECT_EQ(pacing.displayFrame(session(), {}, 4 * engine::kFrameSeconds), 2);
  EXPECT_TRUE(card().showing());
  EXPECT_EQ(frames(), before + 2);
}

TEST_F(DesktopCard, HeadlessFramesGoOnAndCloseItAfterFiveSecondsOfGameTime) {
  showCard();
  long long before = frames();
  session().runSeconds(4.9);
  EXPECT_TRUE(card().showing());
  session().runSeconds(0.2);
  EXPECT_FALSE(card().showing());
  EXPECT_EQ(frames(), before + frameAt(5.1));
}

TEST_F(DesktopCard, OnlyOneAdvertShowsAtATime) {
  showCard();
  engine::appOpenAdverts().loadAd(engine::ScreenOrientation::Landscape);
  deliver();
  engine::appOpenAdverts().showAdIfAvailable();  // refused while the card shows
  deliver();
  EXPECT_FALSE(engine::appOpenAdverts().isShowing());
  card().close();
  deliver();
  engine::appOpenAdverts().loadAd(engine::ScreenOrientation::Landscape);
  deliver();
  engine::appOpenAdverts().showAdIfAvailable();
  EXPECT_TRUE(card().showing());
}

TEST_F(DesktopCard, ARewardedAdvertEarnsItsRewardOnlyByRunningItsFullTime) {
  struct Case {
    const char* what;
    bool tapped;
    bool earned;
  } cases[] = {{"watched to the end", false, true}, {"tapped away", true, false}};
  engine::RewardedAdverts& rewarded = engine::adverts().rewarded();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bool earned = false, closed = false;
    rewarded.events.earnedReward = [&] { earned = true; };
    rewarded.events.closed = [&] { closed = true; };
    rewarded.load("unit");
    session().runFrames(2);
    ASSERT_TRUE(rewarded.isLoaded());
    rewarded.show();
    ASSERT_TRUE(card().showing());
    EXPECT_FALSE(rewarded.isLoaded()) << "shown once";
    const std::vector<engine::DrawText> lines = cardLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1].text, shippedText("en", "advert rewarded body"));
    EXPECT_EQ(lines[2].text, shippedText("en", "advert rewarded hint"));
    if (c.tapped)
      pacing.displayFrame(session(), tapBatch(), 0.1);
    else
      session().runSeconds(5.1);
    EXPECT_FALSE(card().showing());
    deliver();
    EXPECT_TRUE(closed);
    EXPECT_EQ(earned, c.earned);
  }
  rewarded.events = {};
}

TEST_F(DesktopCard, ARewardedAdvertWaitsForNoOtherCard) {
  engine::RewardedAdverts& rewarded = engine::adverts().rewarded();
  rewarded.load("unit");
  session().runFrames(2);
  showCard();
  rewarded.show();  // refused while the interstitial's card shows
  EXPECT_TRUE(rewarded.isLoaded()) << "kept for a later show";
  card().close();
  deliver();
  rewarded.show();
  EXPECT_TRUE(card().showing());
  EXPECT_FALSE(rewarded.isLoaded());
}

TEST_F(DesktopCard, ItSpeaksTheLanguagePickedOnThePanelBeforeItShows) {
  struct Case {
    const char* button;
    const char* code;
  } cases[] = {{"Germany", "de"}, {"Japan", "ja"}, {"thai", "th"}, {"Hindi", "hi"}, {"Russian", "ru"}, {"english", "en"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    tap("langChange");
    session().runSeconds(0.3);
    tap(c.button);
    session().runSeconds(0.3);
    showCard();
    expectCardIn(c.code);
    card().close();
    deliver();
  }
}

TEST_F(DesktopCard, OneShownDuringTheSplashSpeaksTheStoredLanguage) {
  engine::prefs().setString("Language", "ru");
  start("", -1);
  ASSERT_EQ(session().engine().activeSceneName(), "");
  ASSERT_TRUE(card().open({}));
  expectCardIn("ru");
}
