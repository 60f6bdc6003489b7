#pragma once
#include <cstdint>
#include <random>

namespace engine {

// Seeded so that a run is repeatable for a given seed.
class Random {
 public:
  void seed(uint32_t s) { gen_.seed(s); }
  // A whole number in [lo, hi); lo when the range is empty.
  int range(int lo, int hi) {
    if (hi <= lo) return lo;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
    return static_cast<int>(lo + static_cast<int64_t>(gen_() % span));
  }
  // A float in [0, 1].
  float value() { return static_cast<float>(gen_() >> 8) / static_cast<float>((1u << 24) - 1); }

 private:
  std::mt19937 gen_{1};
};

}  // namespace engine
