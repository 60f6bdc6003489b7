#pragma once
// The one persistent interstitial manager. Callers ask it for a full-screen advert with
// `_Interstitial_Ads_Manager->showInterstitial()`; the call returns at once.
#include "platform/platform.h"

class InterstitialAdsManager_NEW : public engine::ScriptOf<InterstitialAdsManager_NEW> {
 public:
  static constexpr const char* kTypeName = "InterstitialAdsManager_NEW";
  static void declare(engine::ScriptDecl<InterstitialAdsManager_NEW>& d);

  static inline engine::Ref<InterstitialAdsManager_NEW> _Interstitial_Ads_Manager;
  static void resetStatics() { _Interstitial_Ads_Manager = {}; }

  void awake() override;
  void showInterstitial();
};
