// The resume advert: which returns to the game show one, and the app-open package that
// serves them.
#include "ads/resume_advert.h"
#include <gmock/gmock.h>

#include "ads_fixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ResumeAdvert : public AdsTest {
 protected:
  // A fixture scene that holds only the hook's component, so nothing else runs it.
  Session& startHook() { return start("openscript", 0, 1, HOSPITAL_TEST_DATA_DIR); }
  std::string loadCall() { return "appOpen.load " + settings().appOpenAdUnitId + " landscape"; }
  void loadAdvert() {
    loadResumeAdvert();
    appOpen().succeedLoad();
    deliver();
  }
};

TEST_F(ResumeAdvert, ClearedFlagSkipsOneReturnThenTheNextShows) {
  useAdverts(&networks, false, std::string(HOSPITAL_DATA_DIR) + "/settings/adverts.json");
  startHook();
  loadAdvert();
  EXPECT_THAT(newCalls(), ElementsAre(loadCall()));

  leaveAndReturn();  // from the home screen, at program start: an advert
  EXPECT_THAT(newCalls(), ElementsAre("appOpen.show"));
  appOpen().dismiss();
  deliver();
  EXPECT_THAT(newCalls(), ElementsAre(loadCall()));  // the package loads its next one itself
  appOpen().succeedLoad();
  deliver();

  SplashScreen::appInBackground = false;  // as the rate button does on its way to the store
  leaveAndReturn();
  EXPECT_THAT(newCalls(), IsEmpty());
  EXPECT_TRUE(SplashScreen::appInBackground);

  leaveAndReturn();
  EXPECT_THAT(newCalls(), ElementsAre("appOpen.show"));
}

TEST_F(ResumeAdvert, AMissionSceneShowsOneOnReturnFromTheHomeScreen) {
  useAdverts(&networks, false, std::string(HOSPITAL_DATA_DIR) + "/settings/adverts.json");
  startMission(4);
  loadAdvert();
  newCalls();
  leaveAndReturn();
  EXPECT_THAT(newCalls(), ElementsAre("appOpen.show")) << "once: only the mission's label script runs the hook";
}

TEST_F(ResumeAdvert, GoingToTheBackgroundShowsNothing) {
  useAdverts(&networks, false, std::string(HOSPITAL_DATA_DIR) + "/settings/adverts.json");
  startHook();
  loadAdvert();
  newCalls();
  engine::InputBatch away;
  away.appPaused = true;
  session().frame(away);
  EXPECT_THAT(newCalls(), IsEmpty());
}

TEST_F(ResumeAdvert, NoResumeAdvertRightAfterAnInterstitialCloses) {
  startMenu();
  loadAdvert();
  first().latest().succeedLoad();
  deliver();
  manager().showInterstitial();
  first().interstitial(0).open();
  first().interstitial(0).close();
  deliver();
  newCalls();
  EXPECT_EQ(resumeAdvertHook(false), ResumeAdvertStep::FlagRestored);
  EXPECT_EQ(resumeAdvertHook(false), ResumeAdvertStep::AdvertAsked);
  EXPECT_THAT(newCalls(), ElementsAre("appOpen.show"));
}

TEST_F(ResumeAdvert, ThePackageShowsOnlyALoadedAdvertAndOneAtATime) {
  startMenu();
  engine::AppOpenAdverts& package = engine::appOpenAdverts();
  newCalls();
  package.showAdIfAvailable();  // nothing loaded yet: the menu's load is still under way
  loadResumeAdvert();           // nor does asking again start another
  EXPECT_THAT(newCalls(), IsEmpty());
  appOpen().succeedLoad();
  deliver();
  package.showAdIfAvailable();
  package.showAdIfAvailable();  // one is showing
  EXPECT_THAT(newCalls(), ElementsAre("appOpen.show"));
  EXPECT_TRUE(package.isShowing());
}

TEST_F(ResumeAdvert, ThePackageReloadsAfterAFailedShowOrLoadFailure) {
  startMenu();
  engine::AppOpenAdverts& package = engine::appOpenAdverts();
  loadAdvert();
  package.showAdIfAvailable();
  appOpen().failShow();
  deliver();
  EXPECT_FALSE(package.isShowing());
  EXPECT_FALSE(package.isAdAvailable());
  newCalls();
  appOpen().failLoad();  // the reload found nothing: a later load may try again
  deliver();
  loadResumeAdvert();
  EXPECT_THAT(newCalls(), ElementsAre(loadCall()));
}
