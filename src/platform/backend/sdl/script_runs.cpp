/*
 * Cuts UTF-8 text into runs of one font face and one shaping script. Each character is decoded,
 * classified through a sorted range table and resolved to a face and script, with the language
 * deciding the face for Han text. A first pass cuts where the face or script changes, letting
 * neutral characters ride along. When a coverage callback is given, a second pass moves neutral
 * characters that the run's font lacks into Latin runs. The runs stay contiguous and in order
 * throughout, from byte 0 to the end of the text.
 */
#include "platform/backend/sdl/script_runs.h"

#include <algorithm>
#include <iterator>

namespace engine::sdl {
namespace {

// Common and Inherited never start a run by themselves in the first pass; only the second pass
// treats them differently, and may move Common characters but not Inherited ones.
enum class Cls : std::uint8_t {
  Common,     // digits, spaces, punctuation, symbols: join a neighbour
  Inherited,  // combining marks, ZWJ/ZWNJ, variation selectors: always join the previous
  Latin,
  Greek,
  Cyrillic,
  Devanagari,
  Thai,
  Han,
  Kana,
  Hangul,
  CjkSymbol,  // CJK punctuation and full-width forms: need a CJK font
};

struct Range {
  char32_t lo, hi;
  Cls cls;
};

// Sorted, non-overlapping. Anything not listed is Common.
constexpr Range kRanges[] = {
    {0x00AA, 0x00AA, Cls::Latin},        {0x00BA, 0x00BA, Cls::Latin},
    {0x00C0, 0x00D6, Cls::Latin},        {0x00D8, 0x00F6, Cls::Latin},
    {0x00F8, 0x02AF, Cls::Latin},        {0x0300, 0x036F, Cls::Inherited},
    {0x0370, 0x03FF, Cls::Greek},        {0x0400, 0x052F, Cls::Cyrillic},
    {0x0900, 0x097F, Cls::Devanagari},   {0x0E00, 0x0E7F, Cls::Thai},
    {0x1100, 0x11FF, Cls::Hangul},       {0x1AB0, 0x1AFF, Cls::Inherited},
    {0x1C80, 0x1C8F, Cls::Cyrillic},     {0x1CD0, 0x1CFF, Cls::Devanagari},
    {0x1D00, 0x1DBF, Cls::Latin},        {0x1DC0, 0x1DFF, Cls::Inherited},
    {0x1E00, 0x1EFF, Cls::Latin},        {0x1F00, 0x1FFF, Cls::Greek},
    {0x200C, 0x200D, Cls::Inherited},    {0x20D0, 0x20FF, Cls::Inherited},
    {0x2C60, 0x2C7F, Cls::Latin},        {0x2DE0, 0x2DFF, Cls::Cyrillic},
    {0x2E80, 0x2FFF, Cls::Han},          {0x3000, 0x303F, Cls::CjkSymbol},
    {0x3040, 0x30FF, Cls::Kana},         {0x3100, 0x312F, Cls::Han},
    {0x3130, 0x318F, Cls::Hangul},       {0x3190, 0x31EF, Cls::Han},
    {0x31F0, 0x31FF, Cls::Kana},         {0x3200, 0x33FF, Cls::CjkSymbol},
    {0x3400, 0x4DBF, Cls::Han},          {0x4E00, 0x9FFF, Cls::Han},
    {0xA640, 0xA69F, Cls::Cyrillic},     {0xA720, 0xA7FF, Cls::Latin},
    {0xA8E0, 0xA8FF, Cls::Devanagari},   {0xA960, 0xA97F, Cls::Hangul},
    {0xAB30, 0xAB6F, Cls::Latin},        {0xAC00, 0xD7FF, Cls::Hangul},
    {0xF900, 0xFAFF, Cls::Han},          {0xFB00, 0xFB06, Cls::Latin},
    {0xFE00, 0xFE0F, Cls::Inherited},    {0xFE20, 0xFE2F, Cls::Inherited},
    {0xFE30, 0xFE4F, Cls::CjkSymbol},    {0xFF00, 0xFF60, Cls::CjkSymbol},
    {0xFF61, 0xFF9F, Cls::Kana},         {0xFFA0, 0xFFDC, Cls::Hangul},
    {0xFFE0, 0xFFEF, Cls::CjkSymbol},    {0x1B000, 0x1B16F, Cls::Kana},
    {0x20000, 0x3134F, Cls::Han},        {0xE0100, 0xE01EF, Cls::Inherited},
};

Cls classify(char32_t c) {
  if (c < 0x80) {
    // Setting bit 0x20 folds upper case onto lower case, so one comparison covers both; '@' and
    // '[' become 0x60 and 0x7B, just outside the letters.
    return ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') ? Cls::Latin : Cls::Common;
  }
  // Finds the first range starting after c, so the one before it is the only candidate. U+00D7
  // steps back to 00C0-00D6, lies past its end and is Common. This works only while the table
  // stays sorted.
  auto it = std::upper_bound(std::begin(kRanges), std::end(kRanges), c,
                             [](char32_t v, const Range& r) { return v < r.lo; });
  if (it == std::begin(kRanges)) return Cls::Common;
  --it;
  return c <= it->hi ? it->cls : Cls::Common;
}

// Opening brackets and quotes belong with the text that follows them.
bool isOpener(char32_t c) {
  switch (c) {
    case '(': case '[': case '{': case U'\u00A1': case U'\u00BF': case U'\u00AB':
    case U'\u201C': case U'\u2018': case U'\u201E': case U'\u201A':
      return true;
    default:
      return false;
  }
}

struct Resolved {
  FontFace face;
  RunScript script;
};

// Kana, Hangul and Han share one script value, so in a CJK language, where they also share a face,
// mixed text stays in one run. In other languages kana and Hangul take the Japanese and Korean
// faces, while Han takes the default Han face.
Resolved resolve(Cls cls, FontFace hanFace, bool cjkLanguage) {
  switch (cls) {
    case Cls::Greek: return {FontFace::Latin, RunScript::Greek};
    case Cls::Cyrillic: return {FontFace::Latin, RunScript::Cyrillic};
    case Cls::Devanagari: return {FontFace::Devanagari, RunScript::Devanagari};
    case Cls::Thai: return {FontFace::Thai, RunScript::Thai};
    case Cls::Kana:
      return {cjkLanguage ? hanFace : FontFace::CjkJapanese, RunScript::Han};
    case Cls::Hangul:
      return {cjkLanguage ? hanFace : FontFace::CjkKorean, RunScript::Han};
    case Cls::Han:
    case Cls::CjkSymbol: return {hanFace, RunScript::Han};
    default: return {FontFace::Latin, RunScript::Latin};
  }
}

bool isCjkLanguage(std::string_view lang) {
  return lang.starts_with("ja") || lang.starts_with("ko") || lang.starts_with("zh");
}

}  // namespace

// One UTF-8 sequence at `i` and advances past it; malformed bytes read as U+FFFD.
char32_t decodeUtf8(std::string_view s, std::size_t& i) {
  // The caller must pass i < s.size(); every path advances i by at least one, so loops over the
  // text end.
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  int len = b0 >= 0xF0 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC0 ? 2 : 0;
  // A stray continuation byte, a lead byte of 0xF8 or more, or a sequence cut off by the end of
  // the text uses up one byte only.
  if (len == 0 || b0 >= 0xF8 || i + len > s.size()) {
    ++i;
    return 0xFFFD;
  }
  // Keeps the payload bits of the lead byte: 5, 4 or 3 of them for lengths 2, 3 and 4. E0 A4 B9
  // gives 0, then 0x24, then 0x939.
  char32_t c = b0 & (0x7F >> len);
  for (int k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) {
      // Skips just the lead byte, so a valid character behind it survives: C3 41 reads as U+FFFD
      // and then 'A'.
      ++i;
      return 0xFFFD;
    }
    c = (c << 6) | (b & 0x3F);
  }
  i += len;
  return c;
}


