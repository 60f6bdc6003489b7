#pragma once
// The engine on its own: a run of a fixture scene with nothing of the game registered, so
// that these tests build and link against the engine library alone. Faults are strict: a
// step that names nothing fails the test where it happened.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"

class EngineRun {
 public:
  explicit EngineRun(const std::string& scene, const std::string& dataDir = HOSPITAL_TEST_DATA_DIR) {
    engine::setStrictFaults(true);
    engine::EngineConfig config;
    config.dataDir = dataDir;
    engine_ = std::make_unique<engine::Engine>(config);
    ok_ = engine_->loadSceneNow(scene, error_);
  }
  bool ok() const { return ok_; }
  const std::string& error() const { return error_; }
  engine::Engine& engine() { return *engine_; }

  // A tap on the entity's tap point, or on a world point, in the next frame.
  void tap(const std::string& name) {
    engine::EntityRef e = entity(name);
    auto at = e ? engine_->tapPointOf(*e) : std::nullopt;
    if (!at) {
      ADD_FAILURE() << "nothing to tap for '" << name << "'";
      return;
    }
    next_.taps.push_back({at->x, at->y});
  }
  void tapWorld(float x, float y) {
    engine::Vec2 v = engine_->worldToVirtual({x, y, 0});
    next_.taps.push_back({v.x, v.y});
  }

  void frame() {
    engine_->step(next_);
    next_ = {};
  }
  void runFrames(long long n) {
    for (long long i = 0; i < n; ++i) frame();
  }
  void runSeconds(double seconds) { runFrames(static_cast<long long>(std::ceil(seconds / engine::kFrameSeconds - 0.5))); }

  // The first entity of that name, active or not; none if absent.
  engine::EntityRef entity(const std::string& name) const { return engine_->scene().findAny(name); }
  template <class T>
  T& script(const std::string& name) const {
    engine::EntityRef e = entity(name);
    T* s = e ? e->script<T>() : nullptr;
    if (!s) engine::throwNoneHandle(("script on '" + name + "'").c_str());
    return *s;
  }

 private:
  std::unique_ptr<engine::Engine> engine_;
  engine::InputBatch next_;
  std::string error_;
  bool ok_ = false;
};
