#include "platform/backend/sdl/text_cache.h"

#include <algorithm>
#include <functional>

#include "platform/backend/sdl/line_breaks.h"

namespace engine::sdl {
namespace {

struct RunSurface {
  SDL_Surface* surface = nullptr;
  int baseline = 0;  // rows from the surface's top to the baseline
};

// SDL_ttf grows a run's surface above the font's ascent when marks stack higher than it
// (Vietnamese capitals, Thai tone marks) and does not say by how much; the glyphs'
// own tops tell us.
int estimateBaseline(TTF_Font* font, std::string_view run, int surfaceH) {
  // With an ascent of 30, a font height of 40 and a surface of 46 rows, `extra` is 6. A tallest
  // glyph of 34 puts the baseline at row 34; one of 50 is clamped to 36, since the surface grew by
  // no more than 6.
  const int ascent = TTF_FontAscent(font);
  const int extra = surfaceH - TTF_FontHeight(font);
  if (extra <= 0) return ascent;
  int top = ascent;
  for (std::size_t i = 0; i < run.size();) {
    // Only the tops matter; decoding here mirrors script_runs' decoder loosely.
    const auto b0 = static_cast<unsigned char>(run[i]);
    // A stray continuation byte counts as one byte, so the loop moves forward even on malformed
    // text.
    int len = b0 < 0x80 ? 1 : b0 >= 0xF0 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC0 ? 2 : 1;
    if (i + len > run.size()) break;
    // The mask keeps the lead byte's payload: for C3 A9, 0x7F >> 2 is 0x1F, which leaves 3, and
    // the next byte makes it 0xE9.
    char32_t c = len == 1 ? b0 : (b0 & (0x7F >> len));
    for (int k = 1; k < len; ++k) c = (c << 6) | (static_cast<unsigned char>(run[i + k]) & 0x3F);
    i += len;
    int minx, maxx, miny, maxy, advance;
    if (TTF_GlyphMetrics32(font, c, &minx, &maxx, &miny, &maxy, &advance) == 0) {
      top = std::max(top, maxy);
    }
  }
  return ascent + std::clamp(top - ascent, 0, extra);
}

}  // namespace

// Works on views only, and the Key overload forwards here: a stored key and a view of the same
// text must hash alike, or lookups by view would miss.
std::size_t TextCache::KeyHash::operator()(const KeyView& k) const noexcept {
  std::size_t h = std::hash<std::string_view>{}(k.text);
  h ^= std::hash<std::string_view>{}(k.language) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  // Doubling the size leaves the low bit for bold: size 20 gives 40 when regular and 41 when bold.
  h ^= static_cast<std::size_t>(k.pointSize) * 2 + (k.bold ? 1 : 0) + 0x9e3779b97f4a7c15ull +
       (h << 6) + (h >> 2);
  h ^= static_cast<std::size_t>(k.maxWidth) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  return h;
}

// A limit of 0 entries is raised to 1, because get() returns a reference to an entry that has to
// be in the map.
TextCache::TextCache(SDL_Renderer* renderer, FontLibrary& fonts, std::size_t maxEntries,
                     std::size_t maxPixels)
    : renderer_(renderer), fonts_(fonts), maxEntries_(std::max<std::size_t>(maxEntries, 1)),
      maxPixels_(maxPixels) {
  entries_.reserve(maxEntries_ + 1);
}

TextCache::~TextCache() { clear(); }

namespace {
void destroy(TextCache::Label& label) {
  for (TextCache::Line& line : label.lines) {
    if (line.texture) SDL_DestroyTexture(line.texture);
  }
  label.lines.clear();
}
}  // namespace

// Lines hold bare texture pointers, so the textures are destroyed by hand before the entries go.
// References handed out by get() end here.
void TextCache::clear() {
  for (auto& [key, entry] : entries_) destroy(entry.label);
  entries_.clear();
  pixels_ = 0;
}

const TextCache::Label& TextCache::get(std::string_view text, std::string_view language,
                                       int pointSize, bool bold, int maxWidth) {
  // The lookup uses views, so a hit copies no text; the strings are copied only when an entry is
  // added.
  const KeyView view{text, language, pointSize, bold, maxWidth};
  if (auto it = entries_.find(view); it != entries_.end()) {
    it->second.lastUse = ++useCounter_;
    return it->second.label;
  }
  // Rendered before anything is evicted, since the size to make room for is known only afterwards.
  Entry entry{render(text, language, pointSize, bold, maxWidth), 0, ++useCounter_};
  for (const Line& line : entry.label.lines) {
    entry.pixels += static_cast<std::size_t>(line.w) * line.h;
  }
  // Evicting before the insertion means the new entry cannot be its own victim.
  evictFor(entry.pixels);
  pixels_ += entry.pixels;
  auto [it, inserted] = entries_.emplace(
      Key{std::string(text), std::string(language), pointSize, bold, maxWidth}, std::move(entry));
  // The map does not move its elements when it grows, so the reference holds until a later get()
  // evicts this entry or clear() runs.
  return it->second.label;
}

// With a limit of 100 pixels, entries of 40 (oldest) and 50, and 30 coming in, the total of 120
// drops the 40 and then fits at 80. A label larger than the whole limit empties the cache and is
// still kept, alone.
void TextCache::evictFor(std::size_t incomingPixels) {
  while (!entries_.empty() &&
         (entries_.size() >= maxEntries_ || pixels_ + incomingPixels > maxPixels_)) {
    auto oldest = std::min_element(entries_.begin(), entries_.end(), [](const auto& a, const auto& b) {
      return a.second.lastUse < b.second.lastUse;
    });
    pixels_ -= oldest->second.pixels;
    destroy(oldest->second.label);
    entries_.erase(oldest);
  }
}

// Adds up run widths with the same split and fonts as renderLine(), and likewise skips a run whose
// font is missing. It has its own run list and string, leaving `runs_` and `scratch_` to
// renderLine().
float TextCache::measure(std::string_view text, std::string_view language, int pointSize, bool bold) {
  std::vector<TextRun> runs;
  splitRuns(text, language, [this](FontFace face, char32_t c) { return fonts_.covers(face, c); }, runs);
  float width = 0;
  std::string piece;
  for (const TextRun& run : runs) {
    TTF_Font* font = fonts_.get(run.face, bold, pointSize);
    if (!font) continue;
    TTF_SetFontScriptName(font, scriptTag(run.script));
    piece.assign(text.substr(run.begin, run.end - run.begin));
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, piece.c_str(), &w, &h) == 0) width += static_cast<float>(w);
  }
  return width;
}

