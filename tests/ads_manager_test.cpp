// The interstitial manager: its start, the SDK events it handles, and its one instance
// across scene loads.
#include <functional>

#include <gmock/gmock.h>

#include "ads_fixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(AdsTest, StartsBothNetworksAndRequestsFromTheFirstOnly) {
  startMenu();
  const std::string firstId = settings().firstNetworkInterstitialId;
  // An empty id would read the same on both sides of the comparisons below, so they could pass
  // with the setting absent.
  ASSERT_FALSE(firstId.empty());
  EXPECT_THAT(newCalls(), ElementsAre("first.initialize", "second.setSdkKey " + settings().secondNetworkSdkKey,
                                      "second.setUserId USER_ID", "second.initializeSdk", "first.createInterstitial " + firstId,
                                      "first.setRequestConfiguration childDirected=true", "first.interstitial 0 loadAd",
                                      "appOpen.load " + settings().appOpenAdUnitId + " landscape"))
      << "the menu also starts loading the resume advert";
  EXPECT_EQ(manager().firstNetworkInterstitialId, firstId);
  EXPECT_EQ(manager().secondNetworkInterstitialId, secondId());
  // The SDKs' own start-up news needs no answer.
  first().completeInitialize();
  second().completeInitialize();
  deliver();
  EXPECT_THAT(newCalls(), IsEmpty());
}

TEST_F(AdsTest, AnEventReachesTheManagerAtTheNextFrameNotWhenReported) {
  startMenu();
  newCalls();
  first().latest().failLoad();
  // The handler's visible effect is a request to the second network, so an empty list here shows
  // that it has not run yet.
  EXPECT_THAT(newCalls(), IsEmpty());
  deliver();
  EXPECT_THAT(newCalls(), ElementsAre("second.loadInterstitial " + secondId()));
}

// Every row: the event, the calls the manager makes on hearing it, and the resume flag after.
struct EventCase {
  const char* name;
  bool secondSubscribed;  // the first network failed first, as it must before the second is asked
  std::function<void(AdsTest&)> event;
  // A function rather than a fixed list, because the expected strings hold ids from the settings,
  // which are read from the running session.
  std::function<std::vector<std::string>(AdsTest&)> calls;
  // Expected value of SplashScreen::appInBackground. In the table only FirstClosed and
  // SecondHidden, the two events that end an advert, leave it false.
  bool appInBackground;
  friend void PrintTo(const EventCase& c, std::ostream* os) { *os << c.name; }
};

// The helpers take the event as a member pointer and supply the object, and for the second network
// its id too. They are public because the table's lambdas are not members.
class ManagerEvents : public AdsTest, public ::testing::WithParamInterface<EventCase> {
 public:
  void reportFirst(void (engine::ScriptedAdverts::Interstitial::*e)()) { (first().latest().*e)(); }
  void reportSecond(void (engine::ScriptedAdverts::Second::*e)(const std::string&)) { (second().*e)(secondId()); }
};

namespace {
std::vector<std::string> none(AdsTest&) { return {}; }
std::vector<std::string> secondReload(AdsTest& t) { return {"second.loadInterstitial " + t.settings().secondNetworkInterstitialId}; }
// The object number is 1 because the menu's start already made object 0, and closing that one
// makes its replacement.
std::vector<std::string> firstRequest(AdsTest& t) {
  return {"first.createInterstitial " + t.settings().firstNetworkInterstitialId, "first.setRequestConfiguration childDirected=true",
          "first.interstitial 1 loadAd"};
}
// The cast holds because the rows run only under TEST_P of ManagerEvents, so the fixture passed in
// is one. With another fixture it would be undefined behaviour.
ManagerEvents& as(AdsTest& t) { return static_cast<ManagerEvents&>(t); }
}  // namespace

TEST_P(ManagerEvents, EachEventDoesWhatItsHandlerSays) {
  const EventCase& c = GetParam();
  startMenu();
  if (c.secondSubscribed) {
    first().latest().failLoad();
    deliver();
  }
  // Drops the start-up calls and, for second-network rows, the load request that the first failure
  // caused. In SecondHidden, for example, the one load left to compare is the reload made on
  // hiding.
  newCalls();
  c.event(*this);
  deliver();
  EXPECT_EQ(newCalls(), c.calls(*this));
  EXPECT_EQ(SplashScreen::appInBackground, c.appInBackground);
}

