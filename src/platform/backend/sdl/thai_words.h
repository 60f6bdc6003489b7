#pragma once
// Thai leaves no space between words: where a line may break inside Thai text is found in a
// dictionary of Thai words (ICU's on the desktop, the browser's own in the page).
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace engine::sdl {

// The byte offsets of the line breaks in `s` (UTF-8), sorted; none when no dictionary answers.
std::optional<std::vector<std::size_t>> thaiWordBreaks(std::string_view s);

}  // namespace engine::sdl
