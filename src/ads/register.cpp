#include "ads/register.h"

#include "ads/InterstitialAdsManager_NEW.h"

void registerAdScripts() { engine::ScriptRegistry::instance().add<InterstitialAdsManager_NEW>(); }
