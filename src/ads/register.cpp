/*
 * Adds the two advert scripts to the engine's shared script registry.
 */
#include "ads/register.h"

#include "ads/InterstitialAdsManager_NEW.h"
#include "ads/Openscript.h"

void registerAdScripts() {
  engine::ScriptRegistry::instance().add<InterstitialAdsManager_NEW>();
  engine::ScriptRegistry::instance().add<Openscript>();
}
