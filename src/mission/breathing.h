#pragma once
// The gentle swell that marks something a tap can use: the scale rises by up to `amount`
// and falls back, a little under once a second. Looks only.
#include <cmath>

#include "platform/platform.h"

struct Breathing {
  engine::Vec3 rest{1, 1, 1};
  float clock = 0;

  void apply(engine::Entity& e, bool on, float amount) {
    if (!on) {
      clock = 0;
      e.localScale = rest;
      return;
    }
    clock += engine::deltaTime();
    const float s = 1 + amount * (0.5f - 0.5f * std::cos(clock * 5.0f));
    e.localScale = {rest.x * s, rest.y * s, rest.z};
  }
};
