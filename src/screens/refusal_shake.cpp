#include "screens/refusal_shake.h"

#include <cmath>
#include <numbers>

using namespace engine;

void RefusalShake::start(EntityRef who, double now) {
  if (!who) return;
  // A shake of another entity still under way ends first, at its place.
  if (who_ && who_ != who) who_->localPosition.x = restX_;
  if (who_ != who) restX_ = who->localPosition.x;
  who_ = who;
  startedAt_ = now;
}

void RefusalShake::update(double now) {
  if (!who_) return;
  const float u = static_cast<float>((now - startedAt_) / kSeconds);
  if (u >= 1) {
    who_->localPosition.x = restX_;
    who_ = {};
    return;
  }
  who_->localPosition.x = restX_ + kReach * (1 - u) * std::sin(2 * std::numbers::pi_v<float> * kSwings * u);
}
