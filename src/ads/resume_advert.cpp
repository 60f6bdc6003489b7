#include "ads/resume_advert.h"

#include "platform/platform.h"
#include "screens/SplashScreen.h"

ResumeAdvertStep resumeAdvertHook(bool paused) {
  if (paused) return ResumeAdvertStep::Nothing;
  if (SplashScreen::appInBackground) {
    engine::appOpenAdverts().showAdIfAvailable();
    return ResumeAdvertStep::AdvertAsked;
  }
  // Back from something the game opened: no advert this time, the next return may show one.
  SplashScreen::appInBackground = true;
  return ResumeAdvertStep::FlagRestored;
}

void loadResumeAdvert() { engine::appOpenAdverts().loadAd(engine::ScreenOrientation::Landscape); }
