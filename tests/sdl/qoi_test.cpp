// The atlas pages' fast format: what the art tool writes, the engine reads back exactly.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "platform/backend/sdl/qoi_read.h"
#include "qoi_write.h"
#include "test_support.h"

namespace {

struct Picture {
  const char* name;
  int w, h;
  // Rows follow one another without padding, four bytes a pixel in the order red, green, blue,
  // alpha.
  std::vector<std::uint8_t> rgba;
};

// Pictures that reach every kind of chunk: long runs, steps small and large in colour and
// in alpha, colours seen before, and noise.
std::vector<Picture> pictures() {
  std::vector<Picture> out;
  auto make = [&](const char* name, int w, int h, auto pixel) {
    Picture p{name, w, h, std::vector<std::uint8_t>(static_cast<size_t>(w) * h * 4)};
    for (int i = 0; i < w * h; ++i) {
      const std::uint32_t c = pixel(i);
      // The generators return 0xRRGGBBAA, so the top byte goes first: 0x336699FF is stored as 33
      // 66 99 FF on a machine of either byte order.
      for (int k = 0; k < 4; ++k) p.rgba[i * 4 + k] = static_cast<std::uint8_t>(c >> (24 - 8 * k));
    }
    out.push_back(std::move(p));
  };
  make("one colour, runs longer than a chunk holds", 200, 3, [](int) { return 0x336699FFu; });
  // QOI decoding starts from opaque black, so the first pixel here differs from that start in
  // alpha alone.
  make("transparent black from the first pixel", 70, 2, [](int) { return 0x00000000u; });
  make("a gentle gradient", 256, 4, [](int i) { return static_cast<std::uint32_t>(((i % 256) << 24) | ((i / 2 % 256) << 16) | 0x40FF); });
  // Red steps by 20, green by 23 and blue by 17. Against green that is -3 and -6, small enough for
  // a luma chunk.
  make("steps of the luma size", 64, 4, [](int i) { return static_cast<std::uint32_t>(((i * 20 % 256) << 24) | ((i * 23 % 256) << 16) | ((i * 17 % 256) << 8) | 0xFF); });
  make("alpha changing under the same colour", 50, 5, [](int i) { return 0xC08040u << 8 | static_cast<std::uint32_t>(i * 37 % 256); });
  // Since 7 leaves 1 when divided by 3, the index runs 0, 1, 2, 0: neighbours differ, so colours
  // return without forming runs.
  make("a few colours again and again", 90, 7, [](int i) { return std::array<std::uint32_t, 3>{0xFF0000FFu, 0x00FF00FFu, 0x0000FF80u}[i * 7 % 3]; });
  std::uint32_t seed = 12345;
  // Keep this picture last, because the cut-file test takes it with back().
  make("noise", 61, 17, [&](int) { return seed = seed * 1664525u + 1013904223u; });
  return out;
}

TEST(Qoi, EveryPictureComesBackExactly) {
  sdltest::TempDir dir;
  for (const Picture& p : pictures()) {
    SCOPED_TRACE(p.name);
    const std::string path = dir.file("page.qoi");
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the reader opens the file.
    std::ofstream(path, std::ios::binary) << art::encodeQoi(p.rgba, p.w, p.h);
    std::string error;
    SDL_Surface* s = engine::sdl::loadQoi(path, error);
    ASSERT_NE(s, nullptr) << error;
    ASSERT_EQ(s->w, p.w);
    ASSERT_EQ(s->h, p.h);
    int wrong = 0;
    // Compared row by row because the surface's pitch may be wider than the picture's w * 4 bytes.
    for (int y = 0; y < p.h; ++y)
      wrong += std::memcmp(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch, &p.rgba[static_cast<size_t>(y) * p.w * 4], p.w * 4) != 0;
    EXPECT_EQ(wrong, 0) << "rows that differ";
    SDL_FreeSurface(s);
  }
}

TEST(Qoi, AFileCutShortIsAnErrorNotAPicture) {
  sdltest::TempDir dir;
  const Picture noise = pictures().back();
  const std::string bytes = art::encodeQoi(noise.rgba, noise.w, noise.h);
  // Half the file loses pixels, 20 bytes end just after QOI's 14-byte header, and 3 bytes end
  // inside its four-byte magic.
  for (size_t keep : {bytes.size() / 2, size_t{20}, size_t{3}}) {
    SCOPED_TRACE(keep);
    const std::string path = dir.file("cut.qoi");
    std::ofstream(path, std::ios::binary) << bytes.substr(0, keep);
    std::string error;
    EXPECT_EQ(engine::sdl::loadQoi(path, error), nullptr);
    EXPECT_NE(error.find("cut.qoi"), std::string::npos) << error;
  }
}

}  // namespace
