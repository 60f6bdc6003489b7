#include "ads/InterstitialAdsManager_NEW.h"

using namespace engine;

void InterstitialAdsManager_NEW::declare(ScriptDecl<InterstitialAdsManager_NEW>&) {}

void InterstitialAdsManager_NEW::awake() {
  if (_Interstitial_Ads_Manager) {
    destroy(entity());
    return;
  }
  self().keepAcrossLoads = true;
  _Interstitial_Ads_Manager = self().scriptRef<InterstitialAdsManager_NEW>();
}

void InterstitialAdsManager_NEW::showInterstitial() { logInfo("interstitial asked for"); }
