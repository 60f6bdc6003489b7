#include "ads/resume_advert.h"

#include "screens/SplashScreen.h"

void resumeAdvertHook(bool paused) {
  if (paused) return;
  if (SplashScreen::appInBackground) engine::logInfo("resume advert asked for");
  if (!SplashScreen::appInBackground) SplashScreen::appInBackground = true;
}
