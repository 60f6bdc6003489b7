#include <emscripten.h>

#include <cstdlib>

#include "platform/backend/sdl/thai_words.h"

namespace engine::sdl {
namespace {

// The browser's word segmenter, for the same breaks as ICU's dictionary: the UTF-8 byte
// offsets where a word ends, written as int32s into a buffer the caller frees; the count
// returned, or -1 when the browser has no segmenter.
EM_JS(int, browserThaiBreaks, (const char* utf8, int length, int** out), {
  if (typeof Intl === "undefined" || !Intl.Segmenter) return -1;
  const text = UTF8ToString(utf8, length);
  const seg = new Intl.Segmenter("th", {granularity: "word"});
  const ends = [];
  let bytes = 0;
  for (const part of seg.segment(text)) {
    bytes += lengthBytesUTF8(part.segment);
    ends.push(bytes);
  }
  const buffer = _malloc(ends.length * 4);
  for (let i = 0; i < ends.length; ++i) HEAP32[(buffer >> 2) + i] = ends[i];
  HEAP32[out >> 2] = buffer;
  return ends.length;
});

}  // namespace

std::optional<std::vector<std::size_t>> thaiWordBreaks(std::string_view s) {
  int* ends = nullptr;
  const int n = browserThaiBreaks(s.data(), static_cast<int>(s.size()), &ends);
  if (n < 0) return std::nullopt;
  std::vector<std::size_t> breaks(ends, ends + n);
  std::free(ends);
  return breaks;
}

}  // namespace engine::sdl
