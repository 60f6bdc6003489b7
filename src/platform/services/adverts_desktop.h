#pragma once
// The desktop stand-in for the advert SDKs: every request takes the configured latency of
// game time and fills with the configured probability (its own random numbers, so adverts
// never change the game's); a shown advert is the full-screen AdvertCard. All four share the
// card, so at most one advert shows at a time; a rewarded advert is watched to its end when
// its card runs its full time.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/random.h"
#include "platform/services/advert_card.h"
#include "platform/services/adverts.h"

namespace engine {

class DesktopAdverts : public AdvertNetworks {
 public:
  DesktopAdverts(AdvertCard& card, double fillRate, double latencySeconds, uint32_t seed);
  FirstAdvertNetwork& first() override { return first_; }
  SecondAdvertNetwork& second() override { return second_; }
  AppOpenSource& appOpen() override { return appOpen_; }
  RewardedAdverts& rewarded() override { return rewarded_; }
  void advance(double seconds) override;

 private:
  class Interstitial;
  class First : public FirstAdvertNetwork {
   public:
    explicit First(DesktopAdverts& owner) : owner_(owner) {}
    void initialize(std::function<void()> onComplete) override;
    void setRequestConfiguration(const RequestConfiguration& c) override { configuration_ = c; }
    std::shared_ptr<FirstNetworkInterstitial> createInterstitial(const std::string& adUnitId) override;
    using AdvertReporter::report;

   private:
    DesktopAdverts& owner_;
    RequestConfiguration configuration_;
  };
  class Second : public SecondAdvertNetwork {
   public:
    explicit Second(DesktopAdverts& owner) : owner_(owner) {}
    void setSdkKey(const std::string& key) override { key_ = key; }
    void setUserId(const std::string& userId) override { userId_ = userId; }
    void initializeSdk() override;
    void loadInterstitial(const std::string& adUnitId) override;
    bool isInterstitialReady(const std::string& adUnitId) const override;
    void showInterstitial(const std::string& adUnitId) override;

   private:
    DesktopAdverts& owner_;
    std::string key_, userId_;
    // Every ad unit asked for, and whether an advert of it is ready. The answers name the
    // unit kept here, so that they copy no text.
    std::map<std::string, bool, std::less<>> units_;
  };
  class AppOpen : public AppOpenSource {
   public:
    explicit AppOpen(DesktopAdverts& owner) : owner_(owner) {}
    void load(const std::string& adUnitId, ScreenOrientation orientation) override;
    void show() override;
    using AdvertReporter::report;

   private:
    DesktopAdverts& owner_;
    bool loaded_ = false;
  };
  class Rewarded : public RewardedAdverts {
   public:
    explicit Rewarded(DesktopAdverts& owner) : owner_(owner) {}
    void load(const std::string& adUnitId) override;
    bool isLoaded() const override { return loaded_; }
    void show() override;
    using AdvertReporter::report;

   private:
    DesktopAdverts& owner_;
    bool loaded_ = false;
  };
  struct Pending {
    double due;
    std::function<void(bool filled)> done;
  };
  // Answers a request after the latency, filled or not.
  void request(std::function<void(bool filled)> done);
  // A request of an app-open or rewarded advert: `loaded` follows the answer, and the
  // source's events hear it.
  template <class Source>
  void answerLoad(Source& source, bool& loaded);

  AdvertCard& card_;
  double fillRate_, latency_;
  Random random_;
  double now_ = 0;
  std::vector<Pending> pending_;
  std::vector<Pending> due_;  // the answers of one advance; it keeps its room
  First first_{*this};
  Second second_{*this};
  AppOpen appOpen_{*this};
  Rewarded rewarded_{*this};
};

}  // namespace engine
