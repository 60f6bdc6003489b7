#include "ads/resume_advert.h"

#include "mission/mission_state.h"
#include "platform/platform.h"

ResumeAdvertStep resumeAdvertHook(bool paused) {
  if (paused) return ResumeAdvertStep::Nothing;
  if (missionState().backgroundAdvertDue) {
    engine::appOpenAdverts().showAdIfAvailable();
    return ResumeAdvertStep::AdvertAsked;
  }
  // Back from something the game opened: no advert this time, the next return may show one.
  missionState().backgroundAdvertDue = true;
  return ResumeAdvertStep::FlagRestored;
}

void loadResumeAdvert() { engine::appOpenAdverts().loadAd(engine::ScreenOrientation::Landscape); }
