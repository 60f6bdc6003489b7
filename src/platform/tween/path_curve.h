#pragma once
#include <vector>

#include "platform/core/math.h"

namespace engine {

// A smooth centripetal Catmull-Rom curve through the given points, sampled densely and
// measured by arc length, so that evenly growing progress walks at constant speed.
class PathCurve {
 public:
  explicit PathCurve(const std::vector<Vec3>& points);
  // u from 0 (the first point) to 1 (exactly the last point).
  Vec3 at(float u) const;
  float length() const { return total_; }

 private:
  std::vector<Vec3> samples_;
  std::vector<float> cumulative_;
  float total_ = 0;
};

}  // namespace engine