TextCache::Label TextCache::render(std::string_view text, std::string_view language,
                                   int pointSize, bool bold, int maxWidth) {
  Label label;
  const MeasureText width = [&](std::string_view s) { return measure(s, language, pointSize, bold); };
  int height = 0;
  for (std::size_t start = 0;;) {
    const std::size_t nl = text.find('\n', start);
    std::string_view paragraph = text.substr(start, nl == std::string_view::npos ? text.npos : nl - start);
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
    for (std::string_view piece : breakLines(paragraph, static_cast<float>(maxWidth), width)) {
      Line line = renderLine(cutToMostWidth(piece, language, pointSize, bold), language, pointSize, bold);
      // An empty line takes a line's height on screen too.
      const int lineHeight = std::max({line.h, pointSize, 1});
      if (height + lineHeight > kMostLabelPixels) {
        if (line.texture) SDL_DestroyTexture(line.texture);
        return label;
      }
      height += lineHeight;
      label.lines.push_back(line);
    }
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  return label;
}

std::string_view TextCache::cutToMostWidth(std::string_view line, std::string_view language, int pointSize, bool bold) {
  if (measure(line, language, pointSize, bold) <= kMostLabelPixels) return line;
  std::vector<std::size_t> ends;  // where each character ends, so that a cut keeps whole ones
  for (std::size_t i = 1; i <= line.size(); ++i)
    if (i == line.size() || (static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) ends.push_back(i);
  // The most characters that fit: the first `fits` do, the first `tooMany` do not.
  std::size_t fits = 0, tooMany = ends.size();
  while (tooMany - fits > 1) {
    const std::size_t mid = (fits + tooMany) / 2;
    (measure(line.substr(0, ends[mid - 1]), language, pointSize, bold) <= kMostLabelPixels ? fits : tooMany) = mid;
  }
  return line.substr(0, fits ? ends[fits - 1] : 0);
}

TextCache::Line TextCache::renderLine(std::string_view text, std::string_view language,
                                      int pointSize, bool bold) {
  Line out;
  if (text.empty()) return out;
  splitRuns(text, language,
            [this](FontFace face, char32_t c) { return fonts_.covers(face, c); }, runs_);

  constexpr SDL_Color kWhite{255, 255, 255, 255};
  std::vector<RunSurface> pieces;
  pieces.reserve(runs_.size());
  int width = 0, above = 0, below = 0;
  for (const TextRun& run : runs_) {
    TTF_Font* font = fonts_.get(run.face, bold, pointSize);
    if (!font) continue;
    TTF_SetFontScriptName(font, scriptTag(run.script));
    TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
    scratch_.assign(text.substr(run.begin, run.end - run.begin));
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, scratch_.c_str(), kWhite);
    if (!s) continue;  // e.g. a run that is nothing but zero-width characters
    const int baseline = estimateBaseline(font, scratch_, s->h);
    pieces.push_back({s, baseline});
    width += s->w;
    above = std::max(above, baseline);
    below = std::max(below, s->h - baseline);
  }

  SDL_Surface* composed = nullptr;
  out.baseline = above;
  if (pieces.size() == 1) {
    composed = pieces[0].surface;
    pieces[0].surface = nullptr;
  } else if (!pieces.empty() && width > 0) {
    composed = SDL_CreateRGBSurfaceWithFormat(0, width, above + below, 32, SDL_PIXELFORMAT_ARGB8888);
    if (composed) {
      SDL_FillRect(composed, nullptr, 0);
      int x = 0;
      for (RunSurface& p : pieces) {
        // Runs never overlap, so a straight copy keeps their coverage alpha intact.
        SDL_SetSurfaceBlendMode(p.surface, SDL_BLENDMODE_NONE);
        SDL_Rect dst{x, above - p.baseline, p.surface->w, p.surface->h};
        SDL_BlitSurface(p.surface, nullptr, composed, &dst);
        x += p.surface->w;
      }
    }
  }
  for (RunSurface& p : pieces) {
    if (p.surface) SDL_FreeSurface(p.surface);
  }
  if (!composed) {
    SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "text: cannot draw \"%.*s\": %s",
                static_cast<int>(text.size()), text.data(), TTF_GetError());
    return out;
  }
  out.texture = SDL_CreateTextureFromSurface(renderer_, composed);
  if (out.texture) {
    out.w = composed->w;
    out.h = composed->h;
    SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
    // A label is rendered at the picture's own pixel size and drawn on whole pixels, never
    // scaled: sampled nearest, what filtering would give there, for less work.
    SDL_SetTextureScaleMode(out.texture, SDL_ScaleModeNearest);
  }
  SDL_FreeSurface(composed);
  return out;
}

}  // namespace engine::sdl
