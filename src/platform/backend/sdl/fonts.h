#pragma once
// System fonts found through fontconfig, opened per face and pixel size on demand.
#include <SDL_ttf.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/backend/sdl/script_runs.h"

namespace engine::sdl {

struct FontFile {
  std::string path;
  int index = 0;               // face inside a collection (.ttc)
  bool syntheticBold = false;  // no bold file: SDL_ttf emboldens the regular one
};

// Asks fontconfig for `family` (e.g. "Noto Sans CJK JP"); false, with a reason, when
// the system has no font of that family (fontconfig's substitute does not count).
bool findFontFile(const std::string& family, bool bold, FontFile& out, std::string& error);

class FontLibrary {
 public:
  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // The font drawing `face` with an em of `pointSize` pixels, or the Latin font when
  // the system lacks that face, or null when there is no usable font at all.
  TTF_Font* get(FontFace face, bool bold, int pointSize);
  bool covers(FontFace face, char32_t c);

  // Em size, in pixels, that gives the Latin font a line height of `linePx`; every face
  // of one label uses the same em so mixed scripts come out the same size.
  int pointSizeForLineHeight(float linePx);
  // Where the baseline sits in a Latin line box, as a fraction of its height from the top.
  // Labels are placed by this one line box whatever scripts they hold, so a Chinese and an
  // English label at the same anchor sit on the same baseline.
  float baselineFraction();

 private:
  struct Open {
    std::uint8_t slot;  // face * 2 + bold
    int pointSize;
    TTF_Font* font;
    std::uint64_t lastUse;
  };
  const FontFile* file(FontFace face, bool bold);
  TTF_Font* openExact(FontFace face, bool bold, int pointSize);

  std::array<FontFile, kFontFaceCount * 2> files_;
  std::array<std::uint8_t, kFontFaceCount * 2> state_{};  // 0 unknown, 1 found, 2 missing
  std::vector<Open> open_;
  std::uint64_t useCounter_ = 0;
  void measureLatin();
  float lineHeightPerEm_ = 0;
  float baselineFraction_ = 0.785f;
  bool ttfReady_ = false;
};

}  // namespace engine::sdl
