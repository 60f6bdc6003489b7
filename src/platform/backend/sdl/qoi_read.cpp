/*
 * Decodes a QOI file, read whole into memory, into a new 32-bit surface. The header is checked
 * first, then one loop visits the pixels row by row and takes an opcode whenever no run is
 * pending. Each opcode changes the previous pixel or replaces it, so decoding cannot start midway.
 * Every failure sets the error text and returns null, freeing a surface already made.
 */
#include "platform/backend/sdl/qoi_read.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <vector>

namespace engine::sdl {
namespace {

struct Px {
  std::uint8_t r, g, b, a;
};

int hashOf(const Px& p) { return (p.r * 3 + p.g * 5 + p.b * 7 + p.a * 11) % 64; }

std::uint32_t read32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
}

}  // namespace

SDL_Surface* loadQoi(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  std::vector<std::uint8_t> data(in ? static_cast<size_t>(in.tellg()) : 0);
  in.seekg(0);
  in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(data.size()));
  constexpr size_t kHeader = 14, kEnd = 8;
  if (!in || data.size() < kHeader + kEnd || data[0] != 'q' || data[1] != 'o' || data[2] != 'i' || data[3] != 'f') {
    error = path + ": not a QOI file";
    return nullptr;
  }
  const std::uint32_t w = read32(&data[4]), h = read32(&data[8]);
  if (w == 0 || h == 0 || w > 16384 || h > 16384) {
    error = path + ": bad QOI size";
    return nullptr;
  }
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(w), static_cast<int>(h), 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) {
    error = path + ": " + SDL_GetError();
    return nullptr;
  }
  std::array<Px, 64> seen{};
  Px px{0, 0, 0, 255};
  const std::uint8_t* p = data.data() + kHeader;
  const std::uint8_t* const end = data.data() + data.size() - kEnd;
  int run = 0;
  bool whole = true;
  for (std::uint32_t y = 0; y < h && whole; ++y) {
    // Rows are found through the pitch, since SDL may pad them beyond w * 4 bytes.
    std::uint8_t* out = static_cast<std::uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
    for (std::uint32_t x = 0; x < w; ++x, out += 4) {
      if (run > 0) {
        --run;
      } else {
        // The opcode byte is consumed first, so `left` counts only the bytes available for its
        // arguments; -1 means the data ran out.
        const int op = p < end ? *p++ : -1;
        const std::ptrdiff_t left = end - p;
        if (op < 0 || (op == 0xFE && left < 3) || (op == 0xFF && left < 4) || ((op & 0xC0) == 0x80 && left < 1)) {
          whole = false;
          break;
        }
        // The two full-byte opcodes must be tested before the two-bit tags, or 0xFE and 0xFF would
        // be taken for runs.
        if (op == 0xFE) {
          px.r = p[0], px.g = p[1], px.b = p[2];
          p += 3;
        } else if (op == 0xFF) {
          px = {p[0], p[1], p[2], p[3]};
          p += 4;
        } else if ((op & 0xC0) == 0x00) {
          px = seen[op];
        } else if ((op & 0xC0) == 0x40) {
          // Each two-bit field holds a difference plus 2, wrapping at 256: 0x6B leaves red and
          // green alone and adds 1 to blue.
          px.r = static_cast<std::uint8_t>(px.r + ((op >> 4) & 3) - 2);
          px.g = static_cast<std::uint8_t>(px.g + ((op >> 2) & 3) - 2);
          px.b = static_cast<std::uint8_t>(px.b + (op & 3) - 2);
        } else if ((op & 0xC0) == 0x80) {
          // Red and blue differences are relative to green's: 0xA5 then 0x97 gives green +5, red 5
          // - 8 + 9 = +6 and blue 5 - 8 + 7 = +4.
          const int dg = (op & 0x3F) - 32, rb = *p++;
          px.r = static_cast<std::uint8_t>(px.r + dg - 8 + (rb >> 4));
          px.g = static_cast<std::uint8_t>(px.g + dg);
          px.b = static_cast<std::uint8_t>(px.b + dg - 8 + (rb & 15));
        } else {
          // Counts the pixels still to come after this one, so 0xC5 covers six in all.
          run = op & 0x3F;
        }
        seen[hashOf(px)] = px;
      }
      out[0] = px.r, out[1] = px.g, out[2] = px.b, out[3] = px.a;
    }
  }
  if (!whole) {
    SDL_FreeSurface(s);
    error = path + ": QOI data ends early";
    return nullptr;
  }
  return s;
}

}  // namespace engine::sdl
