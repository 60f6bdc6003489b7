#include "ads/InterstitialAdsManager_NEW.h"


using namespace engine;

namespace {
// What the second network is told of the player: nothing but this.
constexpr const char* kUserId = "USER_ID";
}  // namespace

void InterstitialAdsManager_NEW::awake() {
  // Another manager already holds the shared reference: this one removes its own entity and
  // returns before replacing it.
  if (_Interstitial_Ads_Manager) {
    destroy(entity());
    return;
  }
  self().keepAcrossLoads = true;
  _Interstitial_Ads_Manager = self().scriptRef<InterstitialAdsManager_NEW>();
  secondNetworkInterstitialId = advertSettings().secondNetworkInterstitialId;
}

void InterstitialAdsManager_NEW::start() {
  firstNetworkInterstitialId = advertSettings().firstNetworkInterstitialId;
  adverts().first().initialize([] {});
  SecondAdvertNetwork& second = adverts().second();
  second.events.sdkInitialized = [] {};
  second.setSdkKey(advertSettings().secondNetworkSdkKey);
  second.setUserId(kUserId);
  second.initializeSdk();
  RequestFirstNetworkInterstitial();
}

void InterstitialAdsManager_NEW::RequestFirstNetworkInterstitial() {
  FirstAdvertNetwork& first = adverts().first();
  interstitial = first.createInterstitial(firstNetworkInterstitialId);
  const FirstNetworkInterstitial* from = interstitial.get();
  // The events are set before `loadAd`, so an early answer is not missed. Passing `from` ties them
  // to this object: once a new request replaces `interstitial`, a late failure of the old one no
  // longer turns to the second network.
  interstitial->events.loaded = handler(&InterstitialAdsManager_NEW::HandleOnAdLoaded, from);
  interstitial->events.failedToLoad = handler<std::string>(&InterstitialAdsManager_NEW::HandleOnAdFailedToLoad, from);
  interstitial->events.opening = handler(&InterstitialAdsManager_NEW::HandleOnAdOpened, from);
  interstitial->events.closed = handler(&InterstitialAdsManager_NEW::HandleOnAdClosed, from);
  first.setRequestConfiguration({.tagForChildDirectedTreatment = true});
  interstitial->loadAd(AdRequest{});
}

void InterstitialAdsManager_NEW::RequestSecondNetworkInterstitial() {
  // The second network has a single set of events, so asking again only overwrites the same
  // handlers and needs no `from`.
  SecondNetworkEvents& e = adverts().second().events;
  e.interstitialLoaded = handler<std::string>(&InterstitialAdsManager_NEW::OnInterstitialLoadedEvent);
  e.interstitialLoadFailed = handler<std::string, std::string>(&InterstitialAdsManager_NEW::OnInterstitialLoadFailedEvent);
  e.interstitialDisplayed = handler<std::string>(&InterstitialAdsManager_NEW::OnInterstitialDisplayedEvent);
  e.interstitialClicked = handler<std::string>(&InterstitialAdsManager_NEW::OnInterstitialClickedEvent);
  e.interstitialHidden = handler<std::string>(&InterstitialAdsManager_NEW::OnInterstitialHiddenEvent);
  e.interstitialDisplayFailed = handler<std::string, std::string>(&InterstitialAdsManager_NEW::OnInterstitialAdFailedToDisplayEvent);
  LoadInterstitial();
}

void InterstitialAdsManager_NEW::LoadInterstitial() { adverts().second().loadInterstitial(secondNetworkInterstitialId); }

// Whichever network has an advert ready shows it, the first preferred; with neither, the
// first is asked again, so a first network that failed once is not given up for good.
void InterstitialAdsManager_NEW::showInterstitial() {
  if (interstitial && interstitial->isLoaded()) {
    interstitial->show();
    return;
  }
  SecondAdvertNetwork& second = adverts().second();
  if (second.isInterstitialReady(secondNetworkInterstitialId)) {
    second.showInterstitial(secondNetworkInterstitialId);
    return;
  }
  // This call shows nothing; the advert asked for here can serve a later one. If the first network
  // fails again, its failure handler asks the second.
  RequestFirstNetworkInterstitial();
}

void InterstitialAdsManager_NEW::HandleOnAdLoaded() {
  logDebug("HandleAdLoaded event received");
  logDebug("interstitial advert ready to show");
}

void InterstitialAdsManager_NEW::HandleOnAdFailedToLoad() {
  RequestSecondNetworkInterstitial();
  logDebug("HandleFailedToReceiveAd event received; asking the second network");
}

void InterstitialAdsManager_NEW::HandleOnAdOpened() { logDebug("HandleAdOpened event received"); }

void InterstitialAdsManager_NEW::HandleOnAdClosed() {
  logDebug("HandleAdClosed event received");
  RequestFirstNetworkInterstitial();
  missionState().backgroundAdvertDue = false;
}

void InterstitialAdsManager_NEW::OnInterstitialHiddenEvent() {
  LoadInterstitial();
  missionState().backgroundAdvertDue = false;
}

// Unlike the hidden event, this asks for a replacement but leaves `appInBackground` as it was.
void InterstitialAdsManager_NEW::OnInterstitialAdFailedToDisplayEvent() { LoadInterstitial(); }
