#pragma once
// The bare SDL yardstick of a drawn picture: one soft-edged disc texture and the same
// scatter of copies of it over the picture every time, so that render_bench's sprite loop
// and startup_bench's sprite program draw the same thing.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace bench {

inline constexpr int kDiscSprites = 120;
inline constexpr int kDiscSize = 128;

// A size x size light blue disc whose alpha falls off to nothing at its rim. Null (with
// SDL_GetError) if the renderer cannot take it; the renderer owns the texture.
inline SDL_Texture* makeSoftDisc(SDL_Renderer* renderer, int size) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  const float half = float(size) / 2;
  for (int y = 0; y < size; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < size; ++x) {
      const float d = std::min(1.0f, std::hypot((float(x) + 0.5f) / half - 1, (float(y) + 0.5f) / half - 1));
      row[x] = (Uint32((1 - d * d) * 255) << 24) | 0x9FC8E0u;
    }
  }
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
  SDL_FreeSurface(s);
  return t;
}

// `count` places for size x size copies wholly inside a w x h picture, from a fixed seed:
// every run and every program draws the same picture.
inline std::vector<SDL_FRect> scatterDiscs(int count, int size, int w, int h) {
  std::uint32_t seed = 12345;
  auto next = [&] {
    seed = seed * 1664525u + 1013904223u;
    return float(seed >> 8) / 16777216.0f;
  };
  std::vector<SDL_FRect> places;
  places.reserve(std::size_t(std::max(0, count)));
  for (int i = 0; i < count; ++i) {
    places.push_back({next() * float(w - size), next() * float(h - size), float(size), float(size)});
  }
  return places;
}

}  // namespace bench
