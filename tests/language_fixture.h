#pragma once
// Runs of the menu (or a fixture scene) as a fresh program with a given device language,
// keeping the preference folder of the test, so that a second run is the next start. A
// scene's start hooks run as it loads, so what a start reads is stored before the run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/session.h"
#include "support/game_test.h"
#include "support/shipped_text.h"

inline constexpr const char* kLanguageFixtures = HOSPITAL_TEST_DATA_DIR "/language_fixtures";

class LanguageTest : public GameTest {
 protected:
  void TearDown() override {
    run_.reset();
    GameTest::TearDown();
  }
  // A fresh run of the program, its scene loaded and started.
  Session& open(const std::string& scene, const std::string& deviceLanguage = "", const std::string& dataDir = HOSPITAL_DATA_DIR) {
    run_.reset();
    SessionOptions o;
    o.scene = scene;
    o.prefsDir = prefsDir();
    o.dataDir = dataDir;
    o.deviceLanguage = deviceLanguage;
    run_ = std::make_unique<Session>(o);
    EXPECT_TRUE(run_->ok()) << run_->error();
    return *run_;
  }
  // The menu as a later start finds it, with `code` stored (none when empty), one frame on.
  Session& openMenuIn(const std::string& code) {
    run_.reset();
    std::filesystem::remove_all(prefsDir());
    {
      engine::Prefs stored;
      stored.open(prefsDir());
      stored.setInt("deflang", 1);
      if (!code.empty()) stored.setString("Language", code);
    }
    open("menu");
    run_->frame();
    return *run_;
  }
  Session& run() { return *run_; }
  engine::Prefs& prefs() { return run_->engine().prefs(); }
  engine::EntityRef at(const std::string& name) { return run_->entity(name); }
  void press(const std::string& name) {
    run_->tap(name);
    run_->frame();
  }
  static std::string shipped(const std::string& code, const std::string& key) { return shippedText(code, key); }

 private:
  std::unique_ptr<Session> run_;
};