const char* scriptTag(RunScript script) {
  switch (script) {
    case RunScript::Greek: return "Grek";
    case RunScript::Cyrillic: return "Cyrl";
    case RunScript::Devanagari: return "Deva";
    case RunScript::Thai: return "Thai";
    case RunScript::Han: return "Hani";
    default: return "Latn";
  }
}

FontFace hanFaceForLanguage(std::string_view lang) {
  if (lang.starts_with("ja")) return FontFace::CjkJapanese;
  if (lang.starts_with("ko")) return FontFace::CjkKorean;
  // Longer tags match only through the zh-Hant prefix, so zh-Hant-TW is Traditional, while zh-CHS
  // and plain zh fall through to Simplified.
  if (lang == "zh-CHT" || lang == "zh-Hant" || lang == "zh-TW" || lang == "zh-HK" ||
      lang == "zh-MO" || lang.starts_with("zh-Hant")) {
    return FontFace::CjkTraditional;
  }
  return FontFace::CjkSimplified;
}

void splitRuns(std::string_view text, std::string_view language, const GlyphCoverage& covers,
               std::vector<TextRun>& out) {
  out.clear();
  const auto n = static_cast<std::uint32_t>(text.size());
  if (n == 0) return;
  const FontFace hanFace = hanFaceForLanguage(language);
  const bool cjkLanguage = isCjkLanguage(language);

  // Pass 1: runs by script; characters of no script stay in the run they follow
  // (or open the first run), except trailing openers, which go with what follows.
  bool open = false;
  TextRun cur;
  constexpr std::uint32_t kNone = ~0u;
  // Start of the unbroken row of openers just before the current character, or kNone.
  std::uint32_t openerStart = kNone;
  for (std::size_t i = 0; i < n;) {
    const auto start = static_cast<std::uint32_t>(i);
    const char32_t c = decodeUtf8(text, i);
    const Cls cls = classify(c);
    if (cls == Cls::Common || cls == Cls::Inherited) {
      if (cls == Cls::Common && isOpener(c)) {
        if (openerStart == kNone) openerStart = start;
      } else {
        // Any other neutral character ends the row, so those openers stay with the text before
        // them.
        openerStart = kNone;
      }
      continue;
    }
    const Resolved r = resolve(cls, hanFace, cjkLanguage);
    if (!open) {
      // The first run begins at 0 rather than at this letter, which takes in leading digits and
      // spaces.
      cur = {0, 0, r.face, r.script};
      open = true;
    } else if (r.face != cur.face || r.script != cur.script) {
      // In "Hindi (हि" the bracket at byte 6 starts the Devanagari run, leaving "Hindi " as bytes
      // 0 to 6.
      const std::uint32_t cut = openerStart != kNone ? openerStart : start;
      cur.end = cut;
      out.push_back(cur);
      cur = {cut, 0, r.face, r.script};
    }
    openerStart = kNone;
  }
  // Text with no letters of any script becomes a single Latin run.
  if (!open) cur = {0, 0, FontFace::Latin, RunScript::Latin};
  cur.end = n;
  out.push_back(cur);

  if (!covers) return;

  // Pass 2: a script-less character the run's font cannot draw goes to the Latin font.
  std::vector<TextRun> fixed;
  fixed.reserve(out.size() + 2);
  // Drops empty pieces and joins touching ones of the same face and script, so moving characters
  // out leaves no needless cuts.
  auto append = [&fixed](TextRun r) {
    if (r.begin == r.end) return;
    if (!fixed.empty() && fixed.back().face == r.face && fixed.back().script == r.script &&
        fixed.back().end == r.begin) {
      fixed.back().end = r.end;
    } else {
      fixed.push_back(r);
    }
  };
  for (const TextRun& run : out) {
    if (run.face == FontFace::Latin) {
      append(run);
      continue;
    }
    std::uint32_t pieceStart = run.begin;
    for (std::size_t i = run.begin; i < run.end;) {
      const auto start = static_cast<std::uint32_t>(i);
      const char32_t c = decodeUtf8(text, i);
      // Only Common characters may move; letters and combining marks stay even when the font lacks
      // them.
      if (classify(c) != Cls::Common || covers(run.face, c)) continue;
      // For a Thai letter followed by "12", with both digits lacking, this gives Thai 0-3 and
      // Latin 3-4, then an empty piece and Latin 4-5, which merge into Latin 3-5.
      append({pieceStart, start, run.face, run.script});
      append({start, static_cast<std::uint32_t>(i), FontFace::Latin, RunScript::Latin});
      pieceStart = static_cast<std::uint32_t>(i);
    }
    append({pieceStart, run.end, run.face, run.script});
  }
  out.swap(fixed);
}

}  // namespace engine::sdl
