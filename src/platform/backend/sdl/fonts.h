#pragma once
// Fonts (the system's through fontconfig on the desktop, the page's own in the browser), each
// face opened once and resized on demand.
#include <SDL_ttf.h>

#include <array>
#include <cstdint>
#include <string>

#include "platform/backend/sdl/script_runs.h"

namespace engine::sdl {

struct FontFile {
  std::string path;
  int index = 0;               // face inside a collection (.ttc)
  bool syntheticBold = false;  // no bold file: SDL_ttf emboldens the regular one
};

// The file of `family` (e.g. "Noto Sans CJK JP"): fontconfig's on the desktop, the page's
// bundled one in the browser. False, with a reason, when there is no font of that family
// (fontconfig's substitute does not count).
bool findFontFile(const std::string& family, bool bold, FontFile& out, std::string& error);

class FontLibrary {
 public:
  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // The font drawing `face` with an em of `pointSize` pixels, or the Latin font when
  // the system lacks that face, or null when there is no usable font at all. A face is
  // one font whatever its size: the pointer stays the same, and it draws at the size of
  // the latest call for that face, so use it before asking for another size.
  TTF_Font* get(FontFace face, bool bold, int pointSize);
  bool covers(FontFace face, char32_t c);
  // A face that a label asked for before its file had come has come since: labels drawn
  // meanwhile (with the Latin font) should be drawn again.
  bool awaitedFontArrived();

  // Em size, in pixels, that gives the Latin font a line height of `linePx`; every face
  // of one label uses the same em so mixed scripts come out the same size.
  int pointSizeForLineHeight(float linePx);
  // Where the baseline sits in a Latin line box, as a fraction of its height from the top.
  // Labels are placed by this one line box whatever scripts they hold, so a Chinese and an
  // English label at the same anchor sit on the same baseline.
  float baselineFraction();

 private:
  // One open font per face and weight (slot face * 2 + bold). A face's tables, its
  // FreeType face and its HarfBuzz font are the bulk of what a font holds, and they do
  // not depend on the size, so sizes share them.
  static constexpr int kSlots = kFontFaceCount * 2;
  const FontFile* file(FontFace face, bool bold);
  TTF_Font* open(FontFace face, bool bold);
  TTF_Font* sized(FontFace face, bool bold, int pointSize);

  std::array<FontFile, kSlots> files_;
  std::array<std::uint8_t, kSlots> state_{};  // 0 unknown, 1 found, 2 missing
  std::array<TTF_Font*, kSlots> fonts_{};
  std::array<int, kSlots> sizes_{};
  std::uint32_t awaited_ = 0;  // slots asked for before their files came
  void measureLatin();
  float lineHeightPerEm_ = 0;
  float baselineFraction_ = 0.785f;
  bool ttfReady_ = false;
};

}  // namespace engine::sdl
