#pragma once
// Shrinks a picture to a size of its choosing (a screen's own density), each output pixel
// the mean of the source area it covers, weighted by alpha so edges keep their own colour.
#include <cstdint>
#include <vector>

namespace art {

struct Pixels {
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;  // w * h * 4, straight (not premultiplied) alpha
};

Pixels resample(const Pixels& src, int w, int h);

}  // namespace art
