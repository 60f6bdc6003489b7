#pragma once
// What must hold after every frame, whatever the player does: every patient sent in is
// seated, walking, at a station, leaving or gone, the score never falls and the clock never
// rises within a mission, and one music player and one advert manager at most are alive.
// (The nurse stands in one place at most by her place's type.)
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/platform.h"

class MonkeyInvariants {
 public:
  // Empty when everything holds; else what broke, in one line.
  std::string check(engine::Engine& engine);
  // The state the checks read, for the report of a broken one.
  static nlohmann::json state(engine::Engine& engine);

  // A patient walking to its seat moves every frame the game runs; one left standing this
  // long is stuck. A leaving patient is gone within this many running frames.
  static constexpr int kStillFrames = 30;
  static constexpr int kLeavingFrames = 240;

 private:
  struct Patient {
    engine::EntityRef who;
    engine::Vec3 last;
    int still = 0, leaving = 0;
  };
  std::string checkMission(engine::Engine& engine);
  std::string checkPatients();
  engine::EntityRef mission_;  // the mission controller the baselines belong to
  int score_ = 0;
  float clock_ = 0;
  std::vector<Patient> patients_;
};
