#pragma once
// Writes RGBA pixels in the QOI format ("Quite OK Image": qoiformat.org): a few times
// faster to decode than PNG, for the atlas pages the game reads at start-up.
#include <cstdint>
#include <string>
#include <vector>

namespace art {

// `rgba` holds w * h pixels, four bytes each, row by row. Returns the file's bytes.
std::string encodeQoi(const std::vector<std::uint8_t>& rgba, int w, int h);

}  // namespace art
