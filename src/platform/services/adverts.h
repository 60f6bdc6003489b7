#pragma once
// The advert SDKs as the game sees them: a first network of interstitials, a second network
// of interstitials, the source of app-open adverts behind the app-open package, and the
// first network's rewarded adverts, which the player chooses to watch for a reward. A build
// plugs in one set of them (the desktop stand-in, a test's scripted set, or a phone's real
// SDKs). Whatever thread an SDK reports on, its events reach the game on the main thread, at
// one point of the frame (AdvertEventQueue). Each event has one subscriber: subscribing is
// assigning the handler, so a repeated request never doubles the handlers.
#include <functional>
#include <memory>
#include <string>

#include "platform/services/adverts_queue.h"

namespace engine {

// A request with no keywords and no extras: all the game ever sends.
struct AdRequest {};

struct RequestConfiguration {
  bool tagForChildDirectedTreatment = false;
};

enum class ScreenOrientation { Portrait, Landscape };

// ---- first network ----

struct FirstInterstitialEvents {
  std::function<void()> loaded;
  std::function<void(const std::string& error)> failedToLoad;
  std::function<void()> opening;
  std::function<void()> closed;
};

// One interstitial advert object of the first network. Events of an object the game has let
// go are dropped.
class FirstNetworkInterstitial {
 public:
  virtual ~FirstNetworkInterstitial() = default;
  FirstInterstitialEvents events;
  virtual void loadAd(const AdRequest& request) = 0;
  // Shows the advert if it has loaded; otherwise nothing happens.
  virtual void show() = 0;
  virtual bool isLoaded() const = 0;
};

class FirstAdvertNetwork : public AdvertReporter {
 public:
  virtual void initialize(std::function<void()> onComplete) = 0;
  virtual void setRequestConfiguration(const RequestConfiguration& configuration) = 0;
  virtual std::shared_ptr<FirstNetworkInterstitial> createInterstitial(const std::string& adUnitId) = 0;
};

// ---- second network ----

struct SecondNetworkEvents {
  std::function<void()> sdkInitialized;
  std::function<void(const std::string& adUnitId)> interstitialLoaded;
  std::function<void(const std::string& adUnitId, const std::string& error)> interstitialLoadFailed;
  std::function<void(const std::string& adUnitId)> interstitialDisplayed;
  std::function<void(const std::string& adUnitId)> interstitialClicked;
  std::function<void(const std::string& adUnitId)> interstitialHidden;
  std::function<void(const std::string& adUnitId, const std::string& error)> interstitialDisplayFailed;
};

class SecondAdvertNetwork : public AdvertReporter {
 public:
  SecondNetworkEvents events;
  virtual void setSdkKey(const std::string& key) = 0;
  virtual void setUserId(const std::string& userId) = 0;
  virtual void initializeSdk() = 0;
  virtual void loadInterstitial(const std::string& adUnitId) = 0;
  virtual bool isInterstitialReady(const std::string& adUnitId) const = 0;
  virtual void showInterstitial(const std::string& adUnitId) = 0;
};

// ---- app-open adverts ----

// What the app-open package asks of the network that fills it: one advert at a time.
struct AppOpenSourceEvents {
  std::function<void()> loaded;
  std::function<void(const std::string& error)> failedToLoad;
  std::function<void()> dismissed;
  std::function<void(const std::string& error)> failedToShow;
};

class AppOpenSource : public AdvertReporter {
 public:
  AppOpenSourceEvents events;
  virtual void load(const std::string& adUnitId, ScreenOrientation orientation) = 0;
  virtual void show() = 0;
};

// ---- rewarded adverts ----

// Watched to its end, an advert reports `earnedReward` and then `closed`; closed early, only
// `closed`.
struct RewardedEvents {
  std::function<void()> loaded;
  std::function<void(const std::string& error)> failedToLoad;
  std::function<void()> earnedReward;
  std::function<void()> closed;
};

class RewardedAdverts : public AdvertReporter {
 public:
  RewardedEvents events;
  virtual void load(const std::string& adUnitId) = 0;
  // Whether an advert has loaded and is still to be shown.
  virtual bool isLoaded() const = 0;
  // Shows the loaded advert; with none, nothing happens.
  virtual void show() = 0;
};

// ---- the set of one run ----

class AdvertNetworks {
 public:
  virtual ~AdvertNetworks() = default;
  virtual FirstAdvertNetwork& first() = 0;
  virtual SecondAdvertNetwork& second() = 0;
  virtual AppOpenSource& appOpen() = 0;
  virtual RewardedAdverts& rewarded() = 0;
  // Where all four report from now on (none: they report nowhere).
  void connect(const std::shared_ptr<AdvertEventQueue>& queue) {
    first().connect(queue);
    second().connect(queue);
    appOpen().connect(queue);
    rewarded().connect(queue);
  }
  // Game time passing, for networks that keep their own timers.
  virtual void advance(double /*seconds*/) {}
};

}  // namespace engine
