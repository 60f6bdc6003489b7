#include <array>
#include <string_view>

#include "platform/backend/sdl/fonts.h"

// The page has no system fonts: it carries its own, cut down at build time to the characters
// the game writes (cmake/WebPage.cmake), one file a family and weight.
namespace engine::sdl {
namespace {

struct Bundled {
  std::string_view family;
  std::string_view regular, bold;
};

constexpr std::array kBundled{
    Bundled{"Noto Sans", "NotoSans-Regular", "NotoSans-Bold"},
    Bundled{"Noto Sans Devanagari", "NotoSansDevanagari-Regular", "NotoSansDevanagari-Bold"},
    Bundled{"Noto Sans Thai", "NotoSansThai-Regular", "NotoSansThai-Bold"},
    Bundled{"Noto Sans CJK JP", "NotoSansCJKjp-Regular", "NotoSansCJKjp-Bold"},
    Bundled{"Noto Sans CJK KR", "NotoSansCJKkr-Regular", "NotoSansCJKkr-Bold"},
    Bundled{"Noto Sans CJK SC", "NotoSansCJKsc-Regular", "NotoSansCJKsc-Bold"},
    Bundled{"Noto Sans CJK TC", "NotoSansCJKtc-Regular", "NotoSansCJKtc-Bold"},
};

constexpr std::string_view kFontFolder = "/game/fonts/";

}  // namespace

bool findFontFile(const std::string& family, bool bold, FontFile& out, std::string& error) {
  for (const Bundled& b : kBundled) {
    if (b.family != family) continue;
    out.path = std::string(kFontFolder) + std::string(bold ? b.bold : b.regular) + ".ttf";
    out.index = 0;
    out.syntheticBold = false;
    return true;
  }
  error = "no \"" + family + "\" font in the page";
  return false;
}

}  // namespace engine::sdl
