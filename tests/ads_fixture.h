#pragma once
// Runs of the game whose advert SDKs are a scripted set the test steers, and settings
// files the test writes.
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ads/InterstitialAdsManager_NEW.h"
#include "platform/services/adverts_scripted.h"
#include "screens/SplashScreen.h"
#include "support/game_test.h"

class AdsTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    useAdverts(&networks);
  }

 public:  // for the tables of cases, whose steps are not members
  using GameTest::session;

  // The real scene data: the menu holds a manager, as every scene does.
  Session& startMenu() { return start("menu", 0); }
  const engine::AdvertSettings& settings() { return session().engine().advertSettings(); }
  InterstitialAdsManager_NEW& manager() { return *InterstitialAdsManager_NEW::_Interstitial_Ads_Manager; }
  engine::ScriptedAdverts::First& first() { return networks.scriptedFirst(); }
  engine::ScriptedAdverts::Second& second() { return networks.scriptedSecond(); }
  engine::ScriptedAdverts::AppOpen& appOpen() { return networks.scriptedAppOpen(); }
  std::string secondId() { return settings().secondNetworkInterstitialId; }

  // The calls made on the networks since the last look.
  std::vector<std::string> newCalls() {
    std::vector<std::string> c(networks.calls().begin() + static_cast<long>(seen_), networks.calls().end());
    seen_ = networks.calls().size();
    return c;
  }
  // The next frame, at whose start the reported events are delivered.
  void deliver() { session().frame(); }
  // The app goes to the background and comes back, each heard in a frame of its own.
  void leaveAndReturn() {
    engine::InputBatch away, back;
    away.appPaused = true;
    back.appResumed = true;
    session().frame(away);
    session().frame(back);
  }

  // A settings file in the run's temporary folder: the data folder's, with `change` applied.
  std::string writeSettings(const std::function<void(nlohmann::json&)>& change) {
    std::ifstream in(std::string(HOSPITAL_DATA_DIR) + "/settings/adverts.json");
    nlohmann::json j = nlohmann::json::parse(in);
    change(j);
    std::filesystem::create_directories(prefsDir());
    std::string path = prefsDir() + "/adverts.json";
    std::ofstream(path) << j.dump(1);
    return path;
  }

  engine::ScriptedAdverts networks;

 private:
  size_t seen_ = 0;
};
