/*
 * Passes the app's pause and resume to the shared resume-advert hook and logs the outcome; a pause
 * yields `Nothing`, so it logs one line.
 */
#include "ads/Openscript.h"

#include "ads/resume_advert.h"

void Openscript::onAppPause(bool paused) {
  engine::logDebug(paused ? "Openscript: app paused" : "Openscript: app resumed");
  switch (resumeAdvertHook(paused)) {
    case ResumeAdvertStep::AdvertAsked: engine::logDebug("Openscript: resume advert asked for"); break;
    case ResumeAdvertStep::FlagRestored: engine::logDebug("Openscript: no resume advert this time"); break;
    case ResumeAdvertStep::Nothing: break;
  }
}
