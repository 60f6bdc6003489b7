// Which advert showInterstitial shows: the first network's when it has loaded, else the
// second's when it is ready, else it asks the first network again.
#include <functional>

#include <gmock/gmock.h>

#include "ads_fixture.h"

using ::testing::Contains;
using ::testing::Not;

// One row of the table. The count in interstitialsAfter includes the object the menu made at its
// start, so 1 means the show made no new request and 2 means it asked the first network again.
struct FallbackCase {
  const char* name;
  std::function<void(AdsTest&)> before;  // what the networks said before the show
  std::function<std::string(AdsTest&)> shown;  // the call that shows an advert; empty: none
  size_t interstitialsAfter;                   // first-network objects made by then
  friend void PrintTo(const FallbackCase& c, std::ostream* os) { *os << c.name; }
};

class ShowInterstitial : public AdsTest, public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(ShowInterstitial, ShowsWhatIsReadyAndOtherwiseAsksAgain) {
  const FallbackCase& c = GetParam();
  startMenu();
  c.before(*this);
  // Events reported last in the row reach the manager in this frame. The newCalls after it drops
  // the calls they caused, so the list read after the show holds only the show's own.
  deliver();
  newCalls();
  manager().showInterstitial();
  std::vector<std::string> calls = newCalls();
  std::string shown = c.shown(*this);
  // Both possible show calls are checked in every row, so a row also proves that the other
  // network's advert stayed away. An empty string matches neither, and then both must be absent.
  for (const std::string& show : {std::string("first.interstitial 0 show"), "second.showInterstitial " + secondId()})
    if (show == shown) {
      EXPECT_THAT(calls, Contains(show));
    } else {
      EXPECT_THAT(calls, Not(Contains(show)));
    }
  EXPECT_EQ(first().made(), c.interstitialsAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ShowInterstitial,
    ::testing::Values(
        FallbackCase{"FirstLoadedIsShown", [](AdsTest& t) { t.first().latest().succeedLoad(); },
                     [](AdsTest&) { return std::string("first.interstitial 0 show"); }, 1},
        FallbackCase{"SecondShownAfterTheFirstFailed",
                     [](AdsTest& t) {
                       t.first().latest().failLoad();
                       // The second network is asked only once the manager hears of the first's
                       // failure, so a frame must pass before it can answer.
                       t.session().frame();
                       t.second().succeedLoad(t.secondId());
                     },
                     [](AdsTest& t) { return "second.showInterstitial " + t.secondId(); }, 1},
        FallbackCase{"NeitherReadyAsksTheFirstAgain",
                     [](AdsTest& t) {
                       t.first().latest().failLoad();
                       t.session().frame();
                       t.second().failLoad(t.secondId());
                     },
                     [](AdsTest&) { return std::string(); }, 2},
        FallbackCase{"PressedBeforeAnyAnswerAsksTheFirstAgain", [](AdsTest&) {}, [](AdsTest&) { return std::string(); }, 2}),
    [](const ::testing::TestParamInfo<FallbackCase>& i) { return std::string(i.param.name); });

TEST_F(AdsTest, AFirstNetworkThatRecoversIsPreferredAgain) {
  startMenu();
  first().latest().failLoad();
  deliver();
  second().failLoad(secondId());
  deliver();
  manager().showInterstitial();  // asks the first network again
  // latest is now object 1, made by the show above, since object 0 failed. With both networks
  // loaded, the next show must pick object 1 and leave the second network alone.
  first().latest().succeedLoad();
  second().succeedLoad(secondId());
  deliver();
  newCalls();
  manager().showInterstitial();
  EXPECT_THAT(newCalls(), Contains("first.interstitial 1 show"));
  EXPECT_EQ(networks.count("second.showInterstitial"), 0u);
}

TEST_F(AdsTest, ASecondNetworkAdvertShowsOnce) {
  startMenu();
  first().latest().failLoad();
  deliver();
  second().succeedLoad(secondId());
  deliver();
  manager().showInterstitial();
  second().display(secondId());
  second().hide(secondId());
  // Delivers the display and the hide together. The hide asks for a reload that stays unanswered,
  // so the next show finds nothing ready and makes a second first-network object.
  deliver();
  manager().showInterstitial();  // the hidden one is gone and its reload has not answered
  EXPECT_EQ(networks.count("second.showInterstitial"), 1u);
  EXPECT_EQ(first().made(), 2u);
}
