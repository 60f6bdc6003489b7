#pragma once
// A script for engine fixture scenes: counts the named steps it is asked to run and holds
// two references, one inside its own template and one outside it.
#include "platform/platform.h"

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
