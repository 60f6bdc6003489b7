#pragma once
// A set of advert networks for tests: it records every call made on it, one line a call,
// and reports an event only when the test says so. What it reports goes through the
// engine's queue like any SDK's, so the game hears of it at the next frame's delivery.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/services/adverts.h"

namespace engine {

class ScriptedAdverts : public AdvertNetworks {
 public:
  class Interstitial : public FirstNetworkInterstitial, public std::enable_shared_from_this<Interstitial> {
   public:
    Interstitial(ScriptedAdverts& owner, int number) : owner_(owner), number_(number) {}
    void loadAd(const AdRequest&) override;
    void show() override;
    bool isLoaded() const override { return loaded_; }
    // The test's side.
    void succeedLoad();
    void failLoad(const std::string& error = "no fill");
    void open();
    void close();

   private:
    void emit(std::function<void()> FirstInterstitialEvents::*event);
    ScriptedAdverts& owner_;
    int number_;
    bool loaded_ = false;
  };

  class First : public FirstAdvertNetwork {
   public:
    explicit First(ScriptedAdverts& owner) : owner_(owner) {}
    void initialize(std::function<void()> onComplete) override;
    void setRequestConfiguration(const RequestConfiguration& c) override;
    std::shared_ptr<FirstNetworkInterstitial> createInterstitial(const std::string& adUnitId) override;
    // The test's side: the objects made so far, oldest first (kept alive here).
    Interstitial& interstitial(size_t index) { return *made_.at(index); }
    Interstitial& latest() { return *made_.back(); }
    size_t made() const { return made_.size(); }
    void completeInitialize();
    using AdvertReporter::report;

   private:
    ScriptedAdverts& owner_;
    std::function<void()> onComplete_;
    std::vector<std::shared_ptr<Interstitial>> made_;
  };

  class Second : public SecondAdvertNetwork {
   public:
    explicit Second(ScriptedAdverts& owner) : owner_(owner) {}
    void setSdkKey(const std::string& key) override;
    void setUserId(const std::string& userId) override;
    void initializeSdk() override;
    void loadInterstitial(const std::string& adUnitId) override;
    bool isInterstitialReady(const std::string& adUnitId) const override;
    void showInterstitial(const std::string& adUnitId) override;
    // The test's side. A loaded advert is ready until it is shown.
    void completeInitialize();
    void succeedLoad(const std::string& adUnitId);
    void failLoad(const std::string& adUnitId, const std::string& error = "no fill");
    void display(const std::string& adUnitId);
    void click(const std::string& adUnitId);
    void hide(const std::string& adUnitId);
    void failDisplay(const std::string& adUnitId, const std::string& error = "display failed");

   private:
    ScriptedAdverts& owner_;
    std::set<std::string> ready_;
  };

  class AppOpen : public AppOpenSource {
   public:
    explicit AppOpen(ScriptedAdverts& owner) : owner_(owner) {}
    void load(const std::string& adUnitId, ScreenOrientation orientation) override;
    void show() override;
    // The test's side.
    void succeedLoad();
    void failLoad(const std::string& error = "no fill");
    void dismiss();
    void failShow(const std::string& error = "show failed");

   private:
    ScriptedAdverts& owner_;
  };

  class Rewarded : public RewardedAdverts {
   public:
    explicit Rewarded(ScriptedAdverts& owner) : owner_(owner) {}
    void load(const std::string& adUnitId) override;
    bool isLoaded() const override { return loaded_; }
    void show() override;
    // The test's side. A loaded advert is loaded until it is shown.
    void succeedLoad();
    void failLoad(const std::string& error = "no fill");
    void watchToTheEnd();
    void closeEarly();

   private:
    void reportClosed();
    ScriptedAdverts& owner_;
    bool loaded_ = false;
  };

  FirstAdvertNetwork& first() override { return first_; }
  SecondAdvertNetwork& second() override { return second_; }
  AppOpenSource& appOpen() override { return appOpen_; }
  RewardedAdverts& rewarded() override { return rewarded_; }
  First& scriptedFirst() { return first_; }
  Second& scriptedSecond() { return second_; }
  AppOpen& scriptedAppOpen() { return appOpen_; }
  Rewarded& scriptedRewarded() { return rewarded_; }

  // Every call made on the networks, in order: "first.createInterstitial <id>",
  // "first.interstitial 0 show", "second.isInterstitialReady <id>", "appOpen.load <id> landscape",
  // "rewarded.load <id>", "rewarded.show"...
  const std::vector<std::string>& calls() const { return calls_; }
  // How many recorded calls start with `prefix`.
  size_t count(const std::string& prefix) const;
  void clearCalls() { calls_.clear(); }

 private:
  void note(std::string call) const { calls_.push_back(std::move(call)); }
  mutable std::vector<std::string> calls_;  // asking whether an advert is ready is a call too
  First first_{*this};
  Second second_{*this};
  AppOpen appOpen_{*this};
  Rewarded rewarded_{*this};
};

}  // namespace engine
