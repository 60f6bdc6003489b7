#include <gtest/gtest.h>

#include <array>

#include "resample.h"

namespace {

using Rgba = std::array<int, 4>;

// A picture w x h whose first `opaqueColumns` columns are `left` and the rest `right`.
art::Pixels columns(int w, int h, int opaqueColumns, Rgba left, Rgba right) {
  art::Pixels p{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4)};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 4; ++c) p.rgba[(static_cast<size_t>(y) * w + x) * 4 + c] = static_cast<uint8_t>((x < opaqueColumns ? left : right)[c]);
  return p;
}

Rgba at(const art::Pixels& p, int x, int y) {
  const uint8_t* q = &p.rgba[(static_cast<size_t>(y) * p.w + x) * 4];
  return {q[0], q[1], q[2], q[3]};
}

constexpr Rgba kRed{200, 30, 10, 255}, kClear{0, 0, 0, 0};

// An edge between art and nothing lands where the shrink puts it, and the pixel it cuts
// through is as opaque as the share of it the art covers.
struct EdgeCase {
  const char* name;
  int from, to, artColumns;
  int lastFull;     // the last column wholly covered
  int cutAlpha;     // the alpha of the column after it (0 when the edge falls between pixels)
};

class ResampleEdges : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(ResampleEdges, LandWhereTheyShrinkToWithTheirCoverageAsAlpha) {
  const EdgeCase& c = GetParam();
  const art::Pixels out = art::resample(columns(c.from, 3, c.artColumns, kRed, kClear), c.to, 2);
  ASSERT_EQ(out.w, c.to);
  ASSERT_EQ(out.h, 2);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x <= c.lastFull; ++x) EXPECT_EQ(at(out, x, y), kRed) << "column " << x;
    EXPECT_EQ(at(out, c.lastFull + 1, y)[3], c.cutAlpha);
    for (int x = c.lastFull + 2; x < c.to; ++x) EXPECT_EQ(at(out, x, y)[3], 0) << "column " << x;
  }
}

INSTANTIATE_TEST_SUITE_P(Densities, ResampleEdges,
                         ::testing::Values(EdgeCase{"half_to_48", 100, 48, 50, 23, 0},
                                           EdgeCase{"half_to_72", 100, 72, 50, 35, 0},
                                           EdgeCase{"a_fifth_into_a_pixel_at_48", 100, 48, 30, 13, 102},
                                           EdgeCase{"most_of_a_pixel_at_72", 100, 72, 30, 20, 153}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Resample, APartlyClearPixelKeepsTheColourOfItsArtNotTheBlackOfTheClearPart) {
  const art::Pixels out = art::resample(columns(2, 1, 1, kRed, kClear), 1, 1);
  EXPECT_EQ(at(out, 0, 0), (Rgba{200, 30, 10, 128}));
}

TEST(Resample, AWhollyClearPictureKeepsItsColourSoThatFilteringItsEdgeBringsNoBlack) {
  const Rgba clearWhite{255, 255, 255, 0};
  const art::Pixels out = art::resample(columns(100, 100, 0, kRed, clearWhite), 48, 48);
  EXPECT_EQ(at(out, 20, 20), clearWhite);
}

TEST(Resample, AMixOfTwoOpaqueColoursIsTheirMeanByArea) {
  // 3 columns to 2: the middle source column is split between both output columns.
  const art::Pixels out = art::resample(columns(3, 1, 1, {0, 0, 0, 255}, {240, 240, 240, 255}), 2, 1);
  EXPECT_EQ(at(out, 0, 0), (Rgba{80, 80, 80, 255}));
  EXPECT_EQ(at(out, 1, 0), (Rgba{240, 240, 240, 255}));
}

}  // namespace
