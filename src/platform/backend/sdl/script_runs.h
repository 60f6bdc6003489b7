#pragma once
// SDL_ttf draws a string with one font and one shaping script, so a label that mixes
// scripts ("Hindi: हिन्दी") is cut into runs, each drawn with the font that has its
// letters. Digits, spaces and punctuation belong to no script and ride with a neighbour.
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace engine::sdl {

enum class FontFace : std::uint8_t {
  Latin,  // also Greek, Cyrillic and Vietnamese
  Devanagari,
  Thai,
  CjkJapanese,
  CjkKorean,
  CjkSimplified,
  CjkTraditional,
};
inline constexpr int kFontFaceCount = 7;

// The shaping script handed to HarfBuzz for a run.
enum class RunScript : std::uint8_t { Latin, Greek, Cyrillic, Devanagari, Thai, Han };

// ISO 15924 tag for TTF_SetFontScriptName.
const char* scriptTag(RunScript script);

struct TextRun {
  std::uint32_t begin = 0, end = 0;  // byte range in the UTF-8 text
  FontFace face = FontFace::Latin;
  RunScript script = RunScript::Latin;
  bool operator==(const TextRun&) const = default;
};

// Which CJK face Han characters use in this language ("ja", "ko", "zh-CHS", "zh-CHT");
// other languages get the Simplified Chinese one.
FontFace hanFaceForLanguage(std::string_view language);

// Whether `face` has a glyph for a character; characters of no script that a run's
// font lacks move to the Latin font. Null means every font has everything.
using GlyphCoverage = std::function<bool(FontFace, char32_t)>;

// Decodes the UTF-8 sequence at `i` and moves `i` past it; a malformed byte reads as U+FFFD.
char32_t decodeUtf8(std::string_view s, std::size_t& i);

// Splits `text` into runs covering it completely, in order. `out` is reused.
void splitRuns(std::string_view text, std::string_view language, const GlyphCoverage& covers,
               std::vector<TextRun>& out);

}  // namespace engine::sdl
