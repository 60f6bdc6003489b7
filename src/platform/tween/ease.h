#pragma once
#include <cmath>

namespace engine {

// Ease numbers as the scene data and the game's moves name them. An ease runs from 0 at
// t = 0 to exactly 1 at t = 1; out-back passes 1 on the way (about 10 %) and settles back,
// so whatever it moves must be able to go beyond its end for a moment.
constexpr int kEaseLinear = 21;
constexpr int kEaseOutBack = 27;
constexpr int kEaseDefault = -1;  // ease-out-expo

inline float applyEase(int ease, float t) {
  switch (ease) {
    case kEaseLinear:
      return t;
    case kEaseOutBack: {
      const float c1 = 1.70158f, c3 = c1 + 1;
      float u = t - 1;
      return 1 + c3 * u * u * u + c1 * u * u;
    }
    default:
      return t >= 1 ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
  }
}

}  // namespace engine
