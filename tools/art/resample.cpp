#include "resample.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

struct Tap {
  int from = 0;
  std::vector<double> weights;  // the share of each source pixel from `from` on
};

// The source pixels under each of `out` pixels along an axis of `in`, by how much of each
// the output pixel covers.
std::vector<Tap> taps(int in, int out) {
  std::vector<Tap> result(out);
  const double step = static_cast<double>(in) / out;
  for (int i = 0; i < out; ++i) {
    const double a = i * step, b = (i + 1) * step;
    Tap& t = result[i];
    t.from = static_cast<int>(std::floor(a));
    const int to = std::min(in, static_cast<int>(std::ceil(b)));
    for (int s = t.from; s < to; ++s) t.weights.push_back(std::min<double>(b, s + 1) - std::max<double>(a, s));
  }
  return result;
}

}  // namespace

Pixels resample(const Pixels& src, int w, int h) {
  Pixels out{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4, 0)};
  const std::vector<Tap> cols = taps(src.w, w), rows = taps(src.h, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      double premultiplied[3] = {0, 0, 0}, plain[3] = {0, 0, 0}, alpha = 0, area = 0;
      for (size_t j = 0; j < rows[y].weights.size(); ++j)
        for (size_t i = 0; i < cols[x].weights.size(); ++i) {
          const double wt = rows[y].weights[j] * cols[x].weights[i];
          const uint8_t* p = &src.rgba[(static_cast<size_t>(rows[y].from + j) * src.w + cols[x].from + i) * 4];
          for (int c = 0; c < 3; ++c) premultiplied[c] += wt * p[c] * p[3], plain[c] += wt * p[c];
          alpha += wt * p[3];
          area += wt;
        }
      uint8_t* q = &out.rgba[(static_cast<size_t>(y) * w + x) * 4];
      // A wholly clear pixel keeps the colour around it, so that filtering its edge does not
      // bring in black.
      for (int c = 0; c < 3; ++c) q[c] = static_cast<uint8_t>(std::lround(alpha > 0 ? premultiplied[c] / alpha : plain[c] / area));
      q[3] = static_cast<uint8_t>(std::lround(alpha / area));
    }
  return out;
}

}  // namespace art
