#include "platform/backend/sdl/fonts.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/backend/sdl/arriving_files.h"

namespace engine::sdl {
namespace {

const char* familyOf(FontFace face) {
  switch (face) {
    case FontFace::Latin: return "Noto Sans";
    case FontFace::Devanagari: return "Noto Sans Devanagari";
    case FontFace::Thai: return "Noto Sans Thai";
    case FontFace::CjkJapanese: return "Noto Sans CJK JP";
    case FontFace::CjkKorean: return "Noto Sans CJK KR";
    case FontFace::CjkSimplified: return "Noto Sans CJK SC";
    case FontFace::CjkTraditional: return "Noto Sans CJK TC";
  }
  return "Noto Sans";
}

}  // namespace

bool FontLibrary::awaitedFontArrived() {
  if (!awaited_) return false;
  for (int slot = 0; slot < kSlots; ++slot)
    if ((awaited_ & (1u << slot)) && fileHasArrived(files_[slot].path)) {
      awaited_ = 0;  // asked again by the next label that needs one
      return true;
    }
  return false;
}

FontLibrary::FontLibrary() {
  ttfReady_ = TTF_Init() == 0;
  if (!ttfReady_) SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "text: TTF_Init: %s", TTF_GetError());
}

FontLibrary::~FontLibrary() {
  // Fonts must be closed before TTF_Quit.
  for (TTF_Font*& font : fonts_) {
    if (font) TTF_CloseFont(font);
    font = nullptr;
  }
  if (ttfReady_) TTF_Quit();
}

const FontFile* FontLibrary::file(FontFace face, bool bold) {
  // Two slots per face, regular then bold: a face of value 3 uses 6 and 7.
  const int slot = static_cast<int>(face) * 2 + (bold ? 1 : 0);
  // State 0 is not looked up yet, 1 found, 2 failed. A failure is remembered, so its warning is
  // logged once and fontconfig is not searched again.
  if (state_[slot] == 0) {
    std::string error;
    if (findFontFile(familyOf(face), bold, files_[slot], error)) {
      state_[slot] = 1;
    } else {
      state_[slot] = 2;
      SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "text: %s", error.c_str());
    }
  }
  return state_[slot] == 1 ? &files_[slot] : nullptr;
}

TTF_Font* FontLibrary::open(FontFace face, bool bold) {
  if (!ttfReady_) return nullptr;
  const int slot = static_cast<int>(face) * 2 + (bold ? 1 : 0);
  if (fonts_[slot]) return fonts_[slot];
  const FontFile* f = file(face, bold);
  if (!f) return nullptr;
  if (!fileHasArrived(f->path)) {  // the page's font comes behind the splash
    awaited_ |= 1u << slot;
    return nullptr;
  }
  constexpr int kFirstSize = 32;  // any size: sized() sets the one asked for
  TTF_Font* font = TTF_OpenFontIndex(f->path.c_str(), kFirstSize, f->index);
  if (!font) {
    SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "text: cannot open %s: %s", f->path.c_str(),
                TTF_GetError());
    state_[slot] = 2;
    return nullptr;
  }
  if (f->syntheticBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  fonts_[slot] = font;
  sizes_[slot] = kFirstSize;
  return font;
}

TTF_Font* FontLibrary::sized(FontFace face, bool bold, int pointSize) {
  TTF_Font* font = open(face, bold);
  if (!font) return nullptr;
  const int slot = static_cast<int>(face) * 2 + (bold ? 1 : 0);
  if (sizes_[slot] != pointSize) {
    // Resizing drops the glyphs SDL_ttf keeps for the old size; labels are kept as
    // textures, so a face seldom changes size while one label is drawn.
    if (TTF_SetFontSize(font, pointSize) != 0) {
      SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "text: cannot size %s to %d: %s",
                  files_[slot].path.c_str(), pointSize, TTF_GetError());
      return nullptr;
    }
    sizes_[slot] = pointSize;
  }
  return font;
}

// Bold Thai, for example, tries Thai bold, Thai regular, Latin bold, then Latin regular. Null
// means that none of them could be used. The library keeps ownership of the font.
TTF_Font* FontLibrary::get(FontFace face, bool bold, int pointSize) {
  pointSize = std::clamp(pointSize, 1, 512);
  if (TTF_Font* f = sized(face, bold, pointSize)) return f;
  if (bold) {
    if (TTF_Font* f = sized(face, false, pointSize)) return f;
  }
  if (face != FontFace::Latin) return get(FontFace::Latin, bold, pointSize);
  return nullptr;
}

// Asks the regular face only, and answers false when that face cannot be opened.
bool FontLibrary::covers(FontFace face, char32_t c) {
  // Coverage does not depend on size, so the face answers at whatever size it has.
  TTF_Font* font = open(face, false);
  return font && TTF_GlyphIsProvided32(font, c) != 0;
}

void FontLibrary::measureLatin() {
  constexpr int kProbe = 100;
  TTF_Font* probe = sized(FontFace::Latin, false, kProbe);
  // Set before the probe is checked, so that without a Latin font the ratio is still positive:
  // callers do not measure again or divide by zero.
  lineHeightPerEm_ = 1.36f;
  if (probe && TTF_FontHeight(probe) > 0) {
    lineHeightPerEm_ = static_cast<float>(TTF_FontHeight(probe)) / kProbe;
    baselineFraction_ = static_cast<float>(TTF_FontAscent(probe)) / TTF_FontHeight(probe);
  }
}

int FontLibrary::pointSizeForLineHeight(float linePx) {
  if (lineHeightPerEm_ <= 0) measureLatin();
  // With a ratio of 1.36, a 24 pixel line gives 17.6, rounded to 18 points.
  return std::max(1, static_cast<int>(std::lround(linePx / lineHeightPerEm_)));
}

float FontLibrary::baselineFraction() {
  if (lineHeightPerEm_ <= 0) measureLatin();
  return baselineFraction_;
}

}  // namespace engine::sdl
