#pragma once
// Rendered labels, kept as textures so a label that stays the same costs one hash lookup
// per frame. Labels are rendered white and tinted at draw time, so a label whose colour
// animates does not fill the cache. The cache is bounded: a clock that changes every
// frame replaces old entries instead of growing.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/backend/sdl/fonts.h"
#include "platform/backend/sdl/script_runs.h"

namespace engine::sdl {

class TextCache {
 public:
  struct Line {
    SDL_Texture* texture = nullptr;  // null for an empty line or one that could not be drawn
    int w = 0, h = 0;
    int baseline = 0;  // rows from the top to the baseline
  };
  // A label's lines, split at '\n' and wrapped to the width asked for; each is aligned on
  // its own when drawn.
  struct Label {
    std::vector<Line> lines;
  };

  TextCache(SDL_Renderer* renderer, FontLibrary& fonts, std::size_t maxEntries = 256,
            std::size_t maxPixels = std::size_t(8) << 20);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // No label is drawn more than this many pixels across or down, whatever its text (a
  // damaged one may be very long): a line is cut where it would pass the width, and lines
  // that would end below the height are left out. Wider than any screen's picture.
  static constexpr int kMostLabelPixels = 4096;

  // maxWidth: pixels a line may take before it wraps; 0 for no wrapping.
  const Label& get(std::string_view text, std::string_view language, int pointSize, bool bold, int maxWidth = 0);

  std::size_t size() const { return entries_.size(); }
  std::size_t pixels() const { return pixels_; }
  void clear();

 private:
  struct KeyView {
    std::string_view text, language;
    int pointSize;
    bool bold;
    int maxWidth;
  };
  struct Key {
    std::string text, language;
    int pointSize;
    bool bold;
    int maxWidth;
    KeyView view() const { return {text, language, pointSize, bold, maxWidth}; }
  };
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(const KeyView& k) const noexcept;
    std::size_t operator()(const Key& k) const noexcept { return (*this)(k.view()); }
  };
  struct KeyEq {
    using is_transparent = void;
    static bool same(const KeyView& a, const KeyView& b) {
      return a.pointSize == b.pointSize && a.bold == b.bold && a.maxWidth == b.maxWidth &&
             a.text == b.text && a.language == b.language;
    }
    bool operator()(const Key& a, const Key& b) const { return same(a.view(), b.view()); }
    bool operator()(const KeyView& a, const Key& b) const { return same(a, b.view()); }
    bool operator()(const Key& a, const KeyView& b) const { return same(a.view(), b); }
  };
  struct Entry {
    Label label;
    std::size_t pixels = 0;
    std::uint64_t lastUse = 0;
  };

  Label render(std::string_view text, std::string_view language, int pointSize, bool bold, int maxWidth);
  float measure(std::string_view text, std::string_view language, int pointSize, bool bold);
  Line renderLine(std::string_view text, std::string_view language, int pointSize, bool bold);
  std::string_view cutToMostWidth(std::string_view line, std::string_view language, int pointSize, bool bold);
  void evictFor(std::size_t incomingPixels);

  SDL_Renderer* renderer_;
  FontLibrary& fonts_;
  std::size_t maxEntries_, maxPixels_;
  std::size_t pixels_ = 0;
  std::uint64_t useCounter_ = 0;
  std::unordered_map<Key, Entry, KeyHash, KeyEq> entries_;
  std::vector<TextRun> runs_;
  std::string scratch_;
};

}  // namespace engine::sdl
