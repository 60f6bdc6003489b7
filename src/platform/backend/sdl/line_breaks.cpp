#include "platform/backend/sdl/line_breaks.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "platform/backend/sdl/script_runs.h"
#include "platform/backend/sdl/thai_words.h"

namespace engine::sdl {
namespace {

struct Char {
  char32_t c;
  std::size_t begin, end;
};

std::vector<Char> decode(std::string_view s) {
  std::vector<Char> out;
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t begin = i;
    const char32_t c = decodeUtf8(s, i);
    out.push_back({c, begin, i});
  }
  return out;
}

bool isIdeographic(char32_t c) {
  return (c >= 0x3040 && c <= 0x30FF) ||  // kana
         (c >= 0x3400 && c <= 0x9FFF) ||  // CJK ideographs
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF00 && c <= 0xFFEF);
}

bool isThaiLetter(char32_t c) { return c >= 0x0E01 && c <= 0x0E5B; }

// Vowels and marks that follow the letter they belong to, and the leading vowels that
// belong to the letter after them.
bool isThaiMark(char32_t c) { return (c >= 0x0E30 && c <= 0x0E3A) || (c >= 0x0E45 && c <= 0x0E4E); }
bool isThaiLeadingVowel(char32_t c) { return c >= 0x0E40 && c <= 0x0E44; }

// Between two Thai letters: at a word's edge, or, without the dictionary, between any two
// letters but never before a mark or after a leading vowel.
bool thaiBreak(const std::vector<Char>& cs, std::size_t i, const std::optional<std::vector<std::size_t>>& words) {
  if (words) return std::binary_search(words->begin(), words->end(), cs[i].begin);
  return !isThaiMark(cs[i].c) && !isThaiLeadingVowel(cs[i - 1].c);
}

// Closing punctuation must not begin a line; opening punctuation must not end one.
bool isClosing(char32_t c) {
  for (char32_t p : {U'。', U'、', U'，', U'．', U'！', U'？', U'：', U'；', U'）', U'」', U'』', U'】', U'〉', U'》', U'ー',
                     U'ぁ', U'ぃ', U'ぅ', U'ぇ', U'ぉ', U'っ', U'ゃ', U'ゅ', U'ょ', U'ァ', U'ィ', U'ゥ', U'ェ', U'ォ', U'ッ', U'ャ', U'ュ', U'ョ',
                     U'.', U',', U'!', U'?', U':', U';', U')'})
    if (c == p) return true;
  return false;
}
bool isOpening(char32_t c) {
  for (char32_t p : {U'（', U'「', U'『', U'【', U'〈', U'《', U'('})
    if (c == p) return true;
  return false;
}

// May a line start at character i (i > 0)?
bool breakBefore(const std::vector<Char>& cs, std::size_t i, const std::optional<std::vector<std::size_t>>& thaiWords) {
  char32_t prev = cs[i - 1].c, c = cs[i].c;
  if (c == U' ') return false;  // breaks go after the spaces, which are then dropped
  if (prev == U' ') return true;
  if (isClosing(c) || isOpening(prev)) return false;
  if (isIdeographic(c) || isIdeographic(prev)) return true;
  if (isThaiLetter(c) && isThaiLetter(prev)) return thaiBreak(cs, i, thaiWords);
  return false;
}

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  return s;
}

}  // namespace

std::vector<std::string_view> breakLines(std::string_view paragraph, float maxWidth, const MeasureText& measure) {
  if (maxWidth <= 0 || paragraph.empty() || measure(paragraph) <= maxWidth) return {paragraph};
  const std::vector<Char> cs = decode(paragraph);
  const bool thai = std::any_of(cs.begin(), cs.end(), [](const Char& ch) { return isThaiLetter(ch.c); });
  const auto thaiWords = thai ? thaiWordBreaks(paragraph) : std::nullopt;
  std::vector<std::size_t> starts;  // byte offsets where a line may begin
  for (std::size_t i = 1; i < cs.size(); ++i)
    if (breakBefore(cs, i, thaiWords)) starts.push_back(cs[i].begin);
  starts.push_back(paragraph.size());

  std::vector<std::string_view> lines;
  std::size_t from = 0, k = 0;
  while (from < paragraph.size()) {
    // The furthest break that still fits; at least one, so a long word stands alone.
    std::size_t best = starts[k++];
    while (k < starts.size() && measure(trimmed(paragraph.substr(from, starts[k] - from))) <= maxWidth) best = starts[k++];
    std::string_view line = trimmed(paragraph.substr(from, best - from));
    if (!line.empty()) lines.push_back(line);
    from = best;
  }
  return lines;
}

}  // namespace engine::sdl
