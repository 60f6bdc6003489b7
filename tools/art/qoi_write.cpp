/*
 * Encodes the pixels in a single pass, writing for each either part of a run, a slot in a table of
 * 64 seen colours, a small difference from the previous pixel, or the full colour. The tests go
 * from the shortest form to the longest.
 */
#include "qoi_write.h"

#include <array>

namespace art {
namespace {

struct Px {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
  bool operator==(const Px&) const = default;
};

int hashOf(const Px& p) { return (p.r * 3 + p.g * 5 + p.b * 7 + p.a * 11) % 64; }

void put32(std::string& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

}  // namespace

std::string encodeQoi(const std::vector<std::uint8_t>& rgba, int w, int h) {
  std::string out = "qoif";
  put32(out, static_cast<std::uint32_t>(w));
  put32(out, static_cast<std::uint32_t>(h));
  out.push_back(4);  // channels: RGBA
  out.push_back(0);  // sRGB with linear alpha
  std::array<Px, 64> seen{};
  for (Px& p : seen) p = Px{0, 0, 0, 0};
  // Starts as opaque black, while the table starts as transparent black. A decoder begins in the
  // same state, so neither may change.
  Px prev;
  int run = 0;
  const size_t count = static_cast<size_t>(w) * h;
  auto op = [&](int byte) { out.push_back(static_cast<char>(byte)); };
  for (size_t i = 0; i < count; ++i) {
    const std::uint8_t* s = &rgba[i * 4];
    const Px px{s[0], s[1], s[2], s[3]};
    if (px == prev) {
      // A run stops at 62, stored as 0xFD; 63 and 64 would collide with the tags 0xFE and 0xFF.
      // The last pixel also flushes it.
      if (++run == 62 || i + 1 == count) op(0xC0 | (run - 1)), run = 0;
      continue;
    }
    if (run > 0) op(0xC0 | (run - 1)), run = 0;
    const int slot = hashOf(px);
    if (seen[slot] == px) {
      op(slot);  // QOI_OP_INDEX
    } else {
      seen[slot] = px;
      if (px.a == prev.a) {
        // Differences wrap at eight bits: from 255 to 0 counts as +1.
        const int dr = static_cast<std::int8_t>(px.r - prev.r), dg = static_cast<std::int8_t>(px.g - prev.g),
                  db = static_cast<std::int8_t>(px.b - prev.b);
        const int drg = dr - dg, dbg = db - dg;
        if (dr >= -2 && dr <= 1 && dg >= -2 && dg <= 1 && db >= -2 && db <= 1) {
          op(0x40 | (dr + 2) << 4 | (dg + 2) << 2 | (db + 2));  // QOI_OP_DIFF
        } else if (dg >= -32 && dg <= 31 && drg >= -8 && drg <= 7 && dbg >= -8 && dbg <= 7) {
          op(0x80 | (dg + 32));  // QOI_OP_LUMA
          op((drg + 8) << 4 | (dbg + 8));
        } else {
          op(0xFE), op(px.r), op(px.g), op(px.b);  // QOI_OP_RGB
        }
      } else {
        op(0xFF), op(px.r), op(px.g), op(px.b), op(px.a);  // QOI_OP_RGBA
      }
    }
    prev = px;
  }
  out.append(7, '\0');
  out.push_back(1);
  return out;
}

}  // namespace art
