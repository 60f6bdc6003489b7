/*
 * Turns points into a chain of samples once, in the constructor, and then answers at by distance
 * along it. samples_ and cumulative_ run in parallel: each entry of the second is the length
 * walked up to that sample, which at searches to turn progress into a position.
 */
#include "platform/tween/path_curve.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kSamplesPerSegment = 24;

float knot(float t, Vec3 a, Vec3 b) {
  float d = (b - a).length();
  return t + std::max(std::sqrt(d), 1e-4f);  // centripetal: square root of the chord
}

Vec3 lerp(Vec3 a, Vec3 b, float t0, float t1, float t) {
  if (t1 == t0) return a;
  return a * ((t1 - t) / (t1 - t0)) + b * ((t - t0) / (t1 - t0));
}

// Barry and Goldman's pyramidal form of the Catmull-Rom segment from p1 to p2.
Vec3 segment(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float u) {
  float t0 = 0, t1 = knot(t0, p0, p1), t2 = knot(t1, p1, p2), t3 = knot(t2, p2, p3);
  float t = t1 + (t2 - t1) * u;
  // t lies between t1 and t2, outside the spans of a1 and a3, which therefore extrapolate. At u =
  // 0 the result comes down to p1, at u = 1 to p2.
  Vec3 a1 = lerp(p0, p1, t0, t1, t), a2 = lerp(p1, p2, t1, t2, t), a3 = lerp(p2, p3, t2, t3, t);
  Vec3 b1 = lerp(a1, a2, t0, t2, t), b2 = lerp(a2, a3, t1, t3, t);
  return lerp(b1, b2, t1, t2, t);
}

}  // namespace

PathCurve::PathCurve(const std::vector<Vec3>& input) {
  std::vector<Vec3> pts;
  for (Vec3 p : input)
    if (pts.empty() || (p - pts.back()).length() > 1e-5f) pts.push_back(p);
  if (pts.empty()) pts.push_back(Vec3{});
  samples_.push_back(pts.front());
  if (pts.size() > 1) {
    size_t n = pts.size();
    auto get = [&](long i) -> Vec3 {
      // An end segment lacks one neighbour, so the point next to the end is mirrored through it:
      // points 0 and 3 give -3 before and 6 after.
      if (i < 0) return pts[0] * 2 - pts[1];
      if (i >= static_cast<long>(n)) return pts[n - 1] * 2 - pts[n - 2];
      return pts[static_cast<size_t>(i)];
    };
    for (size_t s = 0; s + 1 < n; ++s) {
      long i = static_cast<long>(s);
      for (int k = 1; k <= kSamplesPerSegment; ++k) {
        float u = static_cast<float>(k) / kSamplesPerSegment;
        samples_.push_back(k == kSamplesPerSegment ? pts[s + 1] : segment(get(i - 1), get(i), get(i + 1), get(i + 2), u));
      }
    }
  }
  cumulative_.push_back(0);
  for (size_t i = 1; i < samples_.size(); ++i) cumulative_.push_back(cumulative_.back() + (samples_[i] - samples_[i - 1]).length());
  total_ = cumulative_.back();
}

Vec3 PathCurve::at(float u) const {
  if (u >= 1 || total_ <= 0) return u >= 1 ? samples_.back() : samples_.front();
  if (u <= 0) return samples_.front();
  float d = u * total_;
  // cumulative_ starts at 0 and d is not negative, so i is at least 1. With lengths 0, 2, 5 and u
  // = 0.6, d is 3, i is 2 and f is 1/3.
  auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), d);
  size_t i = static_cast<size_t>(it - cumulative_.begin());
  // Rounding can bring d up to total_, and then no entry is greater.
  if (i >= samples_.size()) return samples_.back();
  float seg = cumulative_[i] - cumulative_[i - 1];
  float f = seg > 0 ? (d - cumulative_[i - 1]) / seg : 0;
  return samples_[i - 1] + (samples_[i] - samples_[i - 1]) * f;
}

}  // namespace engine
