/*
 * Converts between #rrggbb text and channels from 0 to 1, and derives a shadow and a lit tone from
 * a base colour. Reading is strict and throws, while writing clamps each channel and rounds it to
 * the nearest of 256 steps.
 */
#include "color.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace art {

Rgb parseHex(const std::string& hex) {
  if (hex.size() != 7 || hex[0] != '#') throw std::invalid_argument("colour must be #rrggbb: '" + hex + "'");
  for (size_t i = 1; i < 7; ++i)
    if (!std::isxdigit(static_cast<unsigned char>(hex[i])))
      throw std::invalid_argument("colour must be #rrggbb: '" + hex + "'");
  // i is the channel, so its digits start at 1 + 2 * i. The check above matters because stoi stops
  // quietly at a bad digit and would read "1g" as 1.
  auto byte = [&](int i) { return std::stoi(hex.substr(1 + 2 * i, 2), nullptr, 16) / 255.0; };
  return {byte(0), byte(1), byte(2)};
}

std::string toHex(const Rgb& c) {
  auto q = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); };
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", q(c.r), q(c.g), q(c.b));
  return buf;
}

Rgb shade(const Rgb& c, double amount) {
  // Multiply towards a deep blue-violet rather than black: shadows stay colourful.
  const Rgb tint{0.55, 0.52, 0.72};
  double k = std::clamp(amount, 0.0, 1.0);
  // At full amount white becomes about (0.37, 0.35, 0.49): blue loses least.
  return {c.r * (1 - k * (1 - tint.r * 0.9)) * (1 - 0.25 * k), c.g * (1 - k * (1 - tint.g * 0.9)) * (1 - 0.25 * k),
          c.b * (1 - k * (1 - tint.b * 0.9)) * (1 - 0.25 * k)};
}

Rgb light(const Rgb& c, double amount) {
  const Rgb warm{1.0, 0.98, 0.93};
  double k = std::clamp(amount, 0.0, 1.0);
  return {c.r + (warm.r - c.r) * k, c.g + (warm.g - c.g) * k, c.b + (warm.b - c.b) * k};
}

}  // namespace art
