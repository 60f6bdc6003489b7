#pragma once
// Runs of the splash and the menu with a recording sound sink and a recording device, so
// that tests see which tune the sink was given and whether it is muted, which links were
// opened and what was shared.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/session.h"
#include "support/game_test.h"

class RecordingAudio : public engine::AudioSink {
 public:
  std::vector<std::string> musicStarts, effects;
  bool muted = false;
  void playEffect(const std::string& clip, float) override { effects.push_back(clip); }
  void playMusic(const std::string& clip, float, bool) override { musicStarts.push_back(clip); }
  void stopMusic() override { musicStarts.push_back("(stopped)"); }
  void setMusicMuted(bool m) override { muted = m; }
};

class RecordingDevice : public engine::Device {
 public:
  std::vector<std::string> links;
  std::vector<engine::ShareRequest> shares;
  engine::ShareOutcome reply{"Shared", "Mail", false};
  void openLink(const std::string& url) override { links.push_back(url); }
  void share(const engine::ShareRequest& r, engine::ShareDone done) override {
    shares.push_back(r);
    done(reply);
  }
};

class MenuTest : public GameTest {
 protected:
  void TearDown() override {
    run_.reset();
    GameTest::TearDown();
  }
  // A fresh run of the program on `scene`, keeping the preference folder of this test.
  Session& open(const std::string& scene, const std::string& dataDir = HOSPITAL_DATA_DIR) {
    run_.reset();
    audio = RecordingAudio{};
    SessionOptions o;
    o.scene = scene;
    o.dataDir = dataDir;
    o.prefsDir = prefsDir();
    o.audio = &audio;
    o.device = &device;
    run_ = std::make_unique<Session>(o);
    EXPECT_TRUE(run_->ok()) << run_->error();
    return *run_;
  }
  Session& run() { return *run_; }
  engine::Engine& eng() { return run_->engine(); }
  // A tap on the named entity, as a finger gives it, and the frame that sees it.
  void press(const std::string& name) {
    run_->tap(name);
    run_->frame();
  }
  engine::EntityRef at(const std::string& name) { return run_->entity(name); }
  engine::Vec3 positionOf(const std::string& name) { return at(name)->position(); }
  bool overlayOn() { return at("Black")->sprite->enabled; }
  // The game's deployment setting as its file says, read apart from the engine.
  static std::string linkSetting(const std::string& name) {
    std::ifstream in(std::string(HOSPITAL_DATA_DIR) + "/settings/links.json");
    return nlohmann::json::parse(in).at(name).get<std::string>();
  }

  RecordingAudio audio;
  RecordingDevice device;

 private:
  std::unique_ptr<Session> run_;
};

// Positions compare to a tenth of a virtual pixel.
inline void expectAt(engine::Vec3 got, engine::Vec3 want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 3e-4) << what;
  EXPECT_NEAR(got.y, want.y, 3e-4) << what;
}
