#pragma once
// A script for engine fixture scenes: counts the named steps it is asked to run and holds
// two references, one inside its own template and one outside it.
#include "platform/platform.h"
#include "platform/core/script_fields.h"

class StepCounter : public engine::ScriptOf<StepCounter> {
 public:
  static constexpr const char* kTypeName = "StepCounter";
  static void declare(engine::ScriptDecl<StepCounter>& d) {
    d.field("count", &StepCounter::count).field("own", &StepCounter::own).field("other", &StepCounter::other).step("arrived", &StepCounter::arrived);
  }
  int count = 0;
  engine::EntityRef own, other;
  void arrived() { ++count; }

  static void registerOnce() {
    static bool done = false;
    if (!done) engine::ScriptRegistry::instance().add<StepCounter>();
    done = true;
  }
};

// Polls the tap the way the stations do (pointer down, then a pick of the world) and counts
// the taps that reach its own collider.
class PickPoller : public engine::ScriptOf<PickPoller> {
 public:
  static constexpr const char* kTypeName = "PickPoller";
  static void declare(engine::ScriptDecl<PickPoller>& d) { d.field("count", &PickPoller::count); }
  int count = 0;
  void update() override {
    if (engine::game().pointerDown() && engine::game().pick().entity == entity()) ++count;
  }
  static void registerOnce() {
    static bool done = false;
    if (!done) engine::ScriptRegistry::instance().add<PickPoller>();
    done = true;
  }
};
