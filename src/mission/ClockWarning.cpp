#include "mission/ClockWarning.h"

#include <cmath>

#include "mission/GamePlay.h"
#include "mission/mission_state.h"
#include "platform/core/script_fields.h"

using namespace engine;

void ClockWarning::start() {
  authored_ = clock->label->color;
  rest_ = clock->localScale;
}

void ClockWarning::update() {
  const float left = self().script<GamePlay>()->levelTime;
  const bool warn = left > 0 && left <= seconds && !missionState().paused;
  clock->label->color = warn ? Rgba{warning.x, warning.y, warning.z, 1} : authored_;
  // A swell at the start of every second left, fading within a third of a second.
  float into = left - std::floor(left);
  float swell = warn && into > 0.7f ? std::sin((into - 0.7f) / 0.3f * 3.14159265f) * 0.18f : 0.0f;
  clock->localScale = {rest_.x * (1 + swell), rest_.y * (1 + swell), rest_.z};
}

void ClockWarning::declare(engine::ScriptDecl<ClockWarning>& d) {
  d.field("clock", &ClockWarning::clock).field("seconds", &ClockWarning::seconds).field("warning", &ClockWarning::warning);
}
