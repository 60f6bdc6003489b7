#pragma once
// A fixture for behaviour tests: a fresh run of the game on real scene data (or a fixture
// scene from tests/data), with a temporary preference folder and strict faults, so a step
// that names nothing or acts through a handle that reads none fails the test where it
// happened.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/session.h"
#include "mission/GamePlay.h"
#include "mission/Move.h"

class GameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::setStrictFaults(true);
    prefsDir_ = std::filesystem::temp_directory_path() /
                ("hospital-test-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(prefsDir_);
  }
  void TearDown() override {
    session_.reset();
    std::filesystem::remove_all(prefsDir_);
  }

  // Starts the scene as the map would, with mission number `mission`.
  Session& start(const std::string& scene, int mission, uint32_t seed = 1, const std::string& dataDir = HOSPITAL_DATA_DIR) {
    session_.reset();  // one run at a time
    SessionOptions o;
    o.scene = scene;
    o.mission = mission;
    o.seed = seed;
    o.prefsDir = prefsDir_.string();
    o.dataDir = dataDir;
    o.adverts = adverts_;
    o.advertsFill = advertsFill_;
    o.advertSettings = advertSettings_;
    if (!missionsFile_.empty()) o.missionsFile = missionsFile_;
    o.firstFrame = firstFrame_;
    o.audio = audio_;
    session_ = std::make_unique<Session>(o);
    EXPECT_TRUE(session_->ok()) << session_->error();
    return *session_;
  }
  // A mission scene "NN" for mission N.
  Session& startMission(int mission, uint32_t seed = 1) {
    char name[8];
    std::snprintf(name, sizeof name, "%02d", mission);
    return start(name, mission, seed);
  }
  Session& session() { return *session_; }
  // The frame number the runs that start() starts from now on begin at.
  void startAtFrame(long long frame) { firstFrame_ = frame; }
  // The advert SDKs, fill and settings file of the runs that start() starts from now on
  // (by default the desktop stand-in that never fills, with the data folder's settings).
  // The missions file of the runs that start() starts from now on (empty: the game's).
  void useMissions(std::string file) { missionsFile_ = std::move(file); }
  void useAdverts(engine::AdvertNetworks* networks, bool fill = false, std::string settingsFile = "") {
    adverts_ = networks;
    advertsFill_ = fill;
    advertSettings_ = std::move(settingsFile);
  }

  // Where the runs that start() starts from now on send their sounds (by default nowhere).
  void hearWith(engine::AudioSink* sink) { audio_ = sink; }

  Move& record(engine::EntityRef p) { return *p->script<Move>(); }
  // A patient seated on a waiting chair and free to be selected, not one used before.
  engine::EntityRef waitingPatient() {
    for (int i = 0; i < 1200; ++i) {
      for (engine::EntityRef p : GamePlay::patientlist)
        if (p && record(p).StopClick && record(p).moveState == 0 && p->tag == "sick") return p;
      session().frame();
    }
    ADD_FAILURE() << "no patient waiting";
    return {};
  }
  // A tap as a finger gives it, then the frame that sees it.
  void select(engine::EntityRef p) {
    session().tapWorld(p->position().x, p->position().y);
    session().frame();
  }
  void tap(const std::string& name) {
    session().tap(name);
    session().frame();
  }
  template <class Pred>
  bool runUntil(Pred done, double seconds) {
    for (long long i = 0; i < static_cast<long long>(seconds * 60) + 1; ++i) {
      if (done()) return true;
      session().frame();
    }
    return done();
  }
  // Where a named path of the running scene ends; the counter is where the common way out ends.
  engine::Vec3 endOf(const std::string& path) { return session().engine().scene().path(path)->back(); }
  engine::Vec3 counter() { return endOf("Pharmacyside2"); }
  std::string prefsDir() const { return prefsDir_.string(); }

 private:
  std::filesystem::path prefsDir_;
  engine::AdvertNetworks* adverts_ = nullptr;
  bool advertsFill_ = false;
  std::string advertSettings_;
  std::string missionsFile_;
  long long firstFrame_ = 0;
  engine::AudioSink* audio_ = nullptr;
  std::unique_ptr<Session> session_;
};
