#pragma once
// The one persistent interstitial manager. Callers ask it for a full-screen advert with
// `_Interstitial_Ads_Manager->showInterstitial()`; the call returns at once, so the
// caller's scene change goes ahead in the same frame. Adverts come from the first network,
// and from the second when the first cannot fill.
#include <memory>
#include <string>

#include "mission/mission_state.h"
#include "platform/platform.h"

class InterstitialAdsManager_NEW : public engine::ScriptOf<InterstitialAdsManager_NEW> {
 public:
  static constexpr const char* kTypeName = "InterstitialAdsManager_NEW";
  // The unit ids are deployment settings, never scene data, and are left out of dumps.
  // A button or a delayed call may ask for an advert by name.
  static void declare(engine::ScriptDecl<InterstitialAdsManager_NEW>& d) {
    d.step("showInterstitial", &InterstitialAdsManager_NEW::showInterstitial);
  }

  static inline engine::Ref<InterstitialAdsManager_NEW>& _Interstitial_Ads_Manager = missionState().interstitials;

  std::shared_ptr<engine::FirstNetworkInterstitial> interstitial;
  std::string firstNetworkInterstitialId;
  std::string secondNetworkInterstitialId;

  void awake() override;
  void start() override;
  void showInterstitial();

  void RequestFirstNetworkInterstitial();
  void RequestSecondNetworkInterstitial();
  void LoadInterstitial();

  void HandleOnAdLoaded();
  void HandleOnAdFailedToLoad();
  void HandleOnAdOpened();
  void HandleOnAdClosed();
  void OnInterstitialLoadedEvent() {}
  void OnInterstitialLoadFailedEvent() {}
  void OnInterstitialDisplayedEvent() {}
  void OnInterstitialClickedEvent() {}
  void OnInterstitialHiddenEvent();
  void OnInterstitialAdFailedToDisplayEvent();

 private:
  // A handler for an SDK event that runs `op` on this manager while it lives, whatever the
  // event carries. Given `from`, it hears that first-network object only while it is the
  // current one: an object the manager has replaced has nothing more to say to it.
  template <class... EventArgs>
  auto handler(void (InterstitialAdsManager_NEW::*op)(), const engine::FirstNetworkInterstitial* from = nullptr) {
    return [me = self().scriptRef<InterstitialAdsManager_NEW>(), op, from](const EventArgs&...) {
      InterstitialAdsManager_NEW* m = me.get();
      if (m && (!from || m->interstitial.get() == from)) (m->*op)();
    };
  }
};