// The two failures of the second network differ: a failed load makes no new call, so it does not
// retry by itself, while a failed display asks for a reload.
INSTANTIATE_TEST_SUITE_P(
    Table, ManagerEvents,
    ::testing::Values(
        EventCase{"FirstLoaded", false, [](AdsTest& t) { as(t).reportFirst(&engine::ScriptedAdverts::Interstitial::succeedLoad); }, none, true},
        EventCase{"FirstFailedToLoad", false, [](AdsTest& t) { t.first().latest().failLoad(); }, secondReload, true},
        EventCase{"FirstOpening", false, [](AdsTest& t) { as(t).reportFirst(&engine::ScriptedAdverts::Interstitial::open); }, none, true},
        EventCase{"FirstClosed", false, [](AdsTest& t) { as(t).reportFirst(&engine::ScriptedAdverts::Interstitial::close); }, firstRequest, false},
        EventCase{"SecondLoaded", true, [](AdsTest& t) { as(t).reportSecond(&engine::ScriptedAdverts::Second::succeedLoad); }, none, true},
        EventCase{"SecondLoadFailed", true, [](AdsTest& t) { t.second().failLoad(t.secondId()); }, none, true},
        EventCase{"SecondDisplayed", true, [](AdsTest& t) { as(t).reportSecond(&engine::ScriptedAdverts::Second::display); }, none, true},
        EventCase{"SecondClicked", true, [](AdsTest& t) { as(t).reportSecond(&engine::ScriptedAdverts::Second::click); }, none, true},
        EventCase{"SecondDisplayFailed", true, [](AdsTest& t) { t.second().failDisplay(t.secondId()); }, secondReload, true},
        EventCase{"SecondHidden", true, [](AdsTest& t) { as(t).reportSecond(&engine::ScriptedAdverts::Second::hide); }, secondReload, false}),
    [](const ::testing::TestParamInfo<EventCase>& i) { return std::string(i.param.name); });

// The first network fails twice, which gives two occasions to attach the second's handlers. Were
// they attached twice, the single failed display would be answered by two load requests instead of
// one.
TEST_F(AdsTest, RepeatedFailuresNeverDoubleTheSecondNetworksHandlers) {
  startMenu();
  first().latest().failLoad();
  deliver();
  manager().showInterstitial();  // nothing ready: a new first request, which fails too
  first().latest().failLoad();
  deliver();
  newCalls();
  second().failDisplay(secondId());
  deliver();
  EXPECT_THAT(newCalls(), ElementsAre("second.loadInterstitial " + secondId()));
}

TEST_F(AdsTest, AReplacedInterstitialsLateNewsIsIgnored) {
  startMenu();
  engine::ScriptedAdverts::Interstitial& old = first().latest();
  old.succeedLoad();
  deliver();
  old.close();  // closing asks for a new object
  deliver();
  // Stops the test if closing made no replacement: the old object would then still be the current
  // one, and its failure would deserve an answer.
  ASSERT_EQ(first().made(), 2u);
  newCalls();
  old.failLoad();
  deliver();
  EXPECT_THAT(newCalls(), IsEmpty());
}

TEST_F(AdsTest, OneManagerServesEveryScene) {
  startMenu();
  engine::EntityRef kept = InterstitialAdsManager_NEW::_Interstitial_Ads_Manager.entity();
  for (const char* scene : {"missionScene 1", "01", "menu"}) {
    session().engine().loadScene(scene);
    session().frame();
    ASSERT_EQ(session().engine().activeSceneName(), scene);
    int managers = 0;
    // Counts only live entities that carry the manager script, so a scene's own copy must be gone
    // by the end of the frame after the load.
    for (const auto& e : session().engine().scene().entities())
      if (e->alive() && e->script<InterstitialAdsManager_NEW>()) ++managers;
    EXPECT_EQ(managers, 1) << scene;
    // The count alone would also pass if each scene's copy replaced the one before it, so the
    // entity itself is compared with the first menu's.
    EXPECT_TRUE(InterstitialAdsManager_NEW::_Interstitial_Ads_Manager.entity() == kept) << scene;
  }
  // The scenes' own copies never started: the SDKs were started once and asked once.
  EXPECT_EQ(networks.count("first.initialize"), 1u);
  EXPECT_EQ(first().made(), 1u);
  // Object 0 was requested in the first menu. After three scene loads its news still reaches the
  // manager, and the show is logged once.
  first().latest().succeedLoad();
  deliver();
  manager().showInterstitial();
  EXPECT_EQ(networks.count("first.interstitial 0 show"), 1u);
}
