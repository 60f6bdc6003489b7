#pragma once
// Where a paragraph breaks to fit a width. Latin, Cyrillic, Vietnamese and Devanagari break
// at spaces (never at a no-break space); Chinese and Japanese may break between any two
// characters, but not before closing punctuation; Thai, written without spaces, breaks
// between words, which ICU's Thai dictionary finds.
#include <functional>
#include <string_view>
#include <vector>

namespace engine::sdl {

// Width of a piece of text, in whatever unit `maxWidth` is given in.
using MeasureText = std::function<float(std::string_view)>;

// The lines of `paragraph` (no '\n' in it) when each must fit `maxWidth`; spaces at a break
// are dropped. A word wider than the width stands alone on its line. maxWidth <= 0 keeps
// the paragraph whole.
std::vector<std::string_view> breakLines(std::string_view paragraph, float maxWidth, const MeasureText& measure);

}  // namespace engine::sdl
