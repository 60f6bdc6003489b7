#pragma once
// Palette colours and the shading tones derived from them, so that a palette names
// one colour per material and every character still gets consistent shade and light.
#include <string>

namespace art {

struct Rgb {
  double r = 0, g = 0, b = 0;  // 0..1
};

Rgb parseHex(const std::string& hex);  // "#rrggbb"; throws std::invalid_argument
std::string toHex(const Rgb& c);

// Shade: darker and slightly cooler, as a surface turned away from the ceiling light.
Rgb shade(const Rgb& c, double amount);
// Light: towards a warm white, for the lit rim of a rounded form.
Rgb light(const Rgb& c, double amount);

}  // namespace art
