#include <unicode/ubrk.h>
#include <unicode/utext.h>

#include <memory>

#include "platform/backend/sdl/thai_words.h"

namespace engine::sdl {

std::optional<std::vector<std::size_t>> thaiWordBreaks(std::string_view s) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<UText, decltype(&utext_close)> text(
      utext_openUTF8(nullptr, s.data(), static_cast<int64_t>(s.size()), &status), &utext_close);
  std::unique_ptr<UBreakIterator, decltype(&ubrk_close)> lines(ubrk_open(UBRK_LINE, "th", nullptr, 0, &status), &ubrk_close);
  if (U_SUCCESS(status)) ubrk_setUText(lines.get(), text.get(), &status);
  if (U_FAILURE(status)) return std::nullopt;
  std::vector<std::size_t> breaks;
  for (int32_t at = ubrk_next(lines.get()); at != UBRK_DONE; at = ubrk_next(lines.get())) breaks.push_back(static_cast<std::size_t>(at));
  return breaks;
}

}  // namespace engine::sdl
